/*
 * Bounces a title briefly when its pop-up opens: bounce_on_open() gives the title a looping scale
 * clip that waits, and the component it adds to the pop-up starts that clip in on_enable().
 */
#include "game/core/title_bounce.h"

#include "engine/animation.h"
#include "game/core/scene_parts.h"

namespace game {

namespace {
// How long the title bounces each time its pop-up opens.
constexpr double kBounceSeconds = 2;
}  // namespace

void Scroll_Item_Anim::on_enable() {
    auto animator = Container->component<engine::Animator>();
    if (!animator) return;
    animator->set_enabled(true);
    animator->restart();
    // The clip loops, so this delayed call is what ends it, after four rounds of 0.5 seconds. The
    // title may be gone by then.
    invoke(kBounceSeconds, [animator] {
        if (animator) animator->set_enabled(false);
    });
}

}  // namespace game

namespace game::scenes::props {

void bounce_on_open(engine::Ref<engine::GameObject> popup, engine::Ref<engine::GameObject> title) {
    common::animator(
        title,
        common::looping_clip("Title_Bounce", 0.5f,
                             {common::track(engine::AnimProperty::LocalScaleX, {{0, 1}, {0.25f, 1.12f}, {0.5f, 1}}),
                              common::track(engine::AnimProperty::LocalScaleY, {{0, 1}, {0.25f, 1.12f}, {0.5f, 1}})}),
        common::Clip::WaitsToBeStarted);
    popup->add_component<Scroll_Item_Anim>()->Container = title;
}

}  // namespace game::scenes::props
