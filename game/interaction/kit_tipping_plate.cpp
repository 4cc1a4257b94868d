/*
 * Builds a hidden group with a plate and its load, plus one clip that turns the plate, moves the
 * load off it and hides both. `load_rides` decides the load's parent, its local scale and the path
 * its tracks use, so the three must change together. The caller starts the motion by showing the
 * returned group.
 */
#include "game/interaction/kit_tipping_plate.h"

#include "engine/animation.h"

namespace game::scenes::kit {

using common::track;
using engine::AnimProperty;

Ref<GameObject> tipping_plate(World& world, TippingPlateDef def) {
    Ref<GameObject> anim = common::group(world, std::move(def.name), {0, 0, 0}, def.parent);
    Ref<GameObject> plate = common::sprite(world, def.plate, "plate", def.plate_at, layers::Item_Held, anim);
    plate->transform().set_local_scale({def.plate_scale, def.plate_scale, 1});
    Ref<GameObject> holds = def.load_rides ? plate : anim;
    // A riding load inherits the plate's scale, so that is divided out: load_scale 1 on a plate at
    // 0.5 gives a local 2, which shows as 1. plate_scale must not be zero here.
    float scale = def.load_rides ? def.load_scale / def.plate_scale : def.load_scale;
    Ref<GameObject> load =
        common::sprite(world, def.load, std::move(def.load_sprite), def.load_at, layers::Item_Held + 1, holds);
    load->transform().set_local_scale({scale, scale, 1});

    // Tracks reach their object by its path below the group, so a riding load is found through the
    // plate, as in Plate/Load.
    std::string load_path = def.load_rides ? def.plate + "/" + def.load : def.load;
    Vec3 a = def.load_at, b = def.load_tipped, c = def.load_lands;
    auto clip = once_clip("tip_in", def.seconds,
                          {track(AnimProperty::LocalEulerZ, {{0, 0}, {def.turned, def.angle}, {def.slid, def.angle}}, def.plate),
                           track(AnimProperty::LocalPositionY, {{0, a.y}, {def.turned, b.y}, {def.slid, c.y}}, load_path),
                           track(AnimProperty::Active, {{0, 1}, {def.seconds, 0}}, def.plate),
                           track(AnimProperty::Active, {{0, 1}, {def.load_gone, 0}}, load_path)});
    // A load that lies beside the plate slides sideways too, off its edge.
    if (!def.load_rides)
        clip->tracks.push_back(
            track(AnimProperty::LocalPositionX, {{0, a.x}, {def.turned, b.x}, {def.slid, c.x}}, load_path));
    common::animator(anim, clip);
    anim->set_active(false);
    return anim;
}

}  // namespace game::scenes::kit
