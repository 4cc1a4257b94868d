#include "game/kitchens/molds/controller.h"

#include <string>

#include "engine/log.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/interaction/kit_mold_press.h"
#include "game/interaction/press_hold_button.h"
#include "game/kitchens/molds/arrow_btn_click_pasta.h"
#include "game/kitchens/molds/drags.h"

namespace game {

using engine::tween_local_move_y;
using engine::wait;

engine::Slot<engine::Ref<Donut_Making_4_KX>> Donut_Making_4_KX::_inst;

namespace {

// The mold goes just under the sheet's face to cut, and after the first cut waits raised over the
// middle of the sheet, for the second place.
constexpr float kPressedY = -0.03f;
constexpr engine::Vec3 kRaised{0, 1.9f, 0};
// It is down for half a second, then squashes as it cuts, and clicks.
constexpr double kDownSeconds = 0.5, kSquashSeconds = 0.5;
// After the second cut it drops out of the picture.
constexpr float kGoneY = -10.23f;

}  // namespace

void Donut_Making_4_KX::start() {
    // Fills an empty slot only, so a later controller does not replace one already held. The
    // arrows find Next_Btn through it.
    if (!_inst) _inst = ref<Donut_Making_4_KX>();
    // The tally is static: left at 2, the next tap would make it 3 and miss the arrows' test for
    // 2.
    Arrow_Btn_Click_Pasta::Arrow_press = 0;
    int shape = GameManager::Instance().G_Pasta_Shape;
    // Shape 1 uses entry 0 and shape 3 entry 2; shape 0 gives -1 and is refused below.
    int index = shape - 1;
    // The cutters are drawn for shapes 1 to 3 only: another shape would read past the lists, so
    // the sheet and the mold stay as the scene drew them.
    if (index < 0 || index >= static_cast<int>(Shape_Active.size()) || index >= static_cast<int>(Change_Mold.size())) {
        engine::log_line("Donut_Making_4_KX: no cutter layout for pasta shape " + std::to_string(shape));
    } else {
        Shape_Active[index]->set_active(true);
        auto mold = Mold_Drag->component<engine::SpriteRenderer>();
        auto picture = Change_Mold[index]->component<engine::SpriteRenderer>();
        if (mold && picture) mold->sprite = picture->sprite;
    }
    count = 0;
}

void Donut_Making_4_KX::fields(engine::FieldList& f) const {
    f.add("Shape_Active", Shape_Active)
        .add("Change_Mold", Change_Mold)
        .add("Mold_Drag", Mold_Drag)
        .add("Hand_Mold_Drag", Hand_Mold_Drag)
        .add("Hand_Mold_Btn", Hand_Mold_Btn)
        .add("Full_Dough", Full_Dough)
        .add("Active_Dough_1_Array", Active_Dough_1_Array)
        .add("Active_Dough_2_Array", Active_Dough_2_Array)
        .add("Arrow_1_Array", Arrow_1_Array)
        .add("Arrow_2_Array", Arrow_2_Array)
        .add("Next_Btn", Next_Btn)
        .add("Donut_Click", Donut_Click);
}

void Donut_Making_4_KX::On_Down_F() { start_sequence(On_Down()); }
void Donut_Making_4_KX::On_Up_F() { start_sequence(On_Up()); }

engine::Sequence Donut_Making_4_KX::On_Down() {
    count += 1;
    scenes::kit::MoldPressDef press{.mold = Mold_Drag,
                                    .knob = Mold_Drag->component<Press_Hold_Button>(),
                                    .knob_hand = Hand_Mold_Btn,
                                    .down_y = kPressedY,
                                    .cut_after = kDownSeconds,
                                    .squash_seconds = kSquashSeconds,
                                    .click = Donut_Click,
                                    .rest = kRaised};
    if (count == 1) press.cuts = Active_Dough_1_Array;
    if (count == 2) press.cuts = Active_Dough_2_Array;
    co_await scenes::kit::press_mold(std::move(press));

    if (count == 1)
        scenes::kit::carry_mold_again<Drag_Donut_Shape_4_KX>(*Mold_Drag, Hand_Mold_Drag, Active_Dough_2_Array);
    if (count == 2) {
        Full_Dough->set_active(false);
        cue().New_P_shine_3_down();
        tween_local_move_y(Mold_Drag, kGoneY, 0);
        for (const auto& arrow : Arrow_1_Array) arrow->set_active(true);
        for (const auto& arrow : Arrow_2_Array) arrow->set_active(true);
    }
}

// Letting go changes no state; the cut runs from On_Down alone.
engine::Sequence Donut_Making_4_KX::On_Up() { co_await wait(0.1); }

const engine::Operations* Donut_Making_4_KX::operations() const {
    static const engine::Operations ops = engine::operations_of<Donut_Making_4_KX>({
        {"On_Down", &Donut_Making_4_KX::On_Down_F},
        {"On_Up", &Donut_Making_4_KX::On_Up_F},
    });
    return &ops;
}

}  // namespace game
