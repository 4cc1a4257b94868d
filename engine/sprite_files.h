#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Pictures the game makes or fetches while it runs (the icons of our other apps) are drawn by
// name like the sprites of the asset folder: the game names the PNG file of such a sprite here
// and the renderer loads it from there. A new file for a picture takes a new name, so a texture
// made from the old file is never drawn for the new one.
void set_sprite_file(std::string name, std::string png_path);
void forget_sprite_file(std::string_view name);
std::optional<std::string> sprite_file(std::string_view name);

}  // namespace engine
