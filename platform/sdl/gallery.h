#pragma once

#include <string>

namespace platform::sdl {

struct GalleryOptions {
    std::string assets_dir;
    int width = 1280, height = 720;
    bool fullscreen = false;
    // When set, every page is saved there as gallery_NN.png, one after the other, and the
    // gallery closes after the last.
    std::string screenshots_dir;
};

// A window that shows every sprite of assets/sprites/ with its name, a page at a time, for
// reviewing the art: the arrow keys (or a click on either half) turn the pages, Escape closes.
// Returns the process's exit code.
int run_gallery(const GalleryOptions& options);

}  // namespace platform::sdl
