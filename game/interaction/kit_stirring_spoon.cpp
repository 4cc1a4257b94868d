/*
 * Builds the spoon that stirs in the pot as a hidden group whose picture hangs off its pivot. The
 * stroke keys are worked out once, then go into either an endless loop or a single clip that
 * settles and switches the group off.
 */
#include "game/interaction/kit_stirring_spoon.h"

#include <vector>

#include "engine/animation.h"

namespace game::scenes::kit {

using common::track;
using engine::AnimProperty;

Ref<GameObject> stirring(World& world, StirringDef def) {
    Ref<GameObject> group = common::group(world, def.name, def.at);
    common::sprite(world, "Stirring_Spoon", "wooden_spoon", def.grip, def.order, group);
    // Across and back, turning against the stroke.
    int strokes = def.strokes > 0 ? def.strokes : 2;
    std::vector<engine::Keyframe> x, turn;
    // There is one key more than strokes: 2 strokes of 0.4 s give keys at 0, 0.4 and 0.8 s, on the
    // left, right and left. The loop thus ends where it began.
    for (int i = 0; i <= strokes; ++i) {
        float side = i % 2 ? 1.0f : -1.0f;
        float t = def.stroke * static_cast<float>(i);
        x.push_back({t, def.at.x + side * def.sway});
        turn.push_back({t, -side * def.turn});
    }
    if (def.strokes == 0) {
        common::animator(group, common::looping_clip("stir", def.stroke * 2,
                                                     {track(AnimProperty::LocalPositionX, x),
                                                      track(AnimProperty::LocalEulerZ, turn)}));
    } else {
        // With 3 strokes of 0.4 s and the default settle of 0.5 s, the spoon is upright in the
        // middle at 1.7 s.
        float settled = def.stroke * static_cast<float>(strokes) + def.settle;
        x.push_back({settled, def.at.x});
        turn.push_back({settled, 0});
        common::animator(group, once_clip("stir", def.seconds,
                                          {track(AnimProperty::LocalPositionX, x), track(AnimProperty::LocalEulerZ, turn),
                                           track(AnimProperty::Active, {{0, 1}, {def.gone, 0}})}));
    }
    group->set_active(false);
    return group;
}

}  // namespace game::scenes::kit
