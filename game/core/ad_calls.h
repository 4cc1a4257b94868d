#pragma once

#include <functional>

namespace game {

// Where an interstitial is asked for. Recorded with the request; it does not change what is shown.
enum class Adspref { Menu = 0, Selection = 1, GameEnd = 2, GamePause = 3, JustStatic = 4, Ingame = 5 };

// What the menus, the navigation buttons and the loading screens ask of the ad layer. The ad
// layer fills these in when its persistent objects start; until then (and in tests that do not
// set them) every request does nothing and the caller goes on at once.
struct AdCalls {
    std::function<void(Adspref)> show_interstitial;
    std::function<void()> show_banner;
    std::function<void()> hide_banner;
    // Whether the ad settings say banners are shown at all.
    std::function<bool()> banners_enabled;
    // The main menu's one chance per visit for an app-open ad.
    std::function<void()> try_app_open_ad;
};

AdCalls& ad_calls();

void request_interstitial(Adspref placement);
void request_show_banner();
void request_hide_banner();
bool banners_enabled();
void request_app_open_ad();

}  // namespace game
