#pragma once

#include <string>

#include "engine/object.h"

namespace game {

// Loads the scene set in the scene (the coin pop-ups' next buttons).
class LoadSceneCoin : public engine::Component {
public:
    std::string SceneName;

    void LoadNextScene();
    // The same as LoadNextScene, under the name some buttons are bound to.
    void LoadMomDress();

    const engine::Operations* operations() const override;
};

}  // namespace game
