/*
 * Turns the JSON settings file into a Settings value entry by entry, so that a wrong entry costs
 * no more than itself and the rest is still read. The path and the parsed result live in two
 * function-local statics. settings() parses when nothing is held and hands out the held copy after
 * that; set_settings_path() changes the path and drops the copy. load_remote_defaults() reads the
 * file again for itself, because it passes a whole section on as text instead of picking out named
 * fields.
 */
#include "game/core/settings.h"

#include <fstream>
#include <optional>
#include <type_traits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/json_depth.h"
#include "engine/log.h"
#include "engine/services.h"
#include "engine/world.h"

namespace game {

namespace {

// Returned by reference, so that set_settings_path() can assign through it; the default is built
// on the first call.
std::string& path_slot() {
    static std::string path = std::string(PK_SOURCE_DIR) + "/assets/settings.json";
    return path;
}

// Empty means not read yet, or dropped by set_settings_path().
std::optional<Settings>& loaded_slot() {
    static std::optional<Settings> loaded;
    return loaded;
}

// A section ("links", "remote_defaults") that is there must be an object; one that is not keeps
// every default in it, with a line, like a wrong entry does.
const nlohmann::json* section(const nlohmann::json& doc, const char* name, const std::string& path) {
    // An absent section gives null without a log line, and the readers below take null as nothing
    // to read.
    if (!doc.contains(name)) return nullptr;
    const auto& value = doc.at(name);
    // The result points into doc, so the document has to outlive every use of it.
    if (value.is_object()) return &value;
    engine::log_error("settings: '" + std::string(name) + "' in " + path + " is not an object; keeping its defaults");
    return nullptr;
}

void read_text(const nlohmann::json* object, const char* key, std::string& into, const std::string& path) {
    if (!object || !object->contains(key)) return;
    const auto& value = object->at(key);
    // The target is assigned only on a match, which is how the value it already had survives. An
    // empty string counts as text and does replace the default.
    if (value.is_string())
        into = value.get<std::string>();
    else
        engine::log_error("settings: '" + std::string(key) + "' in " + path + " is not text; keeping the default");
}

// A cap: a number (or a bool) that is not below zero; anything else keeps the default.
template <typename T>
void read_cap(const nlohmann::json* object, const char* key, T& into, const std::string& path) {
    if (!object || !object->contains(key)) return;
    const auto& value = object->at(key);
    bool fits = false;
    if constexpr (std::is_same_v<T, bool>)
        fits = value.is_boolean();
    else
        fits = value.is_number() && value.template get<double>() >= 0 && value.template get<double>() <= 1e6;
    // A bool cap takes only true or false, not 1. A number passes from 0 to 1000000 inclusive,
    // which keeps the conversion within the range of an int; 2.9 read into an int cap becomes 2.
    if (fits)
        into = value.template get<T>();
    else
        engine::log_error("settings: '" + std::string(key) + "' in " + path + " is not a cap; keeping the default");
}

// The file holds sections of plain values, two levels down; one nested far deeper is broken,
// and reading it would go as deep as it does.
constexpr int kMaxDepth = 8;

// The file as a JSON object, or nothing with the reason.
std::optional<nlohmann::json> read_document(const std::string& path, std::string& problem) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The depth is measured on the raw text, before the parser has built anything from it.
    if (engine::nested_deeper_than(text.str(), kMaxDepth)) {
        problem = path + " is nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    // With exceptions off, a syntax error comes back as a discarded value instead of a throw.
    // Valid JSON that is a list or a bare number is refused too, since section() looks things up
    // by name.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        problem = path + " is not a JSON object";
        return std::nullopt;
    }
    return doc;
}

}  // namespace

std::string rating_page(const Settings& s) {
    // The two parts are joined as they stand: "page=" and "a.b" give "page=a.b", so the address
    // must end right where the id begins.
    return s.store_app_page.empty() ? s.rates_us : s.store_app_page + s.app_id;
}

Settings load_settings(const std::string& path) {
    Settings s;
    std::string problem;
    std::optional<nlohmann::json> read = read_document(path, problem);
    if (!read) {
        engine::log_error("settings: " + problem + "; using the defaults");
        return s;
    }
    // The section pointers below point into this document, so it must stay alive until the last
    // entry is read.
    const nlohmann::json& doc = *read;
    const nlohmann::json* links = section(doc, "links", path);
    read_text(links, "rates_us", s.rates_us, path);
    read_text(links, "moreGames", s.moreGames, path);
    read_text(links, "privacypolicy", s.privacypolicy, path);
    read_text(links, "store_page", s.store_page, path);
    read_text(links, "store_app_page", s.store_app_page, path);
    read_text(section(doc, "remote_defaults", path), "Internet", s.Internet, path);
    const nlohmann::json* app = section(doc, "app", path);
    read_text(app, "app_id", s.app_id, path);
    read_text(app, "textToShare", s.textToShare, path);
    const nlohmann::json* addresses = section(doc, "addresses", path);
    read_text(addresses, "connectivity_check", s.connectivity_check, path);
    read_text(addresses, "remote_config", s.remote_config_url, path);
    read_text(addresses, "cross_promotion", s.cross_promo_url, path);
    const nlohmann::json* caps = section(doc, "family_caps", path);
    read_cap(caps, "promotions_before_main_menu", s.promotions_before_main_menu, path);
    read_cap(caps, "welcome_cards_per_start", s.welcome_cards_per_start, path);
    read_cap(caps, "interstitials_per_dish", s.interstitials_per_dish, path);
    read_cap(caps, "seconds_between_interstitials", s.seconds_between_interstitials, path);
    return s;
}

void load_remote_defaults(engine::RemoteConfig& into) {
    const std::string& path = settings_path();
    // What is wrong with the file was said when the settings were read.
    std::string problem;
    std::optional<nlohmann::json> doc = read_document(path, problem);
    if (!doc) return;
    // dump() turns the section back into text for load_text(). Every key in the section goes
    // along, not just the "Internet" entry that load_settings() picks out.
    if (const nlohmann::json* defaults = section(*doc, "remote_defaults", path))
        into.load_text(defaults->dump(), path + " (remote_defaults)");
}

const Settings& settings() {
    auto& loaded = loaded_slot();
    // A failed read is held as well, as plain defaults, so a broken file is not tried again on
    // each call. The returned reference ends when set_settings_path() destroys the held value.
    if (!loaded) loaded = load_settings(path_slot());
    return *loaded;
}

const std::string& settings_path() { return path_slot(); }

void set_settings_path(std::string path) {
    path_slot() = std::move(path);
    // Nothing is read here; the next settings() call does that with the new path.
    loaded_slot().reset();
}

// The key serves only the log line; the address alone decides whether something opens.
void open_settings_link(std::string_view key, const std::string& url) {
    if (url.empty()) {
        engine::log_line("settings: the link " + std::string(key) + " is not set; nothing to open");
        return;
    }
    engine::world().services().open_url(url);
}

}  // namespace game
