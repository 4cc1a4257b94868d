/*
 * Picks the voice line that closes a pour; with neither prompt nor controller it stays silent.
 */
#include "game/kitchens/ingredients/bottle_coll.h"

namespace game {

void Bottle_Coll::Poured() {
    if (Next_Prompt) {
        Next_Prompt->play();
        return;
    }
    if (auto controller = pour_controller(Controller, game_object())) controller->add_egg_voice()->play();
}

}  // namespace game
