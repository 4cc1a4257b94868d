#pragma once

#include "engine/object.h"

namespace game {

// Loads the scene at build position 1 (the main menu).
class LoadScene : public engine::Component {
public:
    void LoadMe();

    const engine::Operations* operations() const override;
};

}  // namespace game
