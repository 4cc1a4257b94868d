#include "game/core/ad_calls.h"

#include "engine/slot.h"

namespace game {

AdCalls& ad_calls() {
    // Filled in by the ad layer of this run; a new world starts without them.
    static engine::Slot<AdCalls> calls;
    return calls;
}

void request_interstitial(Adspref placement) {
    if (ad_calls().show_interstitial) ad_calls().show_interstitial(placement);
}

void request_show_banner() {
    if (ad_calls().show_banner) ad_calls().show_banner();
}

void request_hide_banner() {
    if (ad_calls().hide_banner) ad_calls().hide_banner();
}

bool banners_enabled() { return ad_calls().banners_enabled && ad_calls().banners_enabled(); }

void request_app_open_ad() {
    if (ad_calls().try_app_open_ad) ad_calls().try_app_open_ad();
}

}  // namespace game
