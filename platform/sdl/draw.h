#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "platform/sdl/sprites.h"

namespace engine {
class World;
class GameObject;
class Canvas;
class Image;
class Text;
class SpriteRenderer;
class ParticleSystem;
class Camera;
}  // namespace engine

namespace platform::sdl {

class TextCache;

// Triangles that share a texture go to SDL_RenderGeometry together.
class GeometryBatch {
public:
    explicit GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {}
    void add(SDL_Texture* texture, const SDL_Vertex* vertices, int vertex_count, const int* indices, int index_count);
    // Corners in drawing order (a quad's four, or a fan's centre then its rim).
    // `pixels` tells the software renderer's copies what the picture is as a whole.
    void quad(SDL_Texture* texture, const SDL_FPoint corners[4], const SDL_FPoint uvs[4], SDL_Color color,
              const PixelTraits& pixels = {});
    void flush();
    // Upright rectangles go through SDL_RenderCopy instead, which SDL's software renderer
    // does many times faster than triangles, and turned ones through its turning copy, which
    // it does about twice as fast.
    void set_prefer_copies(bool on) { prefer_copies_ = on; }
    // The part of the output that is drawn on.
    void set_clip(const SDL_Rect& clip) { clip_ = clip; }

private:
    bool copy(SDL_Texture* texture, const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color color,
              const PixelTraits& pixels);
    bool turned_copy(SDL_Texture* texture, const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color color);

    SDL_Renderer* renderer_;
    bool prefer_copies_ = false;
    SDL_Rect clip_{};
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// Draws what the world shows: the camera's background, the world sprites, particles and
// world texts ordered by sorting layer, order and depth, then the screen canvases by sort
// order, each in hierarchy order. Everything lands inside `view`, the game's part of the output.
class SceneDrawer {
public:
    SceneDrawer(SDL_Renderer* renderer, SpriteCache& sprites, TextCache& texts);
    void draw(engine::World& world, const SDL_Rect& view);
    GeometryBatch& batch() { return batch_; }

    // Sorting layers draw in this order; a layer not named here draws with "Default".
    static int layer_rank(const std::string& sorting_layer);

private:
    struct WorldView {
        // Pixels per world unit up the screen, and across (more under a camera's forced aspect).
        float cx = 0, cy = 0, ppu = 100, ppu_x = 100;
        SDL_Rect view{};
        SDL_FPoint to_screen(engine::Vec3 p) const {
            return {view.x + view.w * 0.5f + (p.x - cx) * ppu_x, view.y + view.h * 0.5f - (p.y - cy) * ppu};
        }
    };

    void draw_world(engine::World& world, const WorldView& wv);
    void draw_sprite(const engine::SpriteRenderer& sr, const WorldView& wv, double time);
    void draw_particles(const engine::ParticleSystem& ps, const WorldView& wv);
    void draw_world_text(const engine::Text& text, const WorldView& wv);
    void draw_canvas(engine::GameObject& object, const engine::Canvas& canvas, const SDL_Rect& view);
    // The last screen picture that covers the whole view with opaque pixels (a loading screen):
    // what is drawn before it cannot be seen, so it is not drawn (nor its textures touched).
    const engine::Image* find_cover(const std::vector<std::pair<engine::GameObject*, engine::Canvas*>>& canvases,
                                    const SDL_Rect& view) const;
    bool covers_view(const engine::Image& image, const SDL_Rect& view) const;
    bool covers_view(const engine::SpriteRenderer& sprite, const WorldView& wv) const;
    void draw_image(const engine::Image& image, const SDL_Rect& view);
    void draw_ui_text(const engine::Text& text, const engine::Canvas& canvas, const SDL_Rect& view);

    SDL_Renderer* renderer_;
    SpriteCache& sprites_;
    TextCache& texts_;
    GeometryBatch batch_;
    const engine::Image* cover_ = nullptr;
    bool hidden_ = false;  // drawing what the cover hides
};

// Colour with an extra alpha factor, as SDL wants it.
SDL_Color to_sdl(engine::Color c, float alpha = 1);

// The largest 16:9 rectangle centred in an output of this size (the rest shows as bars).
SDL_Rect letterbox(int output_width, int output_height, float aspect = 16.0f / 9.0f);

}  // namespace platform::sdl
