#pragma once

#include <string>
#include <string_view>

#include "game/autoplay/player.h"
#include "game/core/game_manager.h"

namespace game {

// What the kitchen routes share: waiting for a thing to come to hand, carrying it to its place,
// the knife's stroke and the Next button.

// Where a route that starts in a scene of its own begins: the scene, and what the screens before
// it would have chosen (the mode, the pasta shape, the packet for the boiling pot; 0 and None are
// left as they are). The choices are made through the game's own setters and, for a customer's
// order, written into the dish as the dish selection and the boiling grid write them.
struct StartAt {
    std::string_view scene;
    Mode mode = Mode::None;
    int shape = 0;
    int ingredient = 0;
};
void start_at(Player& player, const StartAt& start);

// Whether an active object of that name is in the scene.
bool shown(engine::World& world, std::string_view name);
// Whether the object is there and takes touches: its box is on and has an area.
bool touchable(const engine::Ref<engine::GameObject>& object);
// Until the object is on screen, at rest, and can be touched.
engine::Ref<engine::GameObject> wait_ready(Player& player, std::string_view name);
// Until the item stops taking touches: it is pouring, or it has gone in.
void wait_taken(Player& player, std::string_view name);
// Carries the item to the place, found by its name, once it is ready and a child has looked at
// it for `look` seconds (the prompt and the hint hand come with the item); traced as "carry NAME".
void carry(Player& player, std::string_view item, std::string_view place, double look = 0.5);
// Pours a parked container by leaning the device (traced "tilt NAME") or by a tap on it
// ("tap NAME"), and waits until it pours.
void tilt_to_pour(Player& player, std::string_view name);
void tap_to_pour(Player& player, std::string_view name);
// How a child draws the knife: a look at it first, then its tip goes to this far before the first
// mark and on to this far past the last, in so many frames.
struct KnifeStroke {
    double look = 0.3;
    float over = 0.4f;
    int to_the_start = 20;
    int down_the_line = 36;
};
// One stroke of the knife "NAME_Knife" down the dots of its cut number `cut` (its bar "NAME_Bar_N",
// which shows while the knife is held); it waits for the knife first and, after, for `cut_made`,
// what shows once the cut is made. Traced as `label`.
void cut_with(Player& player, std::string_view knife, int cut, std::string_view cut_made, std::string label,
              KnifeStroke stroke = {});
// Until the Next button (or another that slides in the same way) has come all the way in, then
// taps it; traced as "autoplay STEP". In a hurry it is tapped as soon as it can be touched.
void tap_next(Player& player, std::string_view button = "Next_Btn", std::string_view step = "next");

// Free mode's shelf game: puts each of the four groceries onto its outline, then taps Next.
void play_shelf_game(Player& player);

// The ingredients and mixing scene, from its first ingredient to its Next button. Some
// containers are poured by tilting the device, the others by a tap; the beater mixes while it
// is held in the bowl and is lifted out once in each pass.
void play_ingredients(Player& player);

// What follows the dish selection in every mode that cooks: the shelf game when free mode
// brought it, the ingredients scene, then rolling and the cutters.
void play_first_kitchen(Player& player);

}  // namespace game
