#pragma once

#include <string>
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "game/core/scene_names.h"

namespace game {

// How a scene lets the child leave.
struct WayHomeDef {
    // A home button in a corner of the canvas (every kitchen has one); it opens the leave dialog.
    bool home_button = true;
    // Where Yes goes; empty: Yes quits the game.
    std::string_view leave_to = scene::Mode_Selection;
    // Ask first (the leave dialog); without it the back key leaves at once.
    bool ask = true;
    // The dialog's words, which promise only what the game keeps.
    std::string question = "Leave the kitchen?";
    std::string hint = "This dish will not be kept.";
};

// The way out of a scene: the device back key (and the home button) opens the leave dialog,
// whose house button leaves and whose pot button stays; the back key again stays too.
class Way_Home : public engine::Component {
public:
    engine::Ref<engine::GameObject> Leave_Dialog;
    std::string Leave_To;
    bool Ask = true;

    void fields(engine::FieldList& f) const override;
    void update() override;

    void Open_Leave_Dialog();
    void Leave_Yes_Btn();
    void Leave_No_Btn();

    const engine::Operations* operations() const override;
};

// Gives a scene its way out: the device back key opens the leave dialog (from a kitchen its
// Yes goes to the mode selection) and, when asked, a home button sits on the canvas.
void add_way_home(engine::World& world, engine::Ref<engine::GameObject> canvas, WayHomeDef def = {});

}  // namespace game
