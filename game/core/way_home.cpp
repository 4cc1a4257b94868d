/*
 * Builds and runs a scene's way out. add_way_home() creates a holder with the component and, if
 * the scene asks first, a dialog whose buttons call the component's methods; update() sends the
 * back key to the same methods. Whether the question is open is not stored apart: the dialog's own
 * active state tells it.
 */
#include "game/core/way_home.h"

#include "engine/scenes.h"
#include "engine/services.h"
#include "game/core/layers.h"
#include "game/core/scene_parts.h"
#include "game/core/sound_manager_own_kx.h"

namespace game {

void Way_Home::fields(engine::FieldList& f) const {
    // Without Ask no dialog is built, so the field is listed only when it is meant to be set.
    if (Ask) f.add("Leave_Dialog", Leave_Dialog);
}

void Way_Home::update() {
    // With Ask on, a press here opens the dialog or closes it again; leaving takes the Yes button.
    if (!world().input().take_back()) return;
    if (!Ask)
        Leave_Yes_Btn();
    else if (Leave_Dialog->active_self())
        Leave_No_Btn();
    else
        Open_Leave_Dialog();
}

void Way_Home::Open_Leave_Dialog() { Leave_Dialog->set_active(true); }

void Way_Home::Leave_Yes_Btn() {
    if (Leave_To.empty())
        world().services().quit();
    else
        world().scenes().load(Leave_To);
}

void Way_Home::Leave_No_Btn() { Leave_Dialog->set_active(false); }

const engine::Operations* Way_Home::operations() const {
    // Static, so the table is built once and the returned pointer stays valid.
    static const engine::Operations ops = engine::operations_of<Way_Home>({
        {"Open_Leave_Dialog", &Way_Home::Open_Leave_Dialog},
        {"Leave_Yes_Btn", &Way_Home::Leave_Yes_Btn},
        {"Leave_No_Btn", &Way_Home::Leave_No_Btn},
    });
    return &ops;
}

namespace {

using namespace scenes::common;

constexpr Vec2 kCard{800, 500};
// The home button sits in the top-left corner, clear of the bottom strip where a wrist rests.
constexpr Place kHome{{80, -75}, {120, 120}, {0, 1}};
constexpr Vec2 kButton{150, 150};
// The buttons mirror each other about the card's middle: centres 300 apart and 150 wide leave a
// gap of 150 between them.
constexpr float kButtonX = 150, kButtonY = -80, kLabelY = -185;

std::function<void()> click(Ref<Way_Home> way, void (Way_Home::*op)()) {
    return [way, op] {
        // The click sounds first, because the operation may leave the scene.
        cue().Click_s();
        (way.get().*op)();
    };
}

}  // namespace

void add_way_home(engine::World& world, engine::Ref<engine::GameObject> canvas, WayHomeDef def) {
    Ref<GameObject> holder = world.create("Way_Home");
    auto way = holder->add_component<Way_Home>();
    // Copied into a string, since def holds only a view and the component outlives this call.
    way->Leave_To = std::string(def.leave_to);
    way->Ask = def.ask;
    if (def.ask) {
        Ref<GameObject> top = scenes::common::canvas(world, "Leave_Dialog_Canvas", layers::Canvas_Leave_Dialog, holder);
        Popup popup = ui_popup(world, "Leave_Dialog", top, "panel_bg", kCard);
        ui_text(world, {.name = "Leave_Question",
                        .parent = popup.card,
                        .text = def.question,
                        .place = {{0, 150}, {700, 80}},
                        .size = 54,
                        .color = color::tomato});
        ui_text(
            world,
            {.name = "Leave_Hint", .parent = popup.card, .text = def.hint, .place = {{0, 75}, {700, 60}}, .size = 32});
        // The button that leaves shows where it goes: a house back to the menus, a door out of the game.
        const char* leave_picture = def.leave_to.empty() ? "btn_leave_door" : "btn_home";
        ui_button(world, "Leave_Yes_Btn", popup.card, leave_picture, {{-kButtonX, kButtonY}, kButton},
                  click(way, &Way_Home::Leave_Yes_Btn));
        ui_text(world, {.name = "Leave_Yes_Label",
                        .parent = popup.card,
                        .text = "Leave",
                        .place = {{-kButtonX, kLabelY}, {260, 60}},
                        .size = 38});
        // The back key is tied to the button that stays, not to the one that leaves.
        back_key_presses(popup, ui_button(world, "Leave_No_Btn", popup.card, "btn_stay", {{kButtonX, kButtonY}, kButton},
                  click(way, &Way_Home::Leave_No_Btn)));
        ui_text(world, {.name = "Leave_No_Label",
                        .parent = popup.card,
                        .text = "Stay",
                        .place = {{kButtonX, kLabelY}, {260, 60}},
                        .size = 38});
        // Goes together with Ask: update() uses the dialog without a check whenever Ask is true.
        way->Leave_Dialog = popup.root;
    }
    if (def.home_button)
        ui_button(world, "Home_Btn", canvas, "btn_home", kHome, click(way, &Way_Home::Open_Leave_Dialog));
}

}  // namespace game
