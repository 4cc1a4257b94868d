/*
 * Loads whatever scene SceneName holds at the moment of the press, through either of two operation
 * names that end in the same call.
 */
#include "game/core/load_scene_coin.h"

#include "engine/scenes.h"
#include "engine/world.h"

namespace game {

void LoadSceneCoin::LoadNextScene() { world().scenes().load(SceneName); }

void LoadSceneCoin::LoadMomDress() { LoadNextScene(); }

const engine::Operations* LoadSceneCoin::operations() const {
    static const engine::Operations ops = engine::operations_of<LoadSceneCoin>({
        {"LoadNextScene", &LoadSceneCoin::LoadNextScene},
        {"LoadMomDress", &LoadSceneCoin::LoadMomDress},
    });
    return &ops;
}

}  // namespace game
