#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/sequence.h"
#include "game/ads/ads_service.h"

namespace game {

// The house network: the game's own ad network, bundled with it. Its promotions show the
// game's own content (the shelf game, the recipe book, a pasta shape) in its own art, so a
// child never sees what someone outside chose. It works offline: a promotion is ready a frame
// after it is asked for, with or without a network. Everything runs on real time, so a stopped game clock cannot trap a
// child under a full-screen card.
//
// The unit ids it knows are the names of its promotion sets (kUnits); any other id fails to
// load, which is how a list of ids moves on to its next one.
class HouseAds : public engine::Component, public AdsService {
public:
    static constexpr double kInterstitialCloseAfter = 2.0;
    static constexpr double kAppOpenCloseAfter = 1.0;
    static constexpr double kRewardedSeconds = 8.0;
    // After a video that paid, "Well done!" stays this long before the card closes itself.
    static constexpr double kRewardedDoneSeconds = 1.5;
    static constexpr std::array<const char*, 5> kUnits{"house-banner", "house-interstitial", "house-rewarded",
                                                       "house-app-open", "house-big-banner"};

    // The full-screen interstitial card, its close button, and what it promotes.
    engine::Ref<engine::GameObject> Interstitial;
    engine::Ref<engine::GameObject> Interstitial_Close;
    engine::Ref<engine::Text> Interstitial_Title;
    engine::Ref<engine::Image> Interstitial_Picture;
    // The rewarded clip: the chef's pasta trick, the progress bar, the close button and the
    // "Well done!" at the end.
    engine::Ref<engine::GameObject> Rewarded;
    engine::Ref<engine::GameObject> Rewarded_Close;
    engine::Ref<engine::Image> Rewarded_Bar;
    engine::Ref<engine::GameObject> Rewarded_Done;
    // The welcome card of a return to the game.
    engine::Ref<engine::GameObject> AppOpen;
    engine::Ref<engine::GameObject> AppOpen_Close;
    // The strip along the bottom, and the large box.
    engine::Ref<engine::GameObject> Banner;
    engine::Ref<engine::Text> Banner_Text;
    engine::Ref<engine::GameObject> Big_Banner;

    void fields(engine::FieldList& f) const override;
    void update() override;

    // --- AdsService ---
    void initialise(bool child_directed) override;
    void load(AdKind kind, const std::string& unit_id) override;
    bool is_loaded(AdKind kind) const override;
    void show(AdKind kind) override;
    void hide(AdKind kind) override;
    void destroy(AdKind kind) override;
    bool is_showing(AdKind kind) const override;
    // Our own art, on the device.
    bool needs_network() const override { return false; }

    // The close buttons.
    void Close_Interstitial();
    void Close_Rewarded();
    void Close_AppOpen();
    // A tap on the banner: a promotion of a game of ours opens that game.
    void Open_Banner();

    const engine::Operations* operations() const override;

    // The promotions, in turn.
    struct Promotion {
        const char* title;
        const char* picture;
        const char* banner;
        // The scene the banner opens when tapped; empty: it opens nothing.
        std::string_view scene = {};
    };
    static const std::array<Promotion, 4>& promotions();

private:
    engine::Sequence Show_Close_Button(engine::Ref<engine::GameObject> button, double after);
    engine::Sequence Play_Rewarded();
    void later(std::function<void()> event);
    std::string banner_scene_;
    void close_full_screen(AdKind kind, engine::Ref<engine::GameObject> card);
    std::size_t index(AdKind kind) const { return static_cast<std::size_t>(kind); }

    std::array<bool, 5> loaded_{};
    std::array<bool, 5> showing_{};
    std::deque<std::function<void()>> pending_;
    std::size_t next_promotion_ = 0;
    bool rewarded_finished_ = false;
    // Counts the videos shown, so a clip's delayed close knows whether it is still its own.
    std::uint64_t rewarded_shown_ = 0;
    engine::SequenceHandle clip_;
};

}  // namespace game
