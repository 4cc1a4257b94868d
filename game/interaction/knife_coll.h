#pragma once

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "game/interaction/step_controller_link.h"

namespace game {

// The knife picture of one cut task: it counts the marks of its bar that the knife passes. Only
// the next mark can be touched, so the marks go in order and going back over them does nothing;
// the seventh mark finishes the cut (the vegetable takes its next picture and the next task
// comes). The knife (Drag_Main_Knife, Drag_Main_Knife_Onion) empties the bar when it is let go,
// so a cut is one unbroken stroke. The task is the game state's loading_task, the marks of the
// current stroke its loading_count.
class Knife_Coll_Core : public engine::Component {
public:
    static constexpr int kMarks = 7;

    // This task's bar, and its marks in stroke order: each has a sprite (hidden until the knife
    // passes it) and a box collider (only the first is on at the start).
    engine::Ref<engine::GameObject> Current_Loading_Bar;
    std::vector<engine::Ref<engine::GameObject>> Loading_Bar_Piece;
    // The name this knife picture must have.
    std::string Game_Object;
    // The vegetable's picture before and after this cut.
    engine::Ref<engine::GameObject> Current_Item, Next_Item;
    // This task's knife picture and the next task's (none after the last cut).
    engine::Ref<engine::GameObject> Current_knife, Next_knife;
    // The next task's bar; none: no more bars.
    engine::Ref<engine::GameObject> Next_Bar;
    engine::Ref<engine::AudioSource> Cut_s;

    void on_trigger_enter(engine::GameObject& other) override;
    void fields(engine::FieldList& f) const override;

protected:
    // What comes after a finished cut, 0.1 s later; loading_task already counts the next task.
    virtual engine::Sequence After_Cut() = 0;
    // Shows Next_Bar, if there is one.
    void Show_Next_Bar();

private:
    // Mark n of the bar, counting from 1; empty, with a line in the log, when the bar has no such mark.
    engine::Ref<engine::GameObject> Mark(int n) const;
    void Cut_Done();
    engine::Sequence Next_Task();
};

// The knife that cuts the penne tubes of shape 5: five bars, and the scene's Next button comes
// after the second cut.
class Knife_Coll_1 : public Knife_Coll_Core {
public:
    // The shaping scene's controller; found in the scene when not wired.
    engine::Ref<Shape_Knife_Step_Controller> Controller;

protected:
    engine::Sequence After_Cut() override;
};

}  // namespace game
