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

    const engine::Operations* operations() const override;
};

}  // namespace game
