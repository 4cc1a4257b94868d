#pragma once

#include <string>

#include "engine/object.h"

namespace game {

// The Next button of a mini-game: loads the scene set in the scene.
class Next_Btn_Mini_Game : public engine::Component {
public:
    std::string Scene_Name;

    void Next_Mini_game();

    const engine::Operations* operations() const override;
};

}  // namespace game
