// assets/settings.json as a build or a hand edit may leave it. The input is the file; the game's
// settings reader reads it.
//
// What must hold:
// - every field is the file's text when the file has one for it, else the compiled-in default;
// - a file that is not a JSON object or nests deeper than the reader reads, a section that is
//   not an object and an entry that is not text each log a line naming the file;
// - a link goes out only through the safe open-link, which opens plain http and https links and
//   nothing else.
#include <cctype>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/services.h"
#include "fuzz_support.h"
#include "game/core/settings.h"
#include "support/log_capture.h"

namespace {

using nlohmann::json;

// A link the system may be handed: http or https, a host, and only printable ASCII without
// spaces (nothing an opener could split or read as an option).
bool plain_web_link(const std::string& url) {
    auto lower = [&](std::size_t n) {
        std::string s = url.substr(0, n);
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    std::size_t host_at;
    if (lower(8) == "https://")
        host_at = 8;
    else if (lower(7) == "http://")
        host_at = 7;
    else
        return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7f) return false;
    return host_at < url.size() && std::string("/?#:").find(url[host_at]) == std::string::npos;
}

// Whether a value nests more than `levels` arrays and objects deep, looking no deeper than that.
bool deeper_than(const json& j, int levels) {
    if (!j.is_structured()) return false;
    if (levels == 0) return true;
    for (const auto& child : j)
        if (deeper_than(child, levels - 1)) return true;
    return false;
}

struct Field {
    const char* section;
    const char* key;
    std::string game::Settings::*member;
    bool is_link;
};

const Field kFields[] = {
    {"links", "rates_us", &game::Settings::rates_us, true},
    {"links", "moreGames", &game::Settings::moreGames, true},
    {"links", "privacypolicy", &game::Settings::privacypolicy, true},
    {"links", "store_page", &game::Settings::store_page, true},
    {"remote_defaults", "Internet", &game::Settings::Internet, false},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = (fuzz_support::scratch_dir("settings") / "settings.json").string();
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzz_support::write_file(path, text);

    test_support::LogCapture log;
    const game::Settings got = game::load_settings(path);
    const game::Settings defaults;

    // A parse and its value's end go no deeper than the text; nothing else walks a deep value.
    json doc = json::parse(text, nullptr, false);
    const bool broken = doc.is_discarded() || deeper_than(doc, 8) || !doc.is_object();
    std::size_t faults = broken ? 1 : 0;
    if (!broken) {
        for (const char* section : {"links", "remote_defaults"})
            if (doc.contains(section) && !doc[section].is_object()) ++faults;
    }
    for (const Field& f : kFields) {
        const std::string& value = got.*f.member;
        const json* entry = nullptr;
        if (!broken && doc.contains(f.section) && doc[f.section].is_object() && doc[f.section].contains(f.key))
            entry = &doc[f.section][f.key];
        if (entry && entry->is_string()) {
            FUZZ_CHECK(value == entry->get<std::string>(), std::string(f.key) + " is not the file's text");
        } else {
            FUZZ_CHECK(value == defaults.*f.member, std::string(f.key) + " is not the default");
            if (entry) ++faults;
        }
    }
    FUZZ_CHECK(log.lines.size() == faults,
               std::to_string(log.lines.size()) + " log lines for " + std::to_string(faults) + " faults");
    for (const std::string& line : log.lines) FUZZ_CHECK(line.find(path) != std::string::npos, line);

    // The remote defaults start the remote settings with every plain text of their section.
    game::set_settings_path(path);
    engine::RemoteConfig remote;
    {
        test_support::LogCapture remote_log;
        game::load_remote_defaults(remote);
    }
    if (!broken && doc.contains("remote_defaults") && doc["remote_defaults"].is_object()) {
        for (const auto& [key, value] : doc["remote_defaults"].items())
            if (value.is_string())
                FUZZ_CHECK(remote.get_string(key, "\x01unset") == value.get<std::string>(), "remote default '" + key + "'");
    }

    // The menus hand the links to the safe open-link; only plain web links get through.
    engine::FakeServices services;
    std::size_t opened = 0;
    for (const Field& f : kFields) {
        if (!f.is_link) continue;
        const std::string& link = got.*f.member;
        if (services.open_url(link)) {
            ++opened;
            FUZZ_CHECK(plain_web_link(link), "opened '" + link + "'");
        }
    }
    FUZZ_CHECK(services.opened_urls.size() == opened, "a refused link reached the system");
    return 0;
}
