#pragma once

#include <string>
#include <string_view>

namespace engine {
class RemoteConfig;
}

namespace game {

// The game's own settings: the outside links the menus open and the defaults of the remote
// settings the menus read. They live in assets/settings.json; anything missing or malformed
// there keeps the default compiled in below. Every link is empty until a release sets it, so a
// build that nobody configured never leaves the machine; a set link is opened through the
// platform's safe open-link (http and https only, never through a shell).
struct Settings {
    // The store's rating page for this game (main menu, star button).
    std::string rates_us;
    // The publisher's other games (main menu, more button).
    std::string moreGames;
    // The privacy policy (main menu, privacy button and the privacy panel).
    std::string privacypolicy;
    // The game's store page (mode selection, star button).
    std::string store_page;
    // Default of the remote setting "Internet": "true" switches the no-internet check on.
    std::string Internet = "true";

    // The store's app page address that an app id is added to (cross-promotion, rating).
    std::string store_app_page;
    // This game's own identifier in the store (left out of its own cross-promotion).
    std::string app_id = "com.pastakitchen.game";
    // The text that goes with a shared picture.
    std::string textToShare = "Look what I cooked in Pasta Kitchen!";
    // The outside addresses of the ad layer. Each is empty until a release sets it, and then
    // nothing is ever contacted: the connectivity check ("a.b.c.d:port") fails at once, the
    // remote settings stay those of this file, and only an already cached cross-promotion shows.
    std::string connectivity_check;
    std::string remote_config_url;
    std::string cross_promo_url;

    // How often the house promotions may come, for a young child (the "family_caps" section).
    // These caps go on top of where the game asks for a promotion; the defaults are ours.
    // Banners and cards before the main menu of a start (the splash, the consent panel).
    bool promotions_before_main_menu = false;
    // "Welcome back, chef!" cards in one start of the game.
    int welcome_cards_per_start = 1;
    // Full-screen cards between choosing a dish's shape and choosing the next one.
    int interstitials_per_dish = 1;
    // The least time between two full-screen cards, in seconds.
    double seconds_between_interstitials = 180;
};

// The store page a rating goes to: the app's own page when the store's address is set, else
// the rating link; empty when neither is set.
std::string rating_page(const Settings& s);

// Reads a settings file; a missing or broken file, or a missing or non-text entry, logs one
// line naming the file and keeps the defaults.
Settings load_settings(const std::string& path);

// The "remote_defaults" section of the settings file, as the starting values of the remote
// settings (the ad layer's switches); a downloaded override goes over them.
void load_remote_defaults(engine::RemoteConfig& into);

// The settings of this run, read once from settings_path() on first use.
const Settings& settings();
// Opens one of the settings' links; an empty one logs that it is not set and opens nothing.
void open_settings_link(std::string_view key, const std::string& url);
// assets/settings.json of the source tree unless the app points elsewhere.
const std::string& settings_path();
// Points at another settings file (the app's asset folder, a test's file) and rereads it.
void set_settings_path(std::string path);

}  // namespace game
