#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ref.h"

namespace game {

// The Next button of a kitchen scene whose next scene is set in the scene.
class Next_Btn_Pasta : public engine::Component {
public:
    std::string Scene_Name;
    // A loading screen or pop-up shown instead of loading straight away.
    engine::Ref<engine::GameObject> Panel;

    // Loads Scene_Name, then gives the ad layer its interstitial chance.
    void Next_Btn_Simple();
    // Shows Panel.
    void Next_Btn_For_Ads();
    // The topping scene's Next: the level-complete pop-up in free and book mode, the dish
    // carried on to the decoration in order mode (game/kitchens/toppings/next_btn_topping.cpp).
    void Next_Btn_Topping_Scene();
    // The serving scene's Next: one more order dish finished, then the judges' panel.
    void Next_Btn_Judges_Scene();

    const engine::Operations* operations() const override;
};

}  // namespace game
