/*
 * Turns the part to Rotate_Z on a press, swaps the hint hand for the knife objects, and on release
 * puts back the position saved in GameManager at the press. No drag code here sets a position, so
 * ActionMoveEvent depends on the part having been moved by something else.
 */
#include "game/kitchens/cutting/tomato_rotate_swipe.h"

#include "engine/tween.h"
#include "game/core/game_manager.h"

namespace game {

void Tomato_Rotate_Swipe::fields(engine::FieldList& f) const {
    f.add("Swipe_s", Swipe_s).add("Hand", Hand).add("Knife_Indication", Knife_Indication).add("Knife_Main", Knife_Main);
}

void Tomato_Rotate_Swipe::on_pointer_down() {
    Take_Offset();
    ActionDownEvent.invoke();
    GameManager::Instance().is_old_position = transform().position();
    Out_Of_Reach();
    engine::tween_local_rotate(game_object(), {0, 0, Rotate_Z}, 0);
    Hand->set_active(false);
    Swipe_s->play();
    Knife_Indication->set_active(true);
    Knife_Main->set_active(true);
}

void Tomato_Rotate_Swipe::on_pointer_drag() { start_sequence(Drag_Frame()); }

void Tomato_Rotate_Swipe::on_pointer_up() {
    ActionUpEvent.invoke();
    transform().set_position(GameManager::Instance().is_old_position);
}

// Unlike Swipe_Frame, a frame without movement ends here with no event.
engine::Sequence Tomato_Rotate_Swipe::Drag_Frame() {
    if (!Moved_Since_Last()) co_return;
    co_await engine::wait(0.01);

    ActionMoveEvent.invoke();
}

}  // namespace game
