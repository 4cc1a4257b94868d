#pragma once

#include <memory>
#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/scenes.h"

namespace game {

enum class SceneUnlocking { FromSceneString = 0, FromSceneIndex = 1 };

// A loading screen with a progress bar. When it is shown it loads its target scene in the
// background, fills the bar, then offers "tap to continue" and goes on by itself 10 s later.
// Its waits are in real time, so a stopped game clock does not hold it up.
class LoadingHandeler_WJ : public engine::Component {
public:
    void fields(engine::FieldList& f) const override;
    // Loads nothing: the screen only serves as a cross-promotion panel.
    bool IsForCrossPromotion = false;
    SceneUnlocking sceneUnloking = SceneUnlocking::FromSceneIndex;
    int sceneIndex = 0;
    std::string sceneName;
    engine::Ref<engine::Image> slider;
    engine::Ref<engine::Text> sliderText;
    engine::Ref<engine::GameObject> loadingGameObject;
    engine::Ref<engine::GameObject> TapToContinueGameObject;
    engine::Ref<engine::Button> loadingButton;
    std::shared_ptr<engine::AsyncLoad> sceneToLoad;
    float progress = 0;

    void on_enable() override;

    // Continue into the loaded scene: the player's tap on the screen...
    void LoadNextScene();
    // ...or the screen's own timer.
    void CallToNextScene();

    const engine::Operations* operations() const override;

private:
    engine::Sequence Preload();
    void Continue();
};

}  // namespace game
