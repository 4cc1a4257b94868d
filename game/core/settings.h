#pragma once

#include <string>

namespace game {

// The game's own settings: the outside links the menus open and the defaults of the remote
// settings the menus read. They live in assets/settings.json; anything missing or malformed
// there keeps the default compiled in below. Every link is opened through the platform's
// safe open-link (http and https only, never through a shell).
struct Settings {
    // The store's rating page for this game (main menu, star button).
    std::string rates_us = "https://play.google.com/store/apps/details?id=com.pastakitchen.kids";
    // The publisher's other games (main menu, more button).
    std::string moreGames = "https://play.google.com/store/apps/developer?id=Pasta+Kitchen+Games";
    // The privacy policy (main menu, privacy button and the privacy panel).
    std::string privacypolicy = "https://pastakitchen.example.com/privacy";
    // The game's store page (mode selection, star button).
    std::string store_page = "https://play.google.com/store/apps/details?id=com.pastakitchen.kids";
    // Default of the remote setting "Internet": "true" switches the no-internet check on.
    std::string Internet = "true";
};

// Reads a settings file; a missing or broken file, or a missing or non-text entry, logs one
// line naming the file and keeps the defaults.
Settings load_settings(const std::string& path);

// The settings of this run, read once from settings_path() on first use.
const Settings& settings();
// assets/settings.json of the source tree unless the app points elsewhere.
const std::string& settings_path();
// Points at another settings file (the app's asset folder, a test's file) and rereads it.
void set_settings_path(std::string path);

}  // namespace game
