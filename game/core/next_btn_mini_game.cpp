/*
 * Loads the scene named in the component when its handler runs, and publishes that handler by name
 * in a table built once.
 */
#include "game/core/next_btn_mini_game.h"

#include "engine/scenes.h"
#include "engine/world.h"

namespace game {

void Next_Btn_Mini_Game::Next_Mini_game() { world().scenes().load(Scene_Name); }

const engine::Operations* Next_Btn_Mini_Game::operations() const {
    static const engine::Operations ops = engine::operations_of<Next_Btn_Mini_Game>({
        {"Next_Mini_game", &Next_Btn_Mini_Game::Next_Mini_game},
    });
    return &ops;
}

}  // namespace game
