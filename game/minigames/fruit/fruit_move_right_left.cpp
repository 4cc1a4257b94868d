/*
 * Starts the sway each time the object is enabled; only the first move is awaited, as nothing
 * follows the second.
 */
#include "game/minigames/fruit/fruit_move_right_left.h"

#include "engine/tween.h"

namespace game {

void Fruit_Move_Right_Left::on_enable() { start_sequence(Sway()); }

engine::Sequence Fruit_Move_Right_Left::Sway() {
    co_await tween_local_move_x(game_object(), X_Left_Pose, Time);
    co_await engine::wait(1);

    tween_local_move_x(game_object(), X_Right_Pose, Time);
}

}  // namespace game
