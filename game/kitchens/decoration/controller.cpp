/*
 * Handles the decoration scene's presses: opening a row of decorations, scrolling it, putting one
 * decoration on the dish, and the hint panel. Main_Grid_Btn_F opens a row; Active_Btn then shows
 * the chosen decoration and slides in the Next button, while Scroll shifts the row's window and
 * tells the scene. Both reach the scene through the static _inst, which start fills, and skip that
 * step when it is empty. The hint panel works on its own and publishes its open state in
 * Wating_for_hint_script::popup_value.
 */
#include "game/kitchens/decoration/controller.h"

#include <cstddef>

#include "engine/animation.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/interaction/hint_and_guards.h"

namespace game {

using engine::wait;

engine::Slot<engine::Ref<Decoration_Scene_Donut_Glaze_KX>> Decoration_Scene_Donut_Glaze_KX::_inst;

namespace {

using Object = engine::Ref<engine::GameObject>;

// Where the Next button comes to rest: at the top, as in the kitchens.
constexpr float kNextInX = -620;

// Button numbers start at 1 and callers index with btn - 1, so 0 must fail as well as anything
// past the end: with four entries, 1 to 4 pass, 0 and 5 do not.
bool in_list(const std::vector<Object>& list, int btn) {
    return btn >= 1 && static_cast<std::size_t>(btn) <= list.size();
}

void Achievements_Button_On(engine::World& world, bool on) {
    if (auto holder = world.find("Achievements Button"))
        if (auto button = holder->component<engine::Button>()) button->set_enabled(on);
}

}  // namespace

void Decoration_Scene_Donut_Glaze_KX::start() {
    // The first scene to start takes the slot; a later one does not replace it while it is filled.
    if (!_inst) _inst = ref<Decoration_Scene_Donut_Glaze_KX>();
    if (auto holder = world().find("Donut_Controller")) engine::tween_local_move(*holder, {0, 30, 0}, 0);
    if (auto dish = world().find("Topping_Pasta_All_Items")) engine::tween_scale(*dish, {0.9f, 0.9f, 1}, 0);
    engine::tween_anchor_y(Main_Grid->component<engine::RectTransform>(), -132, 1.5).ease(engine::Ease::OutBounce);
    Next_1 = Next_2 = Next_3 = false;
}

void Decoration_Scene_Donut_Glaze_KX::Main_Grid_Btn_F(int btn) {
    cue().Click_s();
    // Every row is hidden before the chosen one is shown, so at most one is open, and a number
    // outside the list leaves none.
    for (const Object& row : Sub_Main_Grid) row->set_active(false);
    if (in_list(Sub_Main_Grid, btn)) Sub_Main_Grid[btn - 1]->set_active(true);
    invoke(1, [this] { Active_Scroll_Bar_Hand(); });
}

void Decoration_Scene_Donut_Glaze_KX::Active_Scroll_Bar_Hand() {
    plz_scroll_bar->play();
    Hand_Scroll_Bar->set_active(true);
}

void Decoration_Scene_Donut_Glaze_KX::DeActive_Scroll_Bar_Hand() {
    plz_scroll_bar->stop();
    Hand_Scroll_Bar->set_active(false);
}

// Plays a sound and takes the scroll hint away shortly after a scroll; the Next button itself is
// slid in by Active_Btn.
engine::Sequence Decoration_Scene_Donut_Glaze_KX::Next_Btn_Comes() {
    co_await wait(0.1);
    cue().P_Winning_Star();
    DeActive_Scroll_Bar_Hand();
}

void Decoration_Scene_Donut_Glaze_KX::Scrolled() { start_sequence(Next_Btn_Comes()); }

void Decoration_Scene_Donut_Glaze_KX::fields(engine::FieldList& f) const {
    f.add("Main_Grid", Main_Grid)
        .add("Sub_Main_Grid", Sub_Main_Grid)
        .add("Next_Btn", Next_Btn)
        .add("plz_scroll_bar", plz_scroll_bar)
        .add("Hand_Scroll_Bar", Hand_Scroll_Bar);
}

// The table is built on the first call and shared by all instances. "Next_Btn_Comes" maps to
// Scrolled, which starts the sequence, not to the sequence function itself.
const engine::Operations* Decoration_Scene_Donut_Glaze_KX::operations() const {
    using S = Decoration_Scene_Donut_Glaze_KX;
    static const engine::Operations ops = engine::operations_of<S>({
        {"Active_Scroll_Bar_Hand", &S::Active_Scroll_Bar_Hand},
        {"DeActive_Scroll_Bar_Hand", &S::DeActive_Scroll_Bar_Hand},
        {"Next_Btn_Comes", &S::Scrolled},
    });
    return &ops;
}

void Grid_Active_Btn::on_enable() {
    engine::tween_scale(game_object(), {0, 0, 0}, 0);
    engine::tween_scale(game_object(), {0.8f, 0.7f, 1}, 0.5);
}

void Grid_Active_Btn::Active_Btn(int btn) {
    cue().Click_s();
    cue().Celebration_s();
    for (const Object& item : Active_Item) item->set_active(false);
    if (in_list(Active_Item, btn)) {
        const Object& shown = Active_Item[btn - 1];
        shown->set_active(true);
        // The restart plays the animation from its beginning even when the same decoration is
        // chosen twice.
        if (auto animator = shown->component<engine::Animator>()) {
            animator->set_enabled(true);
            animator->restart();
        }
    }
    if (auto* scene = Decoration_Scene_Donut_Glaze_KX::_inst.try_get())
        engine::tween_anchor_x(scene->Next_Btn->component<engine::RectTransform>(), kNextInX, 1.5)
            .ease(engine::Ease::OutBounce);
    cue().Celebration_s();
}

void Deco_Row_Scroll::Scroll() {
    // The number of window positions: 5 buttons with 3 visible give 5 - 3 + 1 = 3, so first_ runs
    // 0, 1, 2 and back to 0. When all buttons fit, this is 1 or less and first_ stays 0, which
    // also keeps the modulo from dividing by zero.
    int stops = static_cast<int>(Buttons.size()) - Visible + 1;
    first_ = stops > 1 ? (first_ + 1) % stops : 0;
    Show();
    if (auto* scene = Decoration_Scene_Donut_Glaze_KX::_inst.try_get()) scene->Scrolled();
}

// With first_ at 1, Visible at 3 and Step at 130, the buttons at indexes 1, 2 and 3 land at y 0,
// -130 and -260; the others are hidden and keep their old position.
void Deco_Row_Scroll::Show() {
    for (int i = 0; i < static_cast<int>(Buttons.size()); ++i) {
        int slot = i - first_;
        bool in_window = slot >= 0 && slot < Visible;
        Buttons[i]->set_active(in_window);
        if (in_window) Buttons[i]->component<engine::RectTransform>()->anchored_position.y = -Step * float(slot);
    }
}

void Menu_Hint_Btn_Script_KX::Open_Hint_Panel() {
    Black_Bg->set_active(true);
    Panel_Ray_Cast->set_active(true);
    engine::tween_anchor_y(Hint_Panel_Menu->component<engine::RectTransform>(), 0, 1);
    if (!Ads_Object->active_self()) {
        Ads_Object->set_active(true);
        Ads_Object->set_active(false);
    }
    Achievements_Button_On(world(), false);
    WatchAd_Canv->set_active(false);
    Wating_for_hint_script::popup_value = 1;
    if (Is == Role::Panel) {
        Close_Hint_Panel();
        Achievements_Button_On(world(), true);
    }
}

void Menu_Hint_Btn_Script_KX::on_pointer_down() {
    if (Is == Role::Panel)
        Close_Hint_Panel();
    else
        WatchAd_Canv->set_active(true);
}

void Menu_Hint_Btn_Script_KX::Close_Hint_Panel() {
    WatchAd_Canv->set_active(true);
    Black_Bg->set_active(false);
    engine::tween_anchor_y(Hint_Panel_Menu->component<engine::RectTransform>(), kParked, 0.5);
    Achievements_Button_On(world(), true);
    // The delay of 1 outlasts the 0.5 slide, so Panel_Ray_Cast stays active until the panel is
    // parked.
    invoke(1, [this] { _Recast_Active(); });
    Wating_for_hint_script::popup_value = 0;
}

void Menu_Hint_Btn_Script_KX::_Recast_Active() { Panel_Ray_Cast->set_active(false); }

void Menu_Hint_Btn_Script_KX::fields(engine::FieldList& f) const {
    f.add("Black_Bg", Black_Bg)
        .add("Panel_Ray_Cast", Panel_Ray_Cast)
        .add("Hint_Panel_Menu", Hint_Panel_Menu)
        .add("Ads_Object", Ads_Object)
        .add("WatchAd_Canv", WatchAd_Canv);
}

const engine::Operations* Menu_Hint_Btn_Script_KX::operations() const {
    using S = Menu_Hint_Btn_Script_KX;
    static const engine::Operations ops = engine::operations_of<S>({{"_Recast_Active", &S::_Recast_Active}});
    return &ops;
}

}  // namespace game
