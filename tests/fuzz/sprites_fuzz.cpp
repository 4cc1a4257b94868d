// A sprite's SVG as a bad edit or a broken export may leave it. The input is written as
// broken.svg in a scratch sprites folder and loaded through the game's sprite cache, which
// rasterises it with SDL2_image into a software renderer (no window, no video driver).
//
// What must hold: the sprite is either a drawn texture with a sane size, without a log line,
// or the placeholder checker with exactly one log line naming the file.
#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/sdl/sprites.h"
#include "support/log_capture.h"

namespace {

// Raster scale 1 is the game at 1280x720; the fuzzer draws smaller so that it tries more files.
constexpr float kRasterScale = 0.25f;

struct Canvas {
    Canvas() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!renderer) fuzz_support::fail("a software renderer", __FILE__, __LINE__, SDL_GetError());
        // SDL keeps its error text in a buffer made on the first error and held where the leak
        // checker cannot see it; make it now, so that the first broken file is not a "leak".
        SDL_SetError("none yet");
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Canvas canvas;
    const std::filesystem::path& dir = fuzz_support::scratch_dir("sprites");
    const std::string path = (dir / "broken.svg").string();
    fuzz_support::write_file(path, std::string_view(reinterpret_cast<const char*>(data), size));

    test_support::LogCapture log;
    platform::sdl::SpriteCache cache(canvas.renderer, dir.string(), kRasterScale);
    const platform::sdl::Sprite& s = cache.get("broken");
    FUZZ_CHECK(s.texture != nullptr, "no texture at all");
    if (s.placeholder) {
        FUZZ_CHECK(log.lines.size() == 1, std::to_string(log.lines.size()) + " log lines for a placeholder");
        FUZZ_CHECK(log.lines[0].find(path) != std::string::npos, log.lines[0]);
    } else {
        FUZZ_CHECK(log.lines.empty(), log.lines[0]);
        FUZZ_CHECK(s.pixel_width >= 1 && s.pixel_height >= 1, "an empty texture");
        FUZZ_CHECK(std::isfinite(s.size.x) && std::isfinite(s.size.y) && s.size.x > 0 && s.size.y > 0,
                   "size " + std::to_string(s.size.x) + " x " + std::to_string(s.size.y));
        FUZZ_CHECK(s.pivot.x >= 0 && s.pivot.x <= 1 && s.pivot.y >= 0 && s.pivot.y <= 1,
                   "pivot " + std::to_string(s.pivot.x) + ", " + std::to_string(s.pivot.y));
    }
    // Asked again, it is the same sprite and nothing more is logged.
    const std::size_t lines = log.lines.size();
    FUZZ_CHECK(&cache.get("broken") == &s && log.lines.size() == lines, "loaded twice");
    return 0;
}
