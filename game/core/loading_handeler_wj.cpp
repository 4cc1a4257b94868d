#include "game/core/loading_handeler_wj.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/pointer.h"
#include "engine/world.h"
#include "game/core/ad_calls.h"
#include "game/core/hidden_button_access.h"

namespace game {

namespace {
// How long the scene a loading screen opens lets presses pass by.
constexpr double kSettleSeconds = 0.5;
}  // namespace

void LoadingHandeler_WJ::on_enable() {
    Hide_Achievements_Button();
    request_hide_banner();
    if (!IsForCrossPromotion) {
        slider->fill_amount = 0;
        progress = 0;
        loadingButton = component<engine::Button>();
        loadingButton->interactable = false;
    }
    start_sequence(Preload());
}

engine::Sequence LoadingHandeler_WJ::Preload() {
    if (IsForCrossPromotion) co_return;

    engine::Scenes& scenes = world().scenes();
    if (sceneUnloking == SceneUnlocking::FromSceneIndex)
        sceneToLoad = scenes.load_async(sceneIndex);
    else
        sceneToLoad = scenes.load_async(sceneName);

    // The load reports at most 0.9 while held, so each step adds at most a hundredth.
    while (slider->fill_amount < 1) {
        // A target missing from the build, or a load another screen started in its place, never
        // finishes: close the screen so the child is not left in front of a bar that never fills
        // (the scene underneath stays usable).
        if (sceneToLoad->failed()) {
            engine::log_warning("loading screen '" + game_object().name + "': its scene cannot be loaded; closing it");
            game_object().set_active(false);
            co_return;
        }
        progress = sceneToLoad->progress() / 90;
        slider->fill_amount = std::min(1.0f, progress + slider->fill_amount);
        sliderText->text = std::to_string(static_cast<int>(slider->fill_amount * 100)) + "%";
        co_await engine::wait_realtime(0.022);
    }
    co_await engine::wait_realtime(3);

    loadingButton->interactable = true;
    loadingGameObject->set_active(false);
    TapToContinueGameObject->set_active(true);
    co_await engine::wait_realtime(10);

    CallToNextScene();
}

void LoadingHandeler_WJ::Continue() {
    // The banner this screen hid comes back first, also on a
    // cross-promotion panel, which has no load to release.
    if (banners_enabled()) request_show_banner();
    if (!sceneToLoad) return;
    // Releasing the held activation lets the loaded scene replace this one at the end of the frame.
    sceneToLoad->allow_activation = true;
    // A child's tap on "Tap to continue!" often bounces: the second touch, a moment later, would
    // land on whatever the next scene has under the finger (the order tile of the mode selection).
    world().pointer().hold_presses(kSettleSeconds);
}

void LoadingHandeler_WJ::LoadNextScene() { Continue(); }

void LoadingHandeler_WJ::CallToNextScene() { Continue(); }

const engine::Operations* LoadingHandeler_WJ::operations() const {
    static const engine::Operations ops = engine::operations_of<LoadingHandeler_WJ>({
        {"LoadNextScene", &LoadingHandeler_WJ::LoadNextScene},
        {"CallToNextScene", &LoadingHandeler_WJ::CallToNextScene},
    });
    return &ops;
}

void LoadingHandeler_WJ::fields(engine::FieldList& f) const {
    f.add("slider", slider)
        .add("sliderText", sliderText)
        .add("loadingGameObject", loadingGameObject)
        .add("TapToContinueGameObject", TapToContinueGameObject);
}

}  // namespace game
