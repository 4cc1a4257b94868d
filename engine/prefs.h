#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class World;

// The saved settings: ints, floats and strings by key, side by side. Reading a key as a type it
// was not written with gives the default. Writes are visible at once and reach the file at the
// end of the frame in which they happened, replacing it atomically, so a crash or a power cut
// leaves either the old file or the new one, never a torn one.
//
// File: { "format": 1, "values": { "TotalCoin": { "type": "int", "value": 12 }, ... } }
class Prefs {
public:
    // How deep a file may nest; a deeper one is moved aside as broken.
    static constexpr int kMaxDepth = 8;

    // An empty path keeps the values in memory only.
    Prefs(World& world, std::string path);
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;
    ~Prefs();

    int get_int(std::string_view key, int def = 0) const;
    float get_float(std::string_view key, float def = 0) const;
    std::string get_string(std::string_view key, std::string def = "") const;
    bool has_key(std::string_view key) const;

    void set_int(std::string_view key, int value);
    void set_float(std::string_view key, float value);
    void set_string(std::string_view key, std::string value);
    // Every key that holds a value, in key order.
    std::vector<std::string> keys() const;
    // Forgets a key (a reset of progress); absent keys read as their defaults again.
    void remove(std::string_view key);

    // Writes what is not yet on disk now (the game calls it when it quits). False when the
    // write failed; the values stay in memory either way.
    bool flush();
    // Called by the world last in each frame: flushes when something changed.
    void end_of_frame();

    const std::string& path() const { return path_; }
    // True while some value is not yet on disk.
    bool unsaved() const { return unsaved_; }
    // How many times the file has been written (a watcher reads it back after each).
    std::uint64_t saves() const { return saves_; }

    // Why a settings file would be moved aside at start-up instead of read: "does not parse as
    // JSON" and the like; empty when it reads.
    static std::string file_problem(const std::string& path);

private:
    using Value = std::variant<int, float, std::string>;

    void set(std::string_view key, Value value, const std::string& shown);
    void load();
    void move_aside(const std::string& reason);
    std::string serialise() const;

    World& world_;
    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
    // Entries of a type this build does not know (written by another version of the game), each
    // a type name and a plain value: skipped for reading but written back, so they are not lost.
    std::map<std::string, std::string, std::less<>> foreign_;  // key -> the entry's JSON text
    bool changed_ = false;                                     // a value changed this frame
    bool unsaved_ = false;  // some value is not yet on disk (a failed write leaves it set)
    // The file on disk could be neither read nor moved aside: never overwrite it.
    bool read_only_ = false;
    bool failing_ = false;
    std::uint64_t saves_ = 0;
};

}  // namespace engine
