// The saved settings file as a player's device may leave it: cut off, edited by hand, written by
// another version of the game, or plain garbage. The input is the file; the store opens it.
//
// What must hold:
// - a file that does not parse as a preference file, or nests deeper than the store reads, is
//   moved aside unchanged, with one log line naming both paths, and the store starts empty;
// - a file that parses gives every well-formed entry back with its type (reads of another type
//   give the default) and skips the rest with a line each, keeping those shaped as another
//   version's entries (a type name and a plain value) and dropping what holds no plain value;
// - a write and a flush afterwards leave a file that parses again, holds the written values and
//   everything that was read, and keeps the kept entries as they were.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "engine/prefs.h"
#include "engine/world.h"
#include "fuzz_support.h"
#include "support/log_capture.h"

namespace {

namespace fs = std::filesystem;
using fuzz_support::read_file;
using nlohmann::json;
using Expected = std::variant<int, float, std::string>;

// What an entry of the file should read as, worked out from the file's own JSON: an int that
// fits, a number or the texts "nan", "inf", "-inf" for a float, a text for a string.
std::optional<Expected> expected_value(const json& entry) {
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value")) return std::nullopt;
    const json& type = entry["type"];
    const json& value = entry["value"];
    if (type == "int") {
        if (value.is_number_unsigned() && value.get<std::uint64_t>() <= std::uint64_t(INT32_MAX))
            return static_cast<int>(value.get<std::uint64_t>());
        if (value.is_number_integer() && !value.is_number_unsigned() && value.get<std::int64_t>() >= INT32_MIN &&
            value.get<std::int64_t>() <= INT32_MAX)
            return static_cast<int>(value.get<std::int64_t>());
        return std::nullopt;
    }
    if (type == "float") {
        if (value.is_number()) return static_cast<float>(value.get<double>());
        if (value == "nan") return std::numeric_limits<float>::quiet_NaN();
        if (value == "inf") return std::numeric_limits<float>::infinity();
        if (value == "-inf") return -std::numeric_limits<float>::infinity();
        return std::nullopt;
    }
    if (type == "string" && value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

// Whether a value nests more than `levels` arrays and objects deep, looking no deeper than that.
bool deeper_than(const json& j, int levels) {
    if (!j.is_structured()) return false;
    if (levels == 0) return true;
    for (const auto& child : j)
        if (deeper_than(child, levels - 1)) return true;
    return false;
}

// An entry of a type this build does not know that another version may have written.
bool another_versions_entry(const json& entry) {
    return entry.is_object() && entry.contains("type") && entry["type"].is_string() && entry.contains("value") &&
           entry["value"].is_primitive();
}

bool same_float(float a, float b) { return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0; }

// The store gives `want` for `key` in its own type and the default in the two others.
void check_reads(const engine::Prefs& p, const std::string& key, const Expected& want) {
    const std::string shown = "key '" + key + "'";
    FUZZ_CHECK(p.has_key(key), shown);
    const int int_def = -7;
    const float float_def = -7.5f;
    const std::string string_def =
        "\x01"
        "default";
    if (const int* i = std::get_if<int>(&want)) {
        FUZZ_CHECK(p.get_int(key, int_def) == *i, shown);
    } else {
        FUZZ_CHECK(p.get_int(key, int_def) == int_def, shown);
    }
    if (const float* f = std::get_if<float>(&want)) {
        FUZZ_CHECK(same_float(p.get_float(key, float_def), *f), shown);
    } else {
        FUZZ_CHECK(p.get_float(key, float_def) == float_def, shown);
    }
    if (const std::string* s = std::get_if<std::string>(&want)) {
        FUZZ_CHECK(p.get_string(key, string_def) == *s, shown);
    } else {
        FUZZ_CHECK(p.get_string(key, string_def) == string_def, shown);
    }
}

bool mentions(const std::vector<std::string>& lines, std::string_view text) {
    for (const auto& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::World world;  // in memory only: the store under test has its own file
    const fs::path& dir = fuzz_support::scratch_dir("prefs");
    fuzz_support::clear_dir(dir);
    const std::string path = (dir / "prefs.json").string();
    const std::string aside = path + ".corrupt-1";
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzz_support::write_file(path, text);

    // What the file holds, as a preference file.
    // A parse and its value's end go no deeper than the text; anything else that walks the value
    // (a copy, a comparison, a dump) waits until it is known to be shallow.
    json root = json::parse(text, nullptr, false);
    const bool is_prefs_file = !root.is_discarded() && !deeper_than(root, engine::Prefs::kMaxDepth) &&
                               root.is_object() && root.contains("values") && root["values"].is_object();
    std::map<std::string, Expected> readable;
    std::map<std::string, json> skipped;  // kept for another version
    std::size_t dropped = 0;
    if (is_prefs_file) {
        for (const auto& [key, entry] : root["values"].items()) {
            if (auto want = expected_value(entry))
                readable[key] = *want;
            else if (another_versions_entry(entry))
                skipped[key] = entry;
            else
                ++dropped;
        }
    }

    const std::string probe_int = "fuzz probe int", probe_float = "fuzz probe float",
                      probe_string = "fuzz probe string";
    const std::string probe_text = "quote \" slash \\ newline \n tab \t nul-free \xc3\xa9";
    {
        test_support::LogCapture log;
        engine::Prefs p(world, path);
        if (!is_prefs_file) {
            FUZZ_CHECK(!fs::exists(path), "a broken file stays where the game would write over it");
            FUZZ_CHECK(fs::exists(aside), "a broken file is not kept");
            FUZZ_CHECK(read_file(aside) == text, "the kept file differs from the broken one");
            FUZZ_CHECK(log.lines.size() == 1, std::to_string(log.lines.size()) + " log lines");
            FUZZ_CHECK(log.lines[0].find(path + " ") != std::string::npos, log.lines[0]);
            FUZZ_CHECK(log.lines[0].find(aside) != std::string::npos, log.lines[0]);
        } else {
            FUZZ_CHECK(!fs::exists(aside), "a preference file was moved aside");
            FUZZ_CHECK(read_file(path) == text, "opening the store changed the file");
            for (const auto& [key, want] : readable) check_reads(p, key, want);
            for (const auto& [key, entry] : skipped) FUZZ_CHECK(!p.has_key(key), "skipped key '" + key + "' reads");
            FUZZ_CHECK(log.lines.size() == skipped.size() + dropped,
                       std::to_string(log.lines.size()) + " log lines for " +
                           std::to_string(skipped.size() + dropped) + " skipped entries");
            for (const auto& [key, entry] : skipped)
                FUZZ_CHECK(mentions(log.lines, "'" + key + "'"), "no line names the skipped key '" + key + "'");
        }
        // The first key the file had changes type, and the first it skipped becomes the game's.
        if (!readable.empty()) {
            const std::string key = readable.begin()->first;
            if (!std::holds_alternative<int>(readable[key])) {
                p.set_int(key, 42);
                readable[key] = 42;
            } else {
                p.set_string(key, "was an int");
                readable[key] = std::string("was an int");
            }
        }
        if (!skipped.empty()) {
            const std::string key = skipped.begin()->first;
            p.set_float(key, -2.5f);
            readable[key] = -2.5f;
            skipped.erase(key);
        }
        // And a new key of each type (replacing the file's, should it have them).
        p.set_int(probe_int, -123456);
        p.set_float(probe_float, 0.1f);
        p.set_string(probe_string, probe_text);
        for (const std::string* probe : {&probe_int, &probe_float, &probe_string}) skipped.erase(*probe);
        readable[probe_int] = -123456;
        readable[probe_float] = 0.1f;
        readable[probe_string] = probe_text;
        for (const auto& [key, want] : readable) check_reads(p, key, want);
        FUZZ_CHECK(p.unsaved(), "writes were not marked unsaved");
        FUZZ_CHECK(p.flush(), "the write failed");
        FUZZ_CHECK(!p.unsaved(), "a flushed store says it is unsaved");
    }

    // The new file parses, holds every value and keeps the skipped entries as they were.
    json again = json::parse(read_file(path), nullptr, false);
    FUZZ_CHECK(!again.is_discarded() && again.is_object() && again.contains("values") && again["values"].is_object(),
               "the written file is not a preference file");
    FUZZ_CHECK(again["values"].size() == readable.size() + skipped.size(), "the written file has other entries");
    for (const auto& [key, entry] : skipped) {
        FUZZ_CHECK(again["values"].contains(key) && again["values"][key] == entry,
                   "skipped entry '" + key + "' was not kept as it was");
    }
    FUZZ_CHECK(!fs::exists(path + ".tmp"), "the temporary file was left behind");

    test_support::LogCapture log;
    engine::Prefs back(world, path);
    FUZZ_CHECK(!fs::exists(aside) || !is_prefs_file, "the written file was moved aside");
    FUZZ_CHECK(log.lines.size() == skipped.size(), "reading the written file logged more than its skipped entries");
    for (const auto& [key, want] : readable) check_reads(back, key, want);
    return 0;
}
