#include "engine/sprite_files.h"

#include <map>

namespace engine {

namespace {

// Main thread only, like every other call of the game into the engine.
std::map<std::string, std::string, std::less<>>& files() {
    static std::map<std::string, std::string, std::less<>> f;
    return f;
}

}  // namespace

void set_sprite_file(std::string name, std::string png_path) { files()[std::move(name)] = std::move(png_path); }

void forget_sprite_file(std::string_view name) {
    if (auto it = files().find(name); it != files().end()) files().erase(it);
}

std::optional<std::string> sprite_file(std::string_view name) {
    auto it = files().find(name);
    if (it == files().end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
