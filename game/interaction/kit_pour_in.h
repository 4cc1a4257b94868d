#pragma once

#include <string>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "game/core/scene_parts.h"
#include "game/interaction/kitchen_kit.h"
#include "game/interaction/pour_in_place.h"

// Things that go into the bowl whole: a bottle poured in place, and an item dropped in that plays
// its own animation there (butter melting) and leaves a layer.
namespace game::scenes::kit {

struct BottleDef {
    std::string name{};
    Vec3 at{};
    Vec3 box{};
    // Its group and hand, and the place it is carried to.
    Ref<GameObject> group{}, hand{};
    std::string place{};
    // Heard while it pours.
    std::string sound_clip{};
    // The bottle turning over the bowl; its picture is the carried bottle's too.
    PourAnimDef anim{};
    // What comes in after it: a group, its hand and its prompt.
    Ref<GameObject> next_group{}, next_hand{};
    Ref<engine::AudioSource> next_prompt{};
    // False for a bottle that waits untouchable until its step turns its touch area on.
    bool touchable = true;
    std::string tag = "drag_item";
};

// A bottle of drag D with its pour-in-place receiver R: carried onto the place, it vanishes into
// its pour animation, its sound plays and the next group comes in.
template <class D, class R>
Ref<R> bottle(World& world, BottleDef b) {
    Ref<GameObject> item = carried<D>(
        world,
        {.name = b.name, .sprite = b.anim.bottle_sprite, .at = b.at, .box = b.box, .parent = b.group, .hand = b.hand,
         .touchable = b.touchable, .tag = b.tag});
    auto pour_in = item->template add_component<R>();
    pour_in->Game_Object = b.name;
    pour_in->Col_Game_Object = b.place;
    pour_in->Active_Anim = pour_anim(world, b.anim);
    pour_in->Current_Indication = b.hand;
    pour_in->Next_item = b.next_group;
    pour_in->Next_Indication = b.next_hand;
    if constexpr (requires { pour_in->Next_Prompt; }) pour_in->Next_Prompt = b.next_prompt;
    Ref<GameObject> sound = common::group(world, b.name + "_Sound", {0, 0, 0}, b.group);
    common::sound(world, {.name = b.name + "_Pour", .clip = b.sound_clip, .parent = sound, .on_show = true});
    sound->set_active(false);
    pour_in->Sound_S = sound;
    return pour_in;
}

struct DropInDef {
    // The group it waits in, its hand and the item.
    std::string group{};
    Vec3 group_at{};
    HintDef hand{};
    CarriedDef item{};
    std::string place{};
    // Where it settles over the bowl before its animation.
    float x = 0, y = 0;
    // Its animation in the bowl: a group under `in`, with one picture and a sound that plays as it shows.
    std::string anim{};
    Ref<GameObject> in{};
    std::string picture{}, picture_sprite{};
    Vec3 picture_at{};
    int picture_order = layers::Item_Over_Bowl - 1;
    std::string sound{};
    std::shared_ptr<engine::AnimationClip> clip{};
    // What it leaves in the bowl, shown when the animation ends.
    LayerDef layer{};
    // What comes in after it.
    Ref<GameObject> next{};
};
struct DropIn {
    Ref<GameObject> group{}, hand{}, anim{}, layer{};
};

// A picture that falls from `from_y` to `to_y` and melts away flat there, in 2.1 s.
std::shared_ptr<engine::AnimationClip> melt(std::string picture, float from_y, float to_y);

// The animation group of a drop-in, hidden until the item arrives.
Ref<GameObject> drop_in_anim(World& world, const DropInDef& def);

// An item of drag D dropped into the bowl, with its receiver R.
template <class D, class R>
DropIn drop_in(World& world, DropInDef def) {
    DropIn made;
    made.group = common::group(world, def.group, def.group_at);
    def.hand.parent = made.group;
    made.hand = hint(world, def.hand);
    def.item.parent = made.group;
    def.item.hand = made.hand;
    Ref<GameObject> item = carried<D>(world, def.item);
    made.anim = drop_in_anim(world, def);
    def.layer.parent = def.in;
    made.layer = layer(world, def.layer);
    auto drop = receives<R>(item, def.place, made.hand);
    drop->Anim_item = made.anim;
    drop->Active_Item = made.layer;
    drop->Next_item = def.next;
    drop->x_pos = def.x;
    drop->y_pos = def.y;
    return made;
}

}  // namespace game::scenes::kit
