#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "game/interaction/kitchen_kit.h"
#include "game/interaction/world_tap_button.h"

// Eggs cracked into the bowl: they wait on a plate and are carried over the bowl one by one;
// held there, each wobbles until the crack button (or a tap on the egg) cracks it, and it lies
// in the bowl beside the eggs before it.
namespace game::scenes::kit {

// A button drawn in the kitchen itself, inside a hint holder that taps on it: the holder shows
// and hides the button with its hand.
struct WorldButtonDef {
    std::string name = "Egg_Btn", sprite = "btn_crack";
    std::string hint = "Hand_Egg_Btn";
    Vec3 at{};
    // The hint's hand stands nearer the camera, over the button.
    float hint_z = -3;
    Vec3 box{1.5f, 1.5f, 4};
    std::function<void()> on_tap;
};
struct WorldButton {
    Ref<GameObject> hint{}, button{};
    Ref<World_Tap_Button> tap{};
};
WorldButton world_button(World& world, WorldButtonDef def);

struct EggsDef {
    std::string plate = "Egg_Main_Plate";
    std::string plate_sprite = "egg_plate";
    // Where the plate's picture stands in its group, which waits at `counter.off_screen`.
    Vec3 plate_at{};
    int count = 3;
    // The middle of the row of eggs on the plate; the first egg `first_dx` from it, each next
    // one `spacing` further. Their hands start in the air above them.
    Vec3 at{};
    float first_dx = -0.8f, spacing = 0.8f;
    float hand_y = 0, hand_z = -3;
    // The air over the bowl where an egg is held to be cracked, and the height a cracked egg lies at.
    Vec3 over{};
    float lying_y{};
    // The first cracked egg in the bowl (from `over`'s x), and the step to the next.
    float lying_dx = -0.7f, lying_spacing = 0.7f;
    WorldButtonDef crack{};
};

template <class R>
struct Eggs {
    Ref<GameObject> plate{}, first_hand{}, held{}, cracking{};
    WorldButton crack{};
    std::vector<Ref<GameObject>> in_bowl{}, on_plate{};
    std::vector<Ref<R>> drops{};
};

// The pieces of the eggs other than the eggs themselves: the plate, the first hand, the egg held
// over the bowl, the crack button, the crack animation and the eggs lying in the bowl, with the
// hands of the eggs after the first (shown as the egg before them lies in the bowl).
struct EggParts {
    Ref<GameObject> plate{}, first_hand{}, held{}, cracking{};
    WorldButton crack{};
    std::vector<Ref<GameObject>> in_bowl{}, hands{};
};
EggParts egg_parts(World& world, const Counter& counter, EggsDef def);

// The eggs of drag D, each with its drop receiver R.
template <class D, class R>
Eggs<R> eggs(World& world, const Counter& counter, EggsDef def) {
    EggParts parts = egg_parts(world, counter, def);
    Eggs<R> made{.plate = parts.plate,
                 .first_hand = parts.first_hand,
                 .held = parts.held,
                 .cracking = parts.cracking,
                 .crack = parts.crack,
                 .in_bowl = parts.in_bowl};
    for (int i = 0; i < def.count; ++i) {
        Ref<GameObject> egg =
            carried<D>(world, {.name = "Egg_" + std::to_string(i + 1),
                               .sprite = "egg",
                               .at = {def.at.x + (def.first_dx + def.spacing * i), def.at.y, def.at.z},
                               .box = {0.8f, 1.0f, 4},
                               .parent = parts.plate,
                               .hand = parts.hands[i],
                               .touchable = i == 0,
                               .tag = "egg",
                               .order = layers::Egg_On_Plate});
        auto drop = receives<R>(egg, counter.place, parts.hands[i]);
        drop->Anim_item = parts.held;
        made.on_plate.push_back(egg);
        made.drops.push_back(drop);
    }
    return made;
}

}  // namespace game::scenes::kit
