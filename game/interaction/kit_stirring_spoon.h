#pragma once

#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "game/core/layers.h"
#include "game/interaction/kit_station.h"
#include "game/interaction/kitchen_kit.h"

// The kitchen kit's stirring spoon: a wooden spoon that lies on the counter, is carried into the
// pot or pan, and is shown stirring there.
namespace game::scenes::kit {

// The spoon rests lying on the counter, turned a quarter round.
inline constexpr float kSpoonRest = -90;

struct StirringDef {
    // The group that stirs, hidden until the spoon arrives; its picture hangs `grip` from the
    // group's pivot, about which it turns.
    std::string name = "Anim_Spoon";
    Vec3 at{};
    Vec3 grip{};
    int order = layers::Bowl_Layer;
    // How far it sways either way and how far it turns, and how long one stroke across takes.
    float sway{}, turn{}, stroke{};
    // Strokes before it settles in the middle and goes; 0 stirs on and on.
    int strokes = 0;
    float settle = 0.5f;
    // When it is gone, and when its clip ends (strokes only).
    float gone{}, seconds{};
};

struct SpoonDef {
    std::string group = "Spoon_Main";
    std::string hand = "Hand_Spoon";
    // The carried spoon, lying on the counter (its drag stands it up while it is held).
    std::string name{};
    Vec3 at{};
    Vec3 box{};
    StirringDef stirring{};
};
template <class R>
struct Spoon {
    Ref<GameObject> group{}, hand{}, item{}, stirring{};
    // Its drop receiver, which plays the stirring.
    Ref<R> receiver{};
};

// The spoon shown stirring.
Ref<GameObject> stirring(World& world, StirringDef def);

// The spoon's group waits off screen until its step slides it in; the hand (hidden until then)
// says "Stir it!". The spoon is of drag D and has the drop receiver R.
template <class D, class R>
Spoon<R> spoon(World& world, const Counter& counter, SpoonDef def) {
    Spoon<R> made;
    made.group = common::group(world, def.group, counter.off_screen);
    made.hand = waiting_hand(world, counter, {.name = def.hand, .group = made.group, .item_at = def.at, .prompt = "vo_stir_it"});
    made.item = carried<D>(world, {.name = def.name, .sprite = "wooden_spoon", .at = def.at, .box = def.box,
                                   .parent = made.group, .hand = made.hand, .tag = "spoon_mix"});
    made.item->transform().set_local_euler({0, 0, kSpoonRest});
    made.receiver = receives<R>(made.item, counter.place, made.hand);
    made.stirring = stirring(world, def.stirring);
    made.receiver->Anim_Spoon = made.stirring;
    return made;
}

}  // namespace game::scenes::kit
