/*
 * Serves ads from a fixed list of the game's own promotions and reports each step to the callbacks
 * in `events`. A kind has to be loaded before show() accepts it, and closing a full-screen card
 * clears its loaded flag, so the next showing needs a new load. The flags are arrays indexed by
 * the AdKind value. Answers are queued and run by update(), so callers hear them after their own
 * call has returned; the reward is the exception and is reported straight from the running clip.
 */
#include "game/ads/house_ads.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/world.h"
#include "game/core/game_manager.h"
#include "game/core/scene_names.h"

namespace game {

// The switch has no default, so compilers can warn when a new kind lacks a name; the last return
// covers a value outside the enum.
const char* ad_kind_name(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return "banner";
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Rewarded:
            return "rewarded video";
        case AdKind::AppOpen:
            return "app-open ad";
        case AdKind::BigBanner:
            return "large banner";
    }
    return "ad";
}

// Only the shelf entry names a scene, so a tap on the banner of any other entry stops at the first
// check in Open_Banner.
const std::array<HouseAds::Promotion, 4>& HouseAds::promotions() {
    static const std::array<Promotion, 4> list{{
        {"Stock the shelf in the shop game!", "shelf_board", "Play the shelf game!", scene::Mini_Game_Place_Items},
        {"Cook every recipe in the book!", "recipe_1", "Try the recipe book!"},
        {"Turn the noodle machine!", "noodle_machine", "Make noodles with the machine!"},
        {"Cut pasta bows with the molds!", "pasta_shape_1", "New shape: pasta bows!"},
    }};
    return list;
}

void HouseAds::later(std::function<void()> event) { pending_.push_back(std::move(event)); }

void HouseAds::update() {
    // Answers asked for during this frame's events wait for the next frame.
    std::deque<std::function<void()>> due;
    // Swapping first keeps the loop valid, since an event may call load() and so push to pending_,
    // which would invalidate the deque's iterators. It also keeps a failed load that is asked for
    // again at once from looping within one frame.
    due.swap(pending_);
    for (auto& event : due)
        if (event) event();
}

// `child_directed` changes only the log line, as the promotions are the same either way. The
// callback is checked when the queued event runs, so it may be set after this call.
void HouseAds::initialise(bool child_directed) {
    engine::log_line(std::string("house ads: ready, ") + (child_directed ? "requests meant for children" : "general"));
    later([this] {
        if (events.initialised) events.initialised();
    });
}

void HouseAds::load(AdKind kind, const std::string& unit_id) {
    // The id has to be the one for this very kind: "house-banner" asked for as an interstitial
    // fails. The order of kUnits must follow the AdKind values.
    const std::string unit = kUnits[index(kind)];
    if (unit_id != unit) {
        engine::log_line(std::string("house ads: no ") + ad_kind_name(kind) + " promotion '" + unit_id + "'");
        later([this, kind, unit_id] {
            if (events.failed_to_load) events.failed_to_load(kind, "no house promotion '" + unit_id + "'");
        });
        return;
    }
    // The loaded flag turns true together with the event, so is_loaded() still says no right after
    // this call.
    later([this, kind] {
        loaded_[index(kind)] = true;
        if (events.loaded) events.loaded(kind);
    });
}

bool HouseAds::is_loaded(AdKind kind) const { return loaded_[index(kind)]; }

bool HouseAds::is_showing(AdKind kind) const { return showing_[index(kind)]; }

void HouseAds::show(AdKind kind) {
    if (!loaded_[index(kind)] || showing_[index(kind)]) return;
    // Every accepted showing moves the counter on, even of kinds that take no text from the list.
    // A banner, a rewarded video and an interstitial in a row use entries 0, 1 and 2, so the
    // interstitial shows the noodle machine.
    const Promotion& promo = promotions()[next_promotion_++ % promotions().size()];
    showing_[index(kind)] = true;
    switch (kind) {
        case AdKind::Banner:
            Banner_Text->text = promo.banner;
            // Kept for the tap, because the counter may have moved on to other promotions while
            // this banner is up.
            banner_scene_ = std::string(promo.scene);
            Banner->set_active(true);
            break;
        case AdKind::BigBanner:
            Big_Banner->set_active(true);
            break;
        case AdKind::Interstitial:
            Interstitial_Title->text = promo.title;
            Interstitial_Picture->sprite = promo.picture;
            // The button is still active from the last showing, so it is hidden before the card
            // appears; otherwise the card could be closed without the wait.
            Interstitial_Close->set_active(false);
            Interstitial->set_active(true);
            start_sequence(Show_Close_Button(Interstitial_Close, kInterstitialCloseAfter));
            break;
        case AdKind::AppOpen:
            AppOpen_Close->set_active(false);
            AppOpen->set_active(true);
            start_sequence(Show_Close_Button(AppOpen_Close, kAppOpenCloseAfter));
            break;
        case AdKind::Rewarded:
            // All of the last video's state is reset before the card appears. The count has to
            // rise before the clip starts, because the clip copies it to recognise its own
            // showing.
            rewarded_finished_ = false;
            ++rewarded_shown_;
            Rewarded_Bar->fill_amount = 0;
            Rewarded_Done->set_active(false);
            // Unlike the other cards, this one can be closed from the start, at the price of the
            // reward.
            Rewarded_Close->set_active(true);
            Rewarded->set_active(true);
            clip_ = start_sequence(Play_Rewarded());
            break;
    }
    engine::log_line(std::string("house ads: showing the ") + ad_kind_name(kind) +
                     (kind == AdKind::Rewarded ? "" : std::string(" '") + promo.banner + "'"));
    // The two banners do not cover the game, so they report no opening, just as hide() reports no
    // closing.
    if (kind != AdKind::Banner && kind != AdKind::BigBanner)
        later([this, kind] {
            if (events.opened) events.opened(kind);
        });
}

// The loaded flag is left alone, so a hidden banner can be shown again without another load;
// destroy() clears it as well.
void HouseAds::hide(AdKind kind) {
    showing_[index(kind)] = false;
    if (kind == AdKind::Banner) Banner->set_active(false);
    if (kind == AdKind::BigBanner) Big_Banner->set_active(false);
}

void HouseAds::destroy(AdKind kind) {
    hide(kind);
    loaded_[index(kind)] = false;
}

// The button reference is taken by value because the sequence outlives the call that started it.
engine::Sequence HouseAds::Show_Close_Button(engine::Ref<engine::GameObject> button, double after) {
    co_await engine::wait_realtime(after);
    button->set_active(true);
}

engine::Sequence HouseAds::Play_Rewarded() {
    // The chef's trick plays while the bar fills; the reward is earned only at its very end.
    const std::uint64_t video = rewarded_shown_;
    // Sums real frame times: after 2 of the 8 seconds the bar stands at 0.25. The last frame may
    // overshoot, so the fill is capped at 1.
    double shown = 0;
    while (shown < kRewardedSeconds) {
        co_await engine::next_frame();
        shown += world().unscaled_delta_time();
        Rewarded_Bar->fill_amount = static_cast<float>(std::min(1.0, shown / kRewardedSeconds));
    }
    // Set before the event, so that a close from inside the callback counts as a finished video
    // and does not stop the sequence that is running.
    rewarded_finished_ = true;
    engine::log_line("house ads: the rewarded video was watched to its end");
    // Called directly while the closing is queued, so the reward is reported before `closed`.
    if (events.rewarded) events.rewarded();
    Rewarded_Done->set_active(true);
    co_await engine::wait_realtime(kRewardedDoneSeconds);
    // The child may have closed "Well done!" and started the next video meanwhile: that one
    // is not this clip's to close.
    if (video == rewarded_shown_) Close_Rewarded();
}

// The guard lets a closing count once: a second tap, or the clip's delayed close after the child
// has already closed the card, sends no second event.
void HouseAds::close_full_screen(AdKind kind, engine::Ref<engine::GameObject> card) {
    if (!showing_[index(kind)]) return;
    showing_[index(kind)] = false;
    loaded_[index(kind)] = false;
    card->set_active(false);
    later([this, kind] {
        if (events.closed) events.closed(kind);
    });
}

void HouseAds::Close_Interstitial() {
    // The button is there only once its wait is over; a tap before that cannot reach it.
    engine::log_line("house ads: the interstitial was closed");
    close_full_screen(AdKind::Interstitial, Interstitial);
}

void HouseAds::Open_Banner() {
    if (banner_scene_.empty() || !Banner->active_self()) return;
    engine::log_line("house ads: the banner opens " + banner_scene_);
    // Set before the load, so the flag is already there when the shelf scene starts.
    if (banner_scene_ == scene::Mini_Game_Place_Items) GameManager::Instance().Shelf_Played_Alone = true;
    world().scenes().load(banner_scene_);
}

void HouseAds::Close_AppOpen() {
    engine::log_line("house ads: the app-open ad was closed");
    close_full_screen(AdKind::AppOpen, AppOpen);
}

void HouseAds::Close_Rewarded() {
    if (!showing_[index(AdKind::Rewarded)]) return;
    if (!rewarded_finished_) {
        // Without this the hidden clip would run on to its end and still pay the reward.
        stop_sequence(clip_);
        engine::log_line("house ads: the rewarded video was closed early; nothing is earned");
    } else {
        engine::log_line("house ads: the rewarded video was closed");
    }
    close_full_screen(AdKind::Rewarded, Rewarded);
}

const engine::Operations* HouseAds::operations() const {
    static const engine::Operations ops = engine::operations_of<HouseAds>({
        {"Close_Interstitial", &HouseAds::Close_Interstitial},
        {"Close_Rewarded", &HouseAds::Close_Rewarded},
        {"Close_AppOpen", &HouseAds::Close_AppOpen},
        {"Open_Banner", &HouseAds::Open_Banner},
    });
    return &ops;
}

// Lists the scene references only; running state such as the flags and the queue stays out.
void HouseAds::fields(engine::FieldList& f) const {
    f.add("Interstitial", Interstitial)
        .add("Interstitial_Close", Interstitial_Close)
        .add("Interstitial_Title", Interstitial_Title)
        .add("Interstitial_Picture", Interstitial_Picture)
        .add("Rewarded", Rewarded)
        .add("Rewarded_Close", Rewarded_Close)
        .add("Rewarded_Bar", Rewarded_Bar)
        .add("Rewarded_Done", Rewarded_Done)
        .add("AppOpen", AppOpen)
        .add("AppOpen_Close", AppOpen_Close)
        .add("Banner", Banner)
        .add("Banner_Text", Banner_Text)
        .add("Big_Banner", Big_Banner);
}

}  // namespace game
