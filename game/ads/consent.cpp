/*
 * Settles the privacy panel, the rating prompt and the cross promotion cards from stored
 * preferences, the ad layer and flags kept for one run. The stored policy answer decides whether
 * the panel shows, and the accept callbacks run both on a fresh yes and on each later awake that
 * finds it. Prompt and promotion hold back for each other, finding one another through their
 * instance slots or the layer. Link settings come from the layer while it exists, else from the
 * settings.
 */
#include "game/ads/consent.h"

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/ads/ad_layer.h"
#include "game/core/game_manager.h"
#include "game/core/pref_keys.h"
#include "game/core/settings.h"
#include "game/ads/splash_obj.h"
#include "game/core/parent_settings.h"
#include "game/core/parental_gate.h"

namespace game {

namespace {

// Runs the callbacks in list order, skipping empty ones, since calling an empty std::function
// throws. The list is walked by reference, so a callback must not add to it or remove from it.
void run_all(const std::vector<std::function<void()>>& callbacks) {
    for (const auto& fn : callbacks)
        if (fn) fn();
}

// The layer's link settings when it is there, the settings file's otherwise.
std::string link_setting(std::string AssignAdIds_WJ::*member, const std::string& fallback) {
    // The fallback stands in for a missing layer only; a layer whose link is empty still returns
    // that empty link.
    auto* layer = AssignAdIds_WJ::instance.try_get();
    return layer ? layer->*member : fallback;
}

}  // namespace

// --- consent ---

void PrivacyPanel_WJ::awake() {
    // Before any start of the scene: the menu's app-open request reads the flag.
    yesFlag = true;
    // Only 1 counts as accepted, while start() takes any non-zero value as an answer: a stored 2
    // would hide the panel and leave accepted_ false.
    accepted_ = world().prefs().get_int(pref::PrivacyPolicy) == 1;
    SplashObj::AppOpenAD_splash = accepted_;
    if (!accepted_) return;
    world().prefs().set_int(pref::AppOpenAd, 1);
    run_all(OnAcceptPolicy);
}

void PrivacyPanel_WJ::start() {
    // The panel's own script may hide it first; this only settles what it shows: it stays up
    // until a grown-up answers it (yes or no) or it is closed in this start.
    bool answered = world().prefs().get_int(pref::PrivacyPolicy) != 0 || GameManager::Instance().menu_open;
    PPPanel->set_active(!answered);
}

// The callbacks run before the answer is stored, so one that reads the preference still finds the
// old value.
void PrivacyPanel_WJ::AcceptOurPrivacyPolicy() {
    run_all(OnAcceptPolicy);
    world().prefs().set_int(pref::PrivacyPolicy, 1);
    set_active(PPPanel, false);
}

void PrivacyPanel_WJ::VisitWebsite() {
    open_link_for_parent("privacypolicy", link_setting(&AssignAdIds_WJ::privacypolicy, settings().privacypolicy));
}

void PrivacyPanel_WJ::fields(engine::FieldList& f) const { f.add("PPPanel", PPPanel); }

// --- the rating prompt ---

engine::Slot<bool> PopupHandler_WJ::counted_this_run{false};
engine::Slot<engine::Ref<PopupHandler_WJ>> PopupHandler_WJ::instance;

// Needs both the flag and a visible object, so a prompt under a hidden parent does not count as
// up.
bool PopupHandler_WJ::prompt_up() {
    auto* handler = instance.try_get();
    return handler && handler->showingRatePopup && handler->rateUsPopUp && handler->rateUsPopUp->active_in_hierarchy();
}

void PopupHandler_WJ::start() {
    instance = ref<PopupHandler_WJ>();
    showingRatePopup = false;
    rateUsPopUp->set_active(false);
    // One start of the game counts once, however often the child comes back to the menu.
    if (counted_this_run) return;
    // A prompt whose star leads nowhere is not asked, and no start is counted for it.
    if (link_setting(&AssignAdIds_WJ::rates_us, rating_page(settings())).empty()) {
        engine::log_line("ads: rating prompt: no store page is set; not asked");
        return;
    }
    if (!rating_prompt_on()) return;
    auto* promo = ShowCrossPromotion_WJ::instance.try_get();
    // Leaves before the run is marked as counted, so a later visit to the menu can still count it
    // and ask.
    if (promo && promo->promo && promo->promo->active_in_hierarchy()) return;
    counted_this_run = true;
    engine::Prefs& prefs = world().prefs();
    if (prefs.get_int(pref::AppRate) == 1) return;
    ratePopupCount = prefs.get_int(pref::ratePopupCount, 1);
    // The count starts at 1 and grows by one per counted run: the first reads 1 and stores 2, the
    // third reads 3 and shows the prompt, and the next showing is at 6.
    if (ratePopupCount % 3 == 0) {
        rateUsPopUp->set_active(true);
        showingRatePopup = true;
    }
    prefs.set_int(pref::ratePopupCount, ratePopupCount + 1);
}

void PopupHandler_WJ::RateUs() {
    std::string url = link_setting(&AssignAdIds_WJ::rates_us, rating_page(settings()));
    showingRatePopup = false;
    rateUsPopUp->set_active(false);
    if (url.empty()) return;
    // The callback holds its own copy of the link and does not capture this, so it needs neither
    // the method's locals nor the handler. AppRate is written only there, and once it is 1 start()
    // stops counting and asking.
    ask_parent("the rating page", [url] {
        open_settings_link("rates_us", url);
        engine::world().prefs().set_int(pref::AppRate, 1);
    });
}

void PopupHandler_WJ::Close() {
    showingRatePopup = false;
    rateUsPopUp->set_active(false);
}

const engine::Operations* PopupHandler_WJ::operations() const {
    // Built on the first call and shared by every handler; being static, it outlives the returned
    // pointer's use.
    static const engine::Operations ops = engine::operations_of<PopupHandler_WJ>({
        {"RateUs", &PopupHandler_WJ::RateUs},
        {"Close", &PopupHandler_WJ::Close},
    });
    return &ops;
}

void PopupHandler_WJ::fields(engine::FieldList& f) const { f.add("rateUsPopUp", rateUsPopUp); }

// --- the promotion widgets ---

engine::Slot<engine::Ref<ShowCrossPromotion_WJ>> ShowCrossPromotion_WJ::instance;

// The instance is set here rather than in start() so that the rating prompt's start() can find the
// promotion.
void ShowCrossPromotion_WJ::awake() {
    instance = ref<ShowCrossPromotion_WJ>();
    set_active(promo, false);
}

engine::Slot<bool> ShowCrossPromotion_WJ::shown_this_run{false};

void ShowCrossPromotion_WJ::start() {
    auto* layer = AssignAdIds_WJ::instance.try_get();
    // A start turned away here leaves shown_this_run false, so a later one in the same run may
    // still show the card.
    if (!showOnStart || shown_this_run || !layer || !layer->full_screen_allowed() || layer->a_card_is_up()) return;
    shown_this_run = true;
    ShowCrossPromo();
}

void ShowCrossPromotion_WJ::ShowCrossPromo() { promo->set_active(true); }

void ShowCrossPromotion_WJ::HideCrossPromo() { promo->set_active(false); }

void ShowCrossPromotion_WJ::fields(engine::FieldList& f) const { f.add("promo", promo); }

void MoreGamesForCrossPromo_WJ::on_enable() {
    // Cycle() indexes the list at once and takes a remainder by its size, so it must never start
    // on an empty one.
    if (moreImages.empty()) {
        engine::log_error("More images has no texture in MoreGamesForCrossPromo_WJ");
        if (auto* parent = game_object().transform().parent()) parent->set_active(false);
        return;
    }
    start_sequence(Cycle());
}

engine::Sequence MoreGamesForCrossPromo_WJ::Cycle() {
    // Wraps round without end: three images give 0, 1, 2, 0, each held for one second of real
    // time.
    for (std::size_t i = 0;; i = (i + 1) % moreImages.size()) {
        rawImage->sprite = moreImages[i];
        co_await engine::wait_realtime(1);
    }
}

// Disabling this widget alone also hides its parent, so the parent must be made active again
// before the images can return.
void MoreGamesForCrossPromo_WJ::on_disable() {
    if (auto* parent = game_object().transform().parent()) parent->set_active(false);
}

void MoreGamesForCrossPromo_WJ::MoreGames() {
    open_link_for_parent("moreGames", link_setting(&AssignAdIds_WJ::moreGames, settings().moreGames));
}

void MoreGamesForCrossPromo_WJ::fields(engine::FieldList& f) const { f.add("rawImage", rawImage); }

}  // namespace game
