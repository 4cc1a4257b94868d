#pragma once

#include "engine/object.h"

namespace game {

// The home buttons of the kitchen and selection screens.
class Home_Btn : public engine::Component {
public:
    // Back to the mode selection.
    void Home_Btn_Selection();
    // Back to the main menu, with an interstitial chance on the way.
    void Home_Btn_Main();

    const engine::Operations* operations() const override;
};

}  // namespace game
