#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "game/core/scene_parts.h"
#include "game/interaction/kitchen_kit.h"

// A station: a container that waits on the counter, is carried onto the place over the bowl or
// pan, parks there and pours when tilted or tapped. A kitchen lays its stations out as a table of
// StationDef rows; what every row of the table shares is its Counter.
namespace game::scenes::kit {

// The bowl or pan the stations are carried to: its picture, its front wall that hides what is
// inside, the place carried things are dropped on, where a tool mixes in it, and the group its
// contents lie in.
struct BowlDef {
    std::string name{}, sprite{};
    std::string front{}, front_sprite{};
    Vec3 at{};
    PlaceDef place{};
    // Where a tool works inside it; none when unnamed.
    PlaceDef work_area{};
    std::string contents{};
};
// Returns the contents' group.
Ref<GameObject> bowl(World& world, BowlDef def);

// The tilt-the-device card, hidden until a container parks. Every kitchen shows it on the wall
// left of what is poured, right of the window and below the bars at the top, a little smaller
// than its picture so it fits there.
inline constexpr float kTiltCardScale = 0.8f;
struct TiltCardDef {
    std::string name = "Till_Indication";
    std::string sprite = "tilt_hint";
    Vec3 at{};
    // Spoken each time the card shows ("Tilt to pour!"); none when empty.
    std::string prompt{};
};
Ref<GameObject> tilt_card(World& world, TiltCardDef def);

// Two pictures of what a container holds: full, and part-poured (which sloshes as it shows).
struct PicturesDef {
    std::string full{}, full_sprite{};
    std::string part{}, part_sprite{};
    int order = layers::Item_Held - 5;
};
struct Pictures {
    Ref<GameObject> full{}, part{};
};
Pictures pictures(World& world, PicturesDef def, Ref<GameObject> item);

// The hand of an item waiting on the counter: it takes the item where it waits, in the middle of
// what a finger can take, and glides to the counter's place.
struct WaitingHandDef {
    std::string name{};
    Ref<GameObject> group{};
    Vec3 item_at{};
    bool shown = false;
    // Spoken as the hand shows; none when empty.
    std::string prompt{};
};
Ref<GameObject> waiting_hand(World& world, const Counter& counter, WaitingHandDef def);

// Shown when a container that pours only on a tap parks: a hand tapping on it, and the tap
// prompt. It rides on the container, so it leaves with it.
Ref<GameObject> tap_hint(World& world, const Counter& counter, Ref<GameObject> item);

template <class C>
struct StationDef {
    using Slot = Ref<GameObject> C::*;
    std::string group{};
    Slot group_field = nullptr;
    // The first station stands on the counter as the scene opens; the others wait off screen.
    bool on_counter = false;
    std::string hand{};
    Slot hand_field = nullptr;
    bool hand_shown = true;
    // Spoken as the hand shows; none when empty.
    std::string prompt{};
    CarriedDef item{};
    Slot item_field{};
    // What the container holds, drawn inside it at `content_scale`, if anything.
    LayerDef content{};
    Vec3 content_scale{1, 1, 1};
    Slot content_field = nullptr;
    // Or two pictures of its content (a jug full, and half-full).
    PicturesDef pictures{};
    Slot full_field = nullptr, part_field = nullptr;
    // Where it parks on the place.
    float park_x{}, park_y{};
    // Turns with a tilt but pours only on a tap: a tapping hand and the tap prompt, not the tilt card.
    bool tap_only = false;
    PourDef pour{};
    Slot pour_field{};
    // The layer it leaves in the bowl; none when unnamed.
    LayerDef layer{};
    Slot layer_field = nullptr;
};

// One station: its group, its hand, the carried container of drag D with what it holds, its
// parking receiver R and tilt T, its pour and its layer, each wired to the controller's member.
// Returns its hand.
template <class D, class R, class T, class C>
Ref<GameObject> station(World& world, C& controller, const Counter& counter, StationDef<C> s) {
    Ref<GameObject> group = common::group(world, s.group, s.on_counter ? Vec3{} : counter.off_screen);
    Ref<GameObject> hand = waiting_hand(
        world, counter, {.name = s.hand, .group = group, .item_at = s.item.at, .shown = s.hand_shown, .prompt = s.prompt});
    s.item.parent = group;
    s.item.hand = hand;
    Ref<GameObject> item = carried<D>(world, s.item);
    if (s.content_field) {
        controller.*s.content_field =
            common::sprite(world, s.content.name, s.content.sprite, s.content.at, s.content.order, item);
        (controller.*s.content_field)->transform().set_local_scale(s.content_scale);
    }
    if (s.full_field) {
        Pictures made = pictures(world, s.pictures, item);
        controller.*s.full_field = made.full;
        if (s.part_field) controller.*s.part_field = made.part;
    }
    Ref<GameObject> parked_hint = s.tap_only ? tap_hint(world, counter, item) : counter.tilt_card;
    parks<R, T>(item,
                {.place = counter.place, .hand = hand, .till_indication = parked_hint, .x = s.park_x, .y = s.park_y});
    controller.*s.pour_field = pour(world, s.pour);
    if (s.layer_field) {
        s.layer.parent = counter.contents;
        controller.*s.layer_field = layer(world, s.layer);
    }
    controller.*s.item_field = item;
    if (s.group_field) controller.*s.group_field = group;
    if (s.hand_field) controller.*s.hand_field = hand;
    return hand;
}

// Every station of a table, in its order; returns their hands.
template <class D, class R, class T, class C>
std::vector<Ref<GameObject>> stations(World& world, C& controller, const Counter& counter,
                                      const std::vector<StationDef<C>>& table) {
    std::vector<Ref<GameObject>> hands;
    for (const StationDef<C>& s : table) hands.push_back(station<D, R, T>(world, controller, counter, s));
    return hands;
}

}  // namespace game::scenes::kit
