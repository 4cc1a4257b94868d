#include "engine/prefs.h"

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/json_depth.h"
#include "engine/log.h"
#include "engine/world.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Call it straight after the failure, before another call can change errno.
std::string errno_text() { return std::strerror(errno); }

// For the trace only: %g keeps six significant digits, so 1234567 shows as 1.23457e+06. The file
// gets the full value.
std::string show_float(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

bool write_all(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    // write may take only part of the text, so the loop moves on by what was taken: of 10000 bytes
    // with 4096 written, 5904 are left. An interrupted call is repeated; other errors leave errno
    // for the caller.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Replaces `path` with `text` so that a crash at any moment leaves the old file or the new one:
// the text goes to a temporary file in the same folder, which is synced and renamed over the
// old file, and then the folder itself is synced so that the rename is on disk too.
bool replace_file(const std::string& path, const std::string& text, std::string& error) {
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) {
            error = "cannot create the folder " + folder.string() + ": " + ec.message();
            return false;
        }
    }

    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + temp + ": " + errno_text();
        return false;
    }
    bool ok = write_all(fd, text);
    if (!ok) error = "cannot write " + temp + ": " + errno_text();
    // Without this sync before the rename, the new name could reach the disk ahead of its
    // contents.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = "cannot sync " + temp + ": " + errno_text();
    }
    // Runs after a failure too, so the descriptor is released; its own error counts only if none
    // came before.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = "cannot close " + temp + ": " + errno_text();
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = "cannot rename " + temp + " to " + path + ": " + errno_text();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }

    // A folder that cannot be opened is passed over, and the save still counts as done.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        // Some file systems cannot sync a folder (EINVAL); the rename has happened all the same.
        if (::fsync(dir) != 0 && errno != EINVAL) {
            error = "cannot sync the folder " + folder.string() + ": " + errno_text();
            ok = false;
        }
        ::close(dir);
    }
    return ok;
}

std::optional<int> to_int(const json& v) {
    // Unsigned comes first because the library's is_number_integer is true for unsigned values
    // too, and one above the int64 range would wrap there. 3000000000 gives nothing, as it exceeds
    // INT_MAX; -5 goes on to the signed branch.
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(u);
        return std::nullopt;
    }
    if (v.is_number_integer()) {
        auto i = v.get<std::int64_t>();
        if (i >= INT_MIN && i <= INT_MAX) return static_cast<int>(i);
    }
    return std::nullopt;
}

// JSON has no NaN or infinity, so those floats are written as text.
json float_to_json(float v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    // Widening a float to double is exact, so the narrowing in to_float gives back the same float.
    return static_cast<double>(v);
}

std::optional<float> to_float(const json& v) {
    if (v.is_number()) return static_cast<float>(v.get<double>());
    if (v == "nan") return NAN;
    if (v == "inf") return INFINITY;
    if (v == "-inf") return -INFINITY;
    return std::nullopt;
}

}  // namespace

Prefs::Prefs(World& world, std::string path) : world_(world), path_(std::move(path)) {
    // With an empty path nothing is read and flush writes nothing: the values live in memory only.
    if (!path_.empty()) load();
}

Prefs::~Prefs() {
    // A value written after the last frame ended (at quit) still reaches the disk.
    if (unsaved_) flush();
}

// --- reads ---

int Prefs::get_int(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    // The stored type must match: a key set as a float reads as def here, with no conversion. The
    // other getters follow the same rule.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : def;
}

float Prefs::get_float(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string Prefs::get_string(std::string_view key, std::string def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : def;
}

// Looks at values_ only, so an entry held in foreign_ counts as absent here although keys() lists
// it.
bool Prefs::has_key(std::string_view key) const { return values_.find(key) != values_.end(); }

// --- writes ---

void Prefs::set_int(std::string_view key, int value) { set(key, value, std::to_string(value)); }

void Prefs::set_float(std::string_view key, float value) { set(key, value, show_float(value)); }

void Prefs::set_string(std::string_view key, std::string value) {
    std::string shown = value;
    set(key, std::move(value), shown);
}

// Traces each call, but a stored value counts as changed only if its type or content differs: int
// 1 over float 1 does, int 1 over int 1 does not.
void Prefs::set(std::string_view key, Value value, const std::string& shown) {
    world_.trace("pref " + std::string(key) + "=" + shown);
    bool changed = false;
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
        changed = true;
    } else if (!(it->second == value)) {
        it->second = std::move(value);
        changed = true;
    }
    // The new value replaces the raw entry; if that stayed, keys() would list the key twice.
    if (auto f = foreign_.find(key); f != foreign_.end()) {
        foreign_.erase(f);
        changed = true;
    }
    // Writing the value a key already holds changes nothing on disk.
    if (changed) changed_ = unsaved_ = true;
}

std::vector<std::string> Prefs::keys() const {
    std::vector<std::string> out;
    for (const auto& [key, value] : values_) out.push_back(key);
    for (const auto& [key, text] : foreign_) out.push_back(key);
    std::sort(out.begin(), out.end());
    return out;
}

void Prefs::remove(std::string_view key) {
    bool changed = false;
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        changed = true;
    }
    if (auto f = foreign_.find(key); f != foreign_.end()) {
        foreign_.erase(f);
        changed = true;
    }
    if (!changed) return;
    world_.trace("pref " + std::string(key) + " removed");
    changed_ = unsaved_ = true;
}

// --- the file ---

void Prefs::end_of_frame() {
    // However many values change in a frame, they go out in one save.
    if (changed_) flush();
}

std::string Prefs::serialise() const {
    json values = json::object();
    // load dumped this text from parsed JSON, so it parses again; the last argument turns
    // exceptions off.
    for (const auto& [key, text] : foreign_) values[key] = json::parse(text, nullptr, false);
    for (const auto& [key, value] : values_) {
        // A key coins set to 5 becomes "coins": {"type": "int", "value": 5}, the form load
        // expects.
        json entry;
        if (const int* i = std::get_if<int>(&value)) {
            entry = {{"type", "int"}, {"value", *i}};
        } else if (const float* f = std::get_if<float>(&value)) {
            entry = {{"type", "float"}, {"value", float_to_json(*f)}};
        } else {
            entry = {{"type", "string"}, {"value", std::get<std::string>(value)}};
        }
        values[key] = std::move(entry);
    }
    json root = {{"format", 1}, {"values", std::move(values)}};
    // Invalid UTF-8 in a string value is replaced rather than refused, so one odd value never
    // stops the rest from being saved.
    return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

bool Prefs::flush() {
    // Cleared before the attempt, so a failed save is not repeated every frame; unsaved_ stays
    // set, and the next change or the destructor tries again.
    changed_ = false;
    if (path_.empty()) {
        unsaved_ = false;
        return true;
    }
    if (!unsaved_) return true;
    // The file that could not be moved aside is still at path_, and a save would replace it.
    if (read_only_) return false;
    std::string error;
    if (!replace_file(path_, serialise(), error)) {
        // The values stay in memory and the next change tries again; one line per run of failures,
        // so a game that earns a coin every second does not flood the log.
        if (!failing_) log_error("prefs: could not save " + path_ + " (" + error + "); values kept in memory");
        failing_ = true;
        return false;
    }
    if (failing_) log_line("prefs: saved " + path_ + " again");
    failing_ = false;
    unsaved_ = false;
    ++saves_;
    return true;
}

void Prefs::move_aside(const std::string& reason) {
    std::string aside;
    std::error_code ec;
    for (int n = 1;; ++n) {
        aside = path_ + ".corrupt-" + std::to_string(n);
        // symlink_status looks at the name itself, so even a link to nowhere counts as taken; the
        // rename would otherwise replace it. With -1 taken, -2 is tried next.
        if (!fs::exists(fs::symlink_status(aside, ec))) break;
    }
    if (::rename(path_.c_str(), aside.c_str()) != 0) {
        // Keep the player's file where it is rather than write over it.
        log_warning("prefs: " + path_ + " " + reason + " and could not be moved to " + aside + " (" + errno_text() +
                    "); starting from defaults, and this run's settings will not be saved");
        read_only_ = true;
        return;
    }
    log_warning("prefs: " + path_ + " " + reason + "; moved it to " + aside + " and starting from defaults");
}

namespace {

// Reads a settings file: its "values" object, or why it cannot be used.
std::optional<json> read_values(const std::string& path, std::string& problem) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        problem = "cannot be read (" + errno_text() + ")";
        return std::nullopt;
    }
    // A file is three levels deep (the file, its values, an entry); far deeper is no file of ours,
    // and reading it would go as deep as it does.
    if (nested_deeper_than(text.str(), Prefs::kMaxDepth)) {
        problem = "is nested deeper than " + std::to_string(Prefs::kMaxDepth) + " levels";
        return std::nullopt;
    }
    json root = json::parse(text.str(), nullptr, false);
    if (root.is_discarded()) {
        problem = "does not parse as JSON";
        return std::nullopt;
    }
    if (!root.is_object() || !root.contains("values") || !root["values"].is_object()) {
        problem = "is not a preference file (no \"values\" object)";
        return std::nullopt;
    }
    return std::move(root["values"]);
}

}  // namespace

// Returns an empty text if the file can be used. Single unreadable entries do not count as a
// problem, and the file stays where it is.
std::string Prefs::file_problem(const std::string& path) {
    std::string problem;
    read_values(path, problem);
    return problem;
}

void Prefs::load() {
    std::error_code ec;
    auto status = fs::status(path_, ec);
    if (!fs::exists(status)) return;  // first start: every key reads its default

    std::string problem;
    std::optional<json> values = read_values(path_, problem);
    if (!values) {
        move_aside(problem);
        return;
    }

    for (const auto& [key, entry] : values->items()) {
        const json* type = entry.is_object() && entry.contains("type") ? &entry["type"] : nullptr;
        const json* value = entry.is_object() && entry.contains("value") ? &entry["value"] : nullptr;
        std::string type_name = type && type->is_string() ? type->get<std::string>() : std::string();
        std::optional<Value> read;
        if (value && type_name == "int") {
            if (auto i = to_int(*value)) read = *i;
        } else if (value && type_name == "float") {
            if (auto f = to_float(*value)) read = *f;
        } else if (value && type_name == "string" && value->is_string()) {
            read = value->get<std::string>();
        }
        if (read) {
            values_.insert_or_assign(key, std::move(*read));
            continue;
        }
        std::string shown = entry.dump(-1, ' ', false, json::error_handler_t::replace);
        if (shown.size() > 80) shown = shown.substr(0, 77) + "...";
        // An entry of a type another version of the game writes (a "type" and a plain value) is
        // kept for it; anything else is no setting at all and is not written back.
        bool entry_shaped = type && type->is_string() && value && value->is_primitive();
        log_warning("prefs: " + path_ + ": skipped '" + key + "': " + shown + " is not an int, float or string value" +
                    (entry_shaped ? "" : "; not kept"));
        if (entry_shaped) foreign_.insert_or_assign(key, entry.dump(-1, ' ', false, json::error_handler_t::replace));
    }
}

}  // namespace engine
