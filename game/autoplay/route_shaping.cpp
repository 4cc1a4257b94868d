#include "game/autoplay/route_shaping.h"

#include <functional>
#include <string>

#include "engine/physics.h"
#include "engine/scenes.h"
#include "engine/world.h"
#include "game/autoplay/routes_kitchen.h"
#include "game/core/game_manager.h"
#include "game/core/scene_names.h"
#include "game/kitchens/shape45/drags.h"
#include "game/interaction/press_hold_button.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {

// A child looks first: the prompt and the hint hand come with each step.
constexpr double kLook = 1.2;
// How far a finger slides the shaping piece either way, and how long it goes on sliding.
constexpr float kSlide = 0.8f;
constexpr int kSlideFrames = 20;
// A strip is swiped this far to the right.
constexpr Vec3 kSwipe{2.5f, 0, 0};
// The knife's stroke across a tube, from a little above it to a little below.
constexpr KnifeStroke kAcrossTheTube{.look = kLook, .over = 0.35f, .to_the_start = 10, .down_the_line = 30};

bool button_on(engine::World& world, std::string_view name) {
    Ref<GameObject> o = world.find(name);
    if (!o) return false;
    auto button = o->component<Press_Hold_Button>();
    return button && button->enabled();
}

// Carries the cutter onto a place and presses it there.
void cut_at(Player& player, std::string_view place) {
    wait_ready(player, "Mold_Drag");
    player.advance(kLook);
    player.step("cutter to " + std::string(place));
    player.drag("Mold_Drag", place);
    player.wait_until("cutter settled", [&] { return button_on(player.world(), "Mold_Drag"); });
    player.advance(kLook);
    player.step("press the cutter");
    player.tap("Mold_Drag");
}

// Slides the piece on the tray to and fro, then holds the shaping button until it is shaped.
void shape_piece(Player& player, std::string_view what, const std::function<bool()>& shaped) {
    Ref<GameObject> piece = wait_ready(player, "Active_Dough_1_For_shape");
    player.advance(kLook);
    player.step("slide the piece");
    Vec3 at = piece->transform().position();
    Vec3 left = at - Vec3{kSlide, 0, 0}, right = at + Vec3{kSlide, 0, 0};
    player.press("Active_Dough_1_For_shape");
    player.move_along(player.world_to_screen(at), player.world_to_screen(left), kSlideFrames / 2);
    player.move_along(player.world_to_screen(left), player.world_to_screen(right), kSlideFrames);
    player.move_along(player.world_to_screen(right), player.world_to_screen(at), kSlideFrames / 2);
    player.release();
    player.advance(kLook);
    player.step("hold the shaping button");
    player.press("For_Shape_Btn");
    player.advance(1);
    player.step("shaping");
    player.wait_until(what, shaped);
    player.release();
}

}  // namespace

void play_shape45(Player& player) {
    engine::World& world = player.world();
    player.wait_scene(scene::Pasta_Dough_Shape45);
    player.frames(2);
    cut_at(player, "Active_Dough_1");
    player.wait_until("first cut", [&] { return shown(world, "Hand_Mold_Drag"); });
    cut_at(player, "Active_Dough_2");
    // The first piece shaped waits up the tray, and the second comes to be shaped.
    shape_piece(player, "first piece shaped", [&] { return shown(world, "Shaped_Dough_1"); });
    if (GameManager::Instance().G_Pasta_Shape == 5) {
        shape_piece(player, "penne shaped", [&] { return shown(world, "Active_Dough_2_For_Shape"); });
        for (const char* strip : {"Dough_Strip_1", "Dough_Strip_2"}) {
            Ref<GameObject> s = wait_ready(player, strip);
            player.advance(kLook);
            player.step("swipe " + std::string(strip));
            player.drag(strip, s->transform().position() + kSwipe, 12);
        }
        player.wait_for("Knife_Indication");
        for (int n = 1; n <= 2; ++n) cut_with(player, "Penne_Knife", n, "cut tube " + std::to_string(n), kAcrossTheTube);
    } else {
        // The last completion takes the sliding away from the piece.
        Ref<GameObject> piece = wait_ready(player, "Active_Dough_1_For_shape");
        shape_piece(player, "fusilli shaped",
                    [piece] { return !piece || !piece->component<Drag_Generic_Glaze_Donut_3_For_first_Sahpe_KX>(); });
    }
    tap_next(player);
}

void play_noodle_machine(Player& player) {
    player.wait_scene(scene::Pasta_Making_Shape6);
    player.frames(2);
    wait_ready(player, "Full_Dough");
    player.advance(kLook);
    player.step("feed the dough");
    player.drag("Full_Dough", "Machine_Feed");
    player.wait_until("start button on", [&] { return button_on(player.world(), "Machine_on_btn"); });
    player.advance(kLook);
    player.step("start the machine");
    player.tap("Machine_on_btn");
    // A child watches the noodles come out.
    player.advance(4);
    player.step("noodles");
    tap_next(player);
}

void play_shaping(Player& player) {
    const std::string& active = player.world().scenes().active_name();
    if (active == scene::Pasta_Making_Shape6)
        play_noodle_machine(player);
    else if (active == scene::Pasta_Dough_Shape45)
        play_shape45(player);
}

}  // namespace game
