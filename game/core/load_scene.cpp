/*
 * Loads a scene by its build position, so reordering the build list changes where LoadMe leads.
 */
#include "game/core/load_scene.h"

#include "engine/scenes.h"
#include "engine/world.h"

namespace game {

void LoadScene::LoadMe() { world().scenes().load(1); }

const engine::Operations* LoadScene::operations() const {
    static const engine::Operations ops = engine::operations_of<LoadScene>({{"LoadMe", &LoadScene::LoadMe}});
    return &ops;
}

}  // namespace game
