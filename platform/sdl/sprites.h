#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math.h"

namespace platform::sdl {

// An SVG's own size in SVG units, read from the width and height of its <svg> tag (or its
// viewBox when those are missing). Empty when the text holds no <svg> tag with a size.
std::optional<engine::Vec2> svg_size(std::string_view svg_text);

// Where the sprite's pivot sits, as a fraction of its size from the left and from the bottom.
// Our SVGs draw around their pivot: the point (0, 0) of the viewBox is the pivot when it lies
// inside the picture; otherwise (a box starting at 0 0) the pivot is the centre.
engine::Vec2 svg_pivot(std::string_view svg_text);

// What a picture's pixels are as a whole, found once when it is rasterised: every pixel fully
// opaque (a background), or every pixel the same colour (the plain square that bars and veils
// stretch). The software renderer draws such pictures without blending or as filled rects.
struct PixelTraits {
    bool opaque = false;
    bool solid = false;
    SDL_Color solid_color{255, 255, 255, 255};
};

// One sprite as the renderer draws it.
struct Sprite {
    SDL_Texture* texture = nullptr;
    // Size in world units at scale 1 (100 SVG units = 1 world unit); the pivot is the centre.
    engine::Vec2 size{1, 1};
    // Fraction of the size from the left and from the bottom.
    engine::Vec2 pivot{0.5f, 0.5f};
    int pixel_width = 0, pixel_height = 0;
    // The file was missing or could not be read: the texture is a magenta and white checker.
    bool placeholder = false;
    PixelTraits pixels;
    std::uint64_t last_used = 0;
    std::uint64_t scene_mark = 0;
};

// The sprites of assets/sprites/, rasterised once at the window's scale and kept as textures.
// A missing or broken file logs one line naming it and draws as a labelled checker, never fails.
class SpriteCache {
public:
    // raster_scale: texture pixels per SVG unit (1 at a 1280x720 window).
    SpriteCache(SDL_Renderer* renderer, std::string sprites_dir, float raster_scale);
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;
    ~SpriteCache();

    // The sprite, rasterised now when it is not cached yet. Marks it used in this frame.
    const Sprite& get(const std::string& name);
    // The same for a scene that is still loading: not counted as shown by the current scene.
    const Sprite& prepare(const std::string& name);
    bool cached(std::string_view name) const;
    // The sprite when it has a texture now, without counting it as drawn.
    const Sprite* find(const std::string& name) const;
    std::size_t cached_count() const { return sprites_.size(); }
    std::size_t texture_bytes() const;

    // Every sprite of the folder (SVG and PNG files), by name, sorted.
    const std::vector<std::string>& all_names();

    // A font for the placeholders' labels (optional; not owned), asked for when a placeholder is made.
    void set_label_font(std::function<TTF_Font*()> font) { label_font_ = std::move(font); }

    // Changing the scale drops every texture; they are rasterised again when next drawn.
    void set_raster_scale(float scale);
    float raster_scale() const { return scale_; }

    // Frames count the use of textures; textures unused for `max_idle_frames` are dropped,
    // except those `keep` says yes to.
    void set_frame(std::uint64_t frame) { frame_ = frame; }
    std::uint64_t frame() const { return frame_; }
    void drop_unused(std::uint64_t max_idle_frames, const std::function<bool(const std::string&)>& keep = {});
    // Gives back every texture `keep` says no to.
    void release_except(const std::function<bool(const std::string&)>& keep);
    // The sprites that have a texture now, sorted.
    std::vector<std::string> live_names() const;
    // Orders sprite names by their SVG's area, largest first (the order to rasterise them in).
    void largest_first(std::vector<std::string>& names) const;
    void clear();

    // Learning which sprites a scene shows, so that its next load can prepare them.
    // Sprites drawn (or named through note_used) from now on count for `scene`.
    void begin_scene(const std::string& scene);
    void note_used(const std::string& name);
    // The sprites seen in a scene so far (empty when it was never shown).
    const std::set<std::string>* scene_sprites(const std::string& scene) const;

private:
    Sprite load(const std::string& name);
    Sprite placeholder(const std::string& name);
    Sprite from_surface(SDL_Surface* surface, engine::Vec2 size_units, bool is_placeholder);

    SDL_Renderer* renderer_;
    std::string dir_;
    float scale_;
    int max_texture_ = 8192;
    std::function<TTF_Font*()> label_font_;
    std::unordered_map<std::string, Sprite> sprites_;
    std::vector<std::string> names_;
    bool names_listed_ = false;
    std::uint64_t frame_ = 0;

    std::unordered_map<std::string, std::set<std::string>> scene_sprites_;
    std::set<std::string>* learning_ = nullptr;
    std::uint64_t scene_serial_ = 0;
};

// Where a scene's sprite list comes from: the list the game ships, else what the scene drew
// when it was last shown; null when neither knows the scene.
using SceneSpriteList = std::function<const std::set<std::string>*(const std::string& scene)>;

// The background load's preparer: each call rasterises sprites of the scene being loaded, for
// about `budget_ms`, and returns the fraction done. A scene whose list is unknown prepares
// nothing: its sprites are rasterised when first drawn.
class SpritePreparer {
public:
    SpritePreparer(SpriteCache& cache, SceneSpriteList list, double budget_ms = 6.0)
        : cache_(cache), list_(std::move(list)), budget_ms_(budget_ms) {}
    // The learned lists of the cache alone.
    explicit SpritePreparer(SpriteCache& cache, double budget_ms = 6.0);
    float operator()(const std::string& scene);

private:
    SpriteCache& cache_;
    SceneSpriteList list_;
    double budget_ms_;
    std::string scene_;
    std::vector<std::string> todo_;
    std::size_t next_ = 0;
};

}  // namespace platform::sdl
