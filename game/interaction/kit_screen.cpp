#include "game/interaction/kit_screen.h"

#include "engine/animation.h"
#include "game/core/motion_effects.h"
#include "game/core/scene_parts.h"

namespace game::scenes::kit {

using common::track;
using engine::AnimProperty;

namespace {

// The Next button parked off the right edge at the top, anchored from the top right so a taller
// screen does not bring it down onto the dish.
constexpr common::Place kTopNextParked{{300, -48}, {200, 96}, {1, 1}};

}  // namespace

engine::Ref<engine::GameObject> screen_hand(engine::World& world, ScreenHandDef def) {
    auto image = common::ui_image(world, def.name + "_Hand", std::move(def.parent), "hint_hand",
                                  {def.at, kScreenHandSize, def.anchor});
    engine::Ref<engine::GameObject> hand = image->game_object().ref();
    common::animator(hand, common::tapping_clip(def.name + "_Tap"));
    hand->set_active(false);
    return hand;
}

engine::Ref<engine::GameObject> top_next(engine::World& world, TopNextDef def) {
    auto button = common::ui_button(world, "Next_Btn", std::move(def.parent), "next_button", kTopNextParked);
    button->game_object().add_component<ScaleBtnEffect>();
    return button->game_object().ref();
}

}  // namespace game::scenes::kit
