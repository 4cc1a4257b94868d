/*
 * Builds what is seen and heard when an item dropped in the bowl plays its own animation: a hidden
 * group with a picture, a sound and an animator, plus a ready-made melting clip.
 */
#include "game/interaction/kit_pour_in.h"

namespace game::scenes::kit {

using common::track;
using engine::AnimProperty;

std::shared_ptr<engine::AnimationClip> melt(std::string picture, float from_y, float to_y) {
    // The fall ends at 0.8 s but the shrinking runs on to 1.9 s; the picture goes at 2.0 s, just
    // before the clip ends.
    return once_clip("melt", 2.1f,
                     {track(AnimProperty::LocalPositionY, {{0, from_y}, {0.8f, to_y}}, picture),
                      track(AnimProperty::LocalScaleX, {{0, 1}, {0.8f, 0.9f}, {1.9f, 0.4f}}, picture),
                      track(AnimProperty::LocalScaleY, {{0, 1}, {0.8f, 0.8f}, {1.9f, 0.2f}}, picture),
                      track(AnimProperty::Active, {{0, 1}, {2.0f, 0}}, picture)});
}

Ref<GameObject> drop_in_anim(World& world, const DropInDef& def) {
    Ref<GameObject> anim = common::group(world, def.anim, {0, 0, 0}, def.in);
    common::sprite(world, def.picture, def.picture_sprite, def.picture_at, def.picture_order, anim);
    common::sound(world, {.name = def.sound, .clip = def.sound, .parent = anim, .on_show = true});
    common::animator(anim, def.clip);
    anim->set_active(false);
    return anim;
}

}  // namespace game::scenes::kit
