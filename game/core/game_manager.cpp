#include "game/core/game_manager.h"

namespace game {

GameManager& GameManager::Instance() {
    // Made on first use and never destroyed, so a script running during shutdown still finds it.
    static auto* instance = new engine::Slot<GameManager>();
    return *instance;
}

}  // namespace game
