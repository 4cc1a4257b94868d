#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/sequence.h"

namespace game {

// The loading screen's native-ad space: the house network has none, so it hides itself.
class LoadScreenWithNativeAd_WJ : public engine::Component {
public:
    void start() override { game_object().set_active(false); }
};

// The share button: behind the parental gate, a picture of the screen goes into the user's
// pictures folder as YYYYMD_HMS.png (plain numbers), and a toast says where.
class ShareScreenScript_WJ : public engine::Component {
public:
    void ShareScreenShot();
    // The file name for a calendar time, local time of the device.
    static std::string picture_name(std::int64_t unix_seconds);
    const engine::Operations* operations() const override;
};

// The short messages of the desktop (where a picture was saved, no video available) on a strip
// over every scene, for a few seconds each.
class ToastView : public engine::Component {
public:
    static constexpr double kSeconds = 3.5;

    engine::Ref<engine::GameObject> Toast;
    engine::Ref<engine::Text> Toast_Text;

    void fields(engine::FieldList& f) const override;
    void start() override;
    void on_destroy() override;
    void Show(const std::string& message);

private:
    engine::Sequence Hide_Later();
    engine::SequenceHandle hiding_;
    bool registered_ = false;
};

enum class AnalyticsEventType { RewardedAd = 0 };

// Sends "RewardedAd" with SceneName = ReasonForCallingAd each time its button is pressed.
class SendAnalyticsDetails : public engine::Component {
public:
    AnalyticsEventType eventType = AnalyticsEventType::RewardedAd;
    std::string SceneName;
    std::string ReasonForCallingAd;

    void start() override;
};

// Switches the debug log on or off for the scene.
class DisableLogs : public engine::Component {
public:
    bool ShowLogs = true;
    void start() override;
};

// The developer's panel of ad calls (the --ad-test-panel option only).
class TestAdCalls : public engine::Component {
public:
    engine::Ref<engine::Text> RewardedText;

    void fields(engine::FieldList& f) const override;
    void ShowBanner();
    void HideBanner();
    void Interstitial(int placement);
    void CrossPromotion();
    void ShareImage();
    void AddScore();
};

}  // namespace game
