#pragma once

#include <vector>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "engine/slot.h"

namespace game {

// The decoration scene: the plated dish from the toppings, a grid of decoration kinds sliding
// in from the top and, per kind, a row of decorations the child can scroll; a decoration chosen
// goes onto the dish and brings the Next button that serves the dish to the judges.
class Decoration_Scene_Donut_Glaze_KX : public engine::Component {
public:
    using Object = engine::Ref<engine::GameObject>;

    static engine::Slot<engine::Ref<Decoration_Scene_Donut_Glaze_KX>> _inst;

    Object Main_Grid;
    // One row of decorations per kind, by button number (from 1).
    std::vector<Object> Sub_Main_Grid;
    Object Next_Btn;
    // Cleared at start and read by nothing.
    bool Next_1 = false, Next_2 = false, Next_3 = false;
    engine::Ref<engine::AudioSource> plz_scroll_bar;
    Object Hand_Scroll_Bar;

    void start() override;
    void fields(engine::FieldList& f) const override;

    void Main_Grid_Btn_F(int btn);
    void Active_Scroll_Bar_Hand();
    void DeActive_Scroll_Bar_Hand();
    // The rows' scroll control fires this when the child scrolls.
    engine::Sequence Next_Btn_Comes();
    void Scrolled();

    const engine::Operations* operations() const override;
};

// A row of decorations: each button shows its decoration on the dish, one at a time.
class Grid_Active_Btn : public engine::Component {
public:
    // The row's decorations as shown on the dish, by button number (from 1), each with its animation.
    std::vector<engine::Ref<engine::GameObject>> Active_Item;

    void on_enable() override;
    void Active_Btn(int btn);
    void fields(engine::FieldList& f) const override { f.add("Active_Item", Active_Item); }
};

// The scroll control of a row: an arrow that moves the row on by one decoration, showing the
// ones that fit its window.
class Deco_Row_Scroll : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> Buttons;
    // How many buttons the window shows, and the distance between two (canvas units).
    int Visible = 3;
    float Step = 130;

    void start() override { Show(); }
    void Scroll();
    void fields(engine::FieldList& f) const override { f.add("Buttons", Buttons); }

private:
    void Show();
    int first_ = 0;
};

// The hint panel menu: a button opens a panel of help over a dimmed scene; a press on the panel
// ("Pop_Up_Menu") closes it. The button and the panel each carry one, told by the scene which
// of the two it is on.
class Menu_Hint_Btn_Script_KX : public engine::Component {
public:
    using Object = engine::Ref<engine::GameObject>;

    enum class Role { Hint_Button, Panel };
    Role Is = Role::Hint_Button;
    Object Black_Bg, Panel_Ray_Cast, Hint_Panel_Menu, Ads_Object, WatchAd_Canv;

    void Open_Hint_Panel();
    void Close_Hint_Panel();
    void _Recast_Active();
    void on_pointer_down() override;
    bool handles_pointer() const override { return true; }
    void fields(engine::FieldList& f) const override;
    const engine::Operations* operations() const override;

    // Where the panel waits above the screen (anchored y, canvas units).
    static constexpr float kParked = 800;
};

}  // namespace game
