#include "game/interaction/kit_screen.h"

#include "engine/animation.h"
#include "game/core/motion_effects.h"
#include "game/core/scene_parts.h"

namespace game::scenes::kit {

using common::track;
using engine::AnimProperty;

namespace {

// A tap: the hand presses in a little and comes back, a bit under a second each time.
constexpr float kTapSeconds = 0.9f;
constexpr float kPressedScale = 0.88f;
// The Next button parked off the right edge at the top (anchored from the bottom right).
constexpr common::Place kTopNextParked{{300, 672}, {200, 96}, {1, 0}};

}  // namespace

engine::Ref<engine::GameObject> screen_hand(engine::World& world, ScreenHandDef def) {
    auto image = common::ui_image(world, def.name + "_Hand", std::move(def.parent), "hint_hand",
                                  {def.at, kScreenHandSize, def.anchor});
    engine::Ref<engine::GameObject> hand = image->game_object().ref();
    const float half = kTapSeconds / 2;
    common::animator(hand, common::looping_clip(
                               def.name + "_Tap", kTapSeconds,
                               {track(AnimProperty::LocalScaleX, {{0, 1}, {half, kPressedScale}, {kTapSeconds, 1}}),
                                track(AnimProperty::LocalScaleY, {{0, 1}, {half, kPressedScale}, {kTapSeconds, 1}})}));
    hand->set_active(false);
    return hand;
}

engine::Ref<engine::GameObject> top_next(engine::World& world, TopNextDef def) {
    auto button = common::ui_button(world, "Next_Btn", std::move(def.parent), "next_button", kTopNextParked);
    button->game_object().add_component<ScaleBtnEffect>();
    return button->game_object().ref();
}

}  // namespace game::scenes::kit
