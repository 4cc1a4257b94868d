/*
 * Answers button presses and scene starts with small jobs around the ads: saving a screen picture,
 * showing short messages, reporting an ad press, switching the log and trying out ad calls. The
 * components work apart from each other and meet in the world's services. Messages given to
 * show_toast are drawn by ToastView, which registers its callback at start and clears it when
 * destroyed. Both picture jobs run only from the callback handed to the parental gate.
 */
#include "game/ads/extras.h"

#include <ctime>

#include "engine/animation.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/ads/ad_layer.h"
#include "game/ads/consent.h"
#include "game/core/pref_keys.h"
#include "game/core/parental_gate.h"

namespace game {

// tm_year counts from 1900 and tm_mon from 0, hence the two additions. Nothing is padded with
// zeros: tm_year 124, tm_mon 2, tm_mday 5 at 9:07:02 gives "202435_972".
std::string ShareScreenScript_WJ::picture_name(std::int64_t unix_seconds) {
    std::time_t t = static_cast<std::time_t>(unix_seconds);
    std::tm local{};
    localtime_r(&t, &local);
    return std::to_string(local.tm_year + 1900) + std::to_string(local.tm_mon + 1) + std::to_string(local.tm_mday) +
           "_" + std::to_string(local.tm_hour) + std::to_string(local.tm_min) + std::to_string(local.tm_sec);
}

// The callback captures nothing and fetches the world again, so it does not depend on this
// component still existing when the grown-up answers.
void ShareScreenScript_WJ::ShareScreenShot() {
    ask_parent("sharing a picture", [] {
        engine::Services& services = engine::world().services();
        std::string folder = services.pictures_dir();
        std::string path = folder + picture_name(services.now_unix_seconds()) + ".png";
        // An empty folder ends the condition first, so capture_screen is not called with a bare
        // file name.
        if (folder.empty() || !services.capture_screen(path)) {
            services.show_toast("The picture could not be saved");
            return;
        }
        services.show_toast("Picture saved in " + path);
    });
}

const engine::Operations* ShareScreenScript_WJ::operations() const {
    static const engine::Operations ops =
        engine::operations_of<ShareScreenScript_WJ>({{"ShareScreenShot", &ShareScreenScript_WJ::ShareScreenShot}});
    return &ops;
}

void ToastView::start() {
    Toast->set_active(false);
    // Only the kept layer's view: the copy of a second splash goes at once.
    if (AssignAdIds_WJ::instance.raw() != &game_object().component<AssignAdIds_WJ>().get()) return;
    // The services keep the callback, so it holds a checked reference instead of `this`.
    engine::Ref<ToastView> self = ref<ToastView>();
    registered_ = true;
    world().services().set_toast_view([self](const std::string& message) {
        if (self) self->Show(message);
    });
}

void ToastView::on_destroy() {
    // Without the flag, the discarded copy of a second splash would clear the callback of the view
    // that stays.
    if (registered_) world().services().set_toast_view(nullptr);
}

// The earlier countdown is stopped first. Otherwise a message arriving 2 s after another would
// vanish after 1.5 s, when the old 3.5 s ran out.
void ToastView::Show(const std::string& message) {
    Toast_Text->text = message;
    Toast->set_active(true);
    if (hiding_) world().stop_sequence(hiding_);
    hiding_ = start_sequence(Hide_Later());
}

engine::Sequence ToastView::Hide_Later() {
    co_await engine::wait_realtime(kSeconds);
    Toast->set_active(false);
}

void ToastView::fields(engine::FieldList& f) const { f.add("Toast", Toast).add("Toast_Text", Toast_Text); }

void SendAnalyticsDetails::start() {
    auto button = component<engine::Button>();
    if (!button) {
        engine::log_error("SendAnalyticsDetails on '" + game_object().name + "' has no button");
        return;
    }
    engine::Ref<SendAnalyticsDetails> self = ref<SendAnalyticsDetails>();
    button->add_listener([self] {
        if (!self || self->eventType != AnalyticsEventType::RewardedAd) return;
        // The layer is looked up at each press, so a press while there is none sends nothing.
        if (auto* layer = AssignAdIds_WJ::instance.try_get())
            layer->SendAnalytics("RewardedAd", self->SceneName, self->ReasonForCallingAd);
    });
}

void DisableLogs::start() { engine::set_log_enabled(ShowLogs); }

void TestAdCalls::ShowBanner() {
    world().services().show_toast("Calling banner ");
    request_show_banner();
}

void TestAdCalls::HideBanner() {
    world().services().show_toast("Calling banner ");
    request_hide_banner();
}

// `placement` has to be the number of an existing Adspref value.
void TestAdCalls::Interstitial(int placement) { request_interstitial(static_cast<Adspref>(placement)); }

void TestAdCalls::CrossPromotion() {
    if (auto* promo = ShowCrossPromotion_WJ::instance.try_get()) promo->ShowCrossPromo();
}

void TestAdCalls::ShareImage() {
    ask_parent("sharing a picture", [] {
        engine::Services& services = engine::world().services();
        std::string path = services.data_dir().empty() ? "" : services.data_dir() + "shared img.png";
        // An empty data folder leaves the path empty, which skips the capture and leads to the "No
        // picture" message.
        bool saved = !path.empty() && services.capture_screen(path);
        services.show_toast(saved ? "Subject goes here: Check My Progress (" + path + ")" : "No picture to share");
    });
}

void TestAdCalls::AddScore() {
    engine::Prefs& prefs = world().prefs();
    prefs.set_int(pref::Score, prefs.get_int(pref::Score) + 300);
    // The text is read back from the preferences, so it shows the stored total: 200 becomes 500.
    RewardedText->text = std::to_string(prefs.get_int(pref::Score));
}

void TestAdCalls::fields(engine::FieldList& f) const { f.add("RewardedText", RewardedText); }

}  // namespace game
