#include "platform/sdl/draw.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/particles.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "engine/wave.h"
#include "engine/world.h"
#include "platform/sdl/sprites.h"
#include "platform/sdl/text.h"

namespace platform::sdl {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kPi = 3.14159265358979323846f;
// The dough's wobble mesh: cells across and up the sprite.
constexpr int kWaveCells = 16;

bool same(float a, float b) { return std::abs(a - b) < 0.01f; }

// The part of the picture a quad shows lies square in the texture.
bool upright_uv(const SDL_FPoint uv[4]) {
    return same(uv[0].y, uv[1].y) && same(uv[2].y, uv[3].y) && same(uv[0].x, uv[3].x) && same(uv[1].x, uv[2].x);
}

// That part in texture pixels, from its left to its right and its top to its bottom.
struct TextureSpan {
    float x0, x1, y0, y1;
};
TextureSpan texture_span(SDL_Texture* texture, const SDL_FPoint uv[4]) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    return {std::min(uv[0].x, uv[1].x) * tw, std::max(uv[0].x, uv[1].x) * tw, std::min(uv[0].y, uv[3].y) * th,
            std::max(uv[0].y, uv[3].y) * th};
}
SDL_Rect pixel_rect(const TextureSpan& s) {
    return {static_cast<int>(std::lround(s.x0)), static_cast<int>(std::lround(s.y0)),
            std::max(1, static_cast<int>(std::lround(s.x1 - s.x0))),
            std::max(1, static_cast<int>(std::lround(s.y1 - s.y0)))};
}

// The picture tinted and faded by the quad's colour.
void tint(SDL_Texture* texture, SDL_Color color, SDL_BlendMode blend) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_SetTextureBlendMode(texture, blend);
}

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Sign of the scales from the object up to its canvas: a UI element mirrored by a negative scale.
Vec2 ui_scale(const GameObject& object) {
    Vec2 s{1, 1};
    for (const GameObject* o = &object; o; o = o->transform().parent()) {
        if (o->component<engine::Canvas>()) break;
        Vec3 ls = o->transform().local_scale();
        s = {s.x * ls.x, s.y * ls.y};
    }
    return s;
}

// A UI element's rect on the output, turned about its pivot.
struct UiFrame {
    float x0 = 0, y0 = 0, w = 0, h = 0;  // unturned rect, top left and size in output pixels
    SDL_FPoint pivot{};
    float cos_a = 1, sin_a = 0;
    bool flip_x = false, flip_y = false;

    // u from the left, v from the bottom of the rect.
    SDL_FPoint at(float u, float v) const {
        float dx = x0 + u * w - pivot.x, dy = y0 + (1 - v) * h - pivot.y;
        return {pivot.x + dx * cos_a + dy * sin_a, pivot.y - dx * sin_a + dy * cos_a};
    }
    SDL_FPoint uv(float u, float v) const { return {flip_x ? 1 - u : u, flip_y ? v : 1 - v}; }
};

UiFrame ui_frame(const GameObject& object, const SDL_Rect& view) {
    engine::Rect r = engine::ui_screen_rect(object);
    UiFrame f;
    f.x0 = view.x + r.min.x;
    f.y0 = view.y + r.min.y;
    f.w = r.max.x - r.min.x;
    f.h = r.max.y - r.min.y;
    Vec2 pivot{0.5f, 0.5f};
    if (auto rt = object.component<engine::RectTransform>()) pivot = rt->pivot;
    Vec2 s = ui_scale(object);
    f.flip_x = s.x < 0;
    f.flip_y = s.y < 0;
    // A mirrored rect keeps its pivot on the mirrored side.
    float px = f.flip_x ? 1 - pivot.x : pivot.x, py = f.flip_y ? 1 - pivot.y : pivot.y;
    f.pivot = {f.x0 + px * f.w, f.y0 + (1 - py) * f.h};
    float a = engine::ui_screen_rotation(object) * engine::kDegToRad;
    f.cos_a = std::cos(a);
    f.sin_a = std::sin(a);
    return f;
}

// Where a ray from the centre of the unit square at `degrees` (0 = right, counter-clockwise)
// meets its edge.
SDL_FPoint square_edge(float degrees) {
    float a = degrees * engine::kDegToRad;
    float c = std::cos(a), s = std::sin(a);
    float t = 0.5f / std::max(std::abs(c), std::abs(s));
    return {0.5f + c * t, 0.5f + s * t};
}

// Outlined texts get a dark brown rim, or a white one when the text itself is dark.
SDL_Color outline_color(Color text) {
    float light = 0.3f * text.r + 0.59f * text.g + 0.11f * text.b;
    Color rim = light < 0.4f ? Color{1, 1, 1, 1} : Color{0.353f, 0.227f, 0.165f, 1};
    rim.a = text.a;
    return {channel(rim.r), channel(rim.g), channel(rim.b), channel(rim.a)};
}

}  // namespace

SDL_Color to_sdl(Color c, float alpha) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)}; }

SDL_Rect letterbox(int ow, int oh, float aspect) {
    if (ow <= 0 || oh <= 0) return {0, 0, std::max(ow, 1), std::max(oh, 1)};
    int w = ow, h = static_cast<int>(std::lround(ow / aspect));
    if (h > oh) {
        h = oh;
        w = static_cast<int>(std::lround(oh * aspect));
    }
    return {(ow - w) / 2, (oh - h) / 2, std::max(w, 1), std::max(h, 1)};
}

// --- batches ---

void GeometryBatch::add(SDL_Texture* texture, const SDL_Vertex* v, int nv, const int* idx, int ni) {
    if (texture != texture_ || vertices_.size() > 60000) flush();
    texture_ = texture;
    int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), v, v + nv);
    for (int i = 0; i < ni; ++i) indices_.push_back(base + idx[i]);
}

bool GeometryBatch::copy(SDL_Texture* texture, const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color color,
                         const PixelTraits& pixels) {
    if (!same(p[0].y, p[1].y) || !same(p[2].y, p[3].y) || !same(p[0].x, p[3].x) || !same(p[1].x, p[2].x)) return false;
    if (!upright_uv(uv)) return false;
    float dx = p[1].x - p[0].x, dy = p[3].y - p[0].y;
    float du = uv[1].x - uv[0].x, dv = uv[3].y - uv[0].y;
    if (same(dx, 0) || same(dy, 0) || du == 0 || dv == 0) return true;  // nothing to see
    flush();
    SDL_FRect dst{std::min(p[0].x, p[1].x), std::min(p[0].y, p[3].y), std::abs(dx), std::abs(dy)};
    int flip = SDL_FLIP_NONE;
    if (dx * du < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (dy * dv < 0) flip |= SDL_FLIP_VERTICAL;
    if (!texture) {
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return true;
    }
    TextureSpan span = texture_span(texture, uv);
    // Cut what lies outside the view off both rects: SDL's software renderer copies a picture
    // that reaches past its target through a scratch surface of the picture's whole size.
    if (clip_.w > 0) {
        float kx = (span.x1 - span.x0) / dst.w, ky = (span.y1 - span.y0) / dst.h;
        float left = std::max(0.0f, clip_.x - dst.x), right = std::max(0.0f, dst.x + dst.w - (clip_.x + clip_.w));
        float top = std::max(0.0f, clip_.y - dst.y), bottom = std::max(0.0f, dst.y + dst.h - (clip_.y + clip_.h));
        if (left + right >= dst.w || top + bottom >= dst.h) return true;
        bool mx = flip & SDL_FLIP_HORIZONTAL, my = flip & SDL_FLIP_VERTICAL;
        span.x0 += (mx ? right : left) * kx;
        span.x1 -= (mx ? left : right) * kx;
        span.y0 += (my ? bottom : top) * ky;
        span.y1 -= (my ? top : bottom) * ky;
        dst = {dst.x + left, dst.y + top, dst.w - left - right, dst.h - top - bottom};
    }
    if (pixels.solid) {
        // A plain colour stretched over the rect: the same pixels as the copy, tinted and
        // blended the same way, but filled (SDL stretches a blended copy pixel by pixel).
        const SDL_Color& c = pixels.solid_color;
        Uint8 a = static_cast<Uint8>(c.a * color.a / 255);
        SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(c.r * color.r / 255), static_cast<Uint8>(c.g * color.g / 255),
                               static_cast<Uint8>(c.b * color.b / 255), a);
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetRenderDrawBlendMode(renderer_, &blend);
        SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderFillRectF(renderer_, &dst);
        SDL_SetRenderDrawBlendMode(renderer_, blend);
        return true;
    }
    SDL_Rect src = pixel_rect(span);
    // Unblended only when unscaled too: a stretched unblended copy would be filtered differently.
    bool unscaled = std::abs(src.w - dst.w) < 0.5f && std::abs(src.h - dst.h) < 0.5f;
    tint(texture, color, pixels.opaque && unscaled && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The software renderer's mirrored copy goes through scratch surfaces: only mirrors use it.
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
    else
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return true;
}

bool GeometryBatch::turned_copy(SDL_Texture* texture, const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color color) {
    if (!texture || !upright_uv(uv)) return false;
    // The quad's two sides from its first corner must stand square: a turned rectangle.
    float ex = p[1].x - p[0].x, ey = p[1].y - p[0].y, fx = p[3].x - p[0].x, fy = p[3].y - p[0].y;
    float w = std::hypot(ex, ey), h = std::hypot(fx, fy);
    if (w < 0.5f || h < 0.5f) return true;  // nothing to see
    if (std::abs(ex * fx + ey * fy) > 0.001f * w * h) return false;
    float du = uv[1].x - uv[0].x, dv = uv[3].y - uv[0].y;
    if (du == 0 || dv == 0) return true;
    // SDL's software renderer turns a picture through scratch surfaces of its whole drawn size,
    // on screen or not: a turned picture larger than the view (a pop-up's dimmed veil, turning
    // with its card as it wobbles open) took tens of megabytes a frame. Triangles draw only
    // what is on screen.
    if (clip_.w > 0 && double(w) * h > double(clip_.w) * clip_.h) return false;
    // Turned by the first side's angle, the second side points down the screen unless mirrored.
    bool mirrored_v = (ex * fy - ey * fx < 0) != (dv < 0);
    int flip = (du < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) | (mirrored_v ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    flush();
    SDL_Rect src = pixel_rect(texture_span(texture, uv));
    float cx = (p[0].x + p[2].x) / 2, cy = (p[0].y + p[2].y) / 2;
    SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
    double degrees = std::atan2(ey, ex) * 180.0 / kPi;
    tint(texture, color, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
    return true;
}

void GeometryBatch::quad(SDL_Texture* texture, const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color color,
                         const PixelTraits& pixels) {
    if (prefer_copies_ && (copy(texture, p, uv, color, pixels) || turned_copy(texture, p, uv, color))) return;
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {p[i], color, uv[i]};
    // SDL's software renderer draws two triangles that lie square on the screen as one rectangle
    // copy, and gets the picture's way round wrong when the quad is turned a quarter. A corner a
    // thousandth of a pixel off keeps them triangles.
    if (p[0].x == p[1].x && p[2].x == p[3].x && p[0].y == p[3].y && p[1].y == p[2].y) v[1].position.x += 1e-3f;
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    add(texture, v, 4, idx, 6);
}

void GeometryBatch::flush() {
    // Triangles carry their colour in their corners; a tint left on the texture by a copy
    // would apply on top of it.
    if (texture_) tint(texture_, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
    if (!indices_.empty())
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
    texture_ = nullptr;
}

// --- the scene ---

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, SpriteCache& sprites, TextCache& texts)
    : renderer_(renderer), sprites_(sprites), texts_(texts), batch_(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
        batch_.set_prefer_copies(true);
}

int SceneDrawer::layer_rank(const std::string& layer) {
    if (layer == "Default_2") return 1;
    return 0;
}

void SceneDrawer::draw(engine::World& world, const SDL_Rect& view) {
    SDL_RenderSetClipRect(renderer_, &view);
    batch_.set_clip(view);
    engine::Camera* camera = world.main_camera();
    Color background = camera ? camera->background : engine::Camera{}.background;
    SDL_Color bg = to_sdl(background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    // An opaque fill needs no blending, which SDL's software renderer would do pixel by pixel.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer_, &blend);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &view);
    SDL_SetRenderDrawBlendMode(renderer_, blend);

    WorldView wv;
    wv.view = view;
    float half_height = camera && camera->half_height > 0 ? camera->half_height : 3.6f;
    wv.ppu = view.h / (2 * half_height);
    wv.ppu_x = camera && camera->aspect > 0 ? view.w / (2 * half_height * camera->aspect) : wv.ppu;
    if (camera) {
        Vec3 c = camera->transform().position();
        wv.cx = c.x;
        wv.cy = c.y;
    }
    // Screen canvases over the world, by sort order, then build order.
    std::vector<std::pair<GameObject*, engine::Canvas*>> canvases;
    for (auto& o : world.objects()) {
        if (o->destroyed() || !o->active_in_hierarchy()) continue;
        auto canvas = o->component<engine::Canvas>();
        if (!canvas || !canvas->enabled()) continue;
        GameObject* parent = o->transform().parent();
        if (parent && engine::canvas_of(*parent)) continue;  // a nested canvas draws with its parent
        canvases.emplace_back(o.get(), canvas.try_get());
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](auto& a, auto& b) { return a.second->sort_order < b.second->sort_order; });
    cover_ = find_cover(canvases, view);
    hidden_ = cover_ != nullptr;
    if (!hidden_) draw_world(world, wv);
    for (auto& [object, canvas] : canvases) draw_canvas(*object, *canvas, view);
    hidden_ = false;
    batch_.flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneDrawer::draw_world(engine::World& world, const WorldView& wv) {
    struct Item {
        int layer, order;
        float z;
        std::size_t seq;
        const engine::Component* what;
        int kind;  // 0 sprite, 1 particles, 2 text
    };
    std::vector<Item> items;
    std::size_t seq = 0;
    for (auto& o : world.objects()) {
        if (o->destroyed() || !o->active_in_hierarchy()) continue;
        float z = o->transform().position().z;
        for (auto& c : o->all_components()) {
            if (c->destroyed() || !c->enabled()) continue;
            if (auto* sr = dynamic_cast<const engine::SpriteRenderer*>(c.get())) {
                items.push_back({layer_rank(sr->sorting_layer), sr->order, z, seq++, sr, 0});
            } else if (auto* ps = dynamic_cast<const engine::ParticleSystem*>(c.get())) {
                if (!ps->particles().empty())
                    items.push_back({layer_rank(ps->sorting_layer), ps->order, z, seq++, ps, 1});
            } else if (auto* t = dynamic_cast<const engine::Text*>(c.get())) {
                // Texts in the world are labels on things: over the sprites of their layer.
                if (!engine::canvas_of(*o)) items.push_back({1, 1 << 30, z, seq++, t, 2});
            }
        }
    }
    // Farther (larger z) first within the same layer and order, as the camera sees them.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.seq < b.seq;
    });
    // An opaque upright sprite over the whole view (the judges' room over the kitchen) hides
    // what comes before it: drawing starts there.
    std::size_t first = 0;
    for (std::size_t i = items.size(); i-- > 0;)
        if (items[i].kind == 0 && covers_view(static_cast<const engine::SpriteRenderer&>(*items[i].what), wv)) {
            first = i;
            break;
        }
    double time = world.time();
    for (const Item& item : std::span(items).subspan(first)) {
        if (item.kind == 0) draw_sprite(static_cast<const engine::SpriteRenderer&>(*item.what), wv, time);
        if (item.kind == 1) draw_particles(static_cast<const engine::ParticleSystem&>(*item.what), wv);
        if (item.kind == 2) draw_world_text(static_cast<const engine::Text&>(*item.what), wv);
    }
}

void SceneDrawer::draw_sprite(const engine::SpriteRenderer& sr, const WorldView& wv, double time) {
    if (sr.sprite.empty() || sr.color.a <= 0) return;
    const Sprite& s = sprites_.get(sr.sprite);
    Vec2 size = (sr.size.x > 0 && sr.size.y > 0) ? sr.size : s.size;
    engine::Mat4 m = sr.transform().world_matrix();
    float x0 = -s.pivot.x * size.x, y0 = -s.pivot.y * size.y;
    SDL_Color color = to_sdl(sr.color);
    auto uv = [&](float u, float v) { return SDL_FPoint{sr.flip_x ? 1 - u : u, sr.flip_y ? v : 1 - v}; };

    auto wave = sr.component<engine::WaveEffect>();
    if (wave && wave->enabled && static_cast<const engine::Component&>(*wave).enabled()) {
        // The dough's mesh: each point sways sideways with its height and bobs with its x.
        const float two_pi = 2 * kPi;
        float phase = static_cast<float>(time) * wave->speed;
        std::vector<SDL_Vertex> v;
        v.reserve((kWaveCells + 1) * (kWaveCells + 1));
        for (int j = 0; j <= kWaveCells; ++j)
            for (int i = 0; i <= kWaveCells; ++i) {
                float u = float(i) / kWaveCells, t = float(j) / kWaveCells;
                Vec3 local{x0 + u * size.x, y0 + t * size.y, 0};
                Vec3 p = m.transform_point(local);
                p.x += wave->amplitude * std::sin(two_pi * (wave->frequency * local.y + phase));
                p.y += wave->amplitude * std::sin(two_pi * (wave->frequency * local.x + phase));
                v.push_back({wv.to_screen(p), color, uv(u, t)});
            }
        std::vector<int> idx;
        idx.reserve(kWaveCells * kWaveCells * 6);
        for (int j = 0; j < kWaveCells; ++j)
            for (int i = 0; i < kWaveCells; ++i) {
                int a = j * (kWaveCells + 1) + i, b = a + 1, c = a + kWaveCells + 1, d = c + 1;
                for (int k : {a, b, d, a, d, c}) idx.push_back(k);
            }
        batch_.add(s.texture, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
        return;
    }

    // The picture slid sideways by its texture offset: two pieces, the wrapped part on the right.
    float slide = sr.texture_offset.x - std::floor(sr.texture_offset.x);
    auto piece = [&](float from_x, float to_x, float from_u, float to_u) {
        float a = x0 + from_x * size.x, b = x0 + to_x * size.x;
        SDL_FPoint p[4] = {wv.to_screen(m.transform_point({a, y0, 0})), wv.to_screen(m.transform_point({b, y0, 0})),
                           wv.to_screen(m.transform_point({b, y0 + size.y, 0})),
                           wv.to_screen(m.transform_point({a, y0 + size.y, 0}))};
        SDL_FPoint t[4] = {uv(from_u, 0), uv(to_u, 0), uv(to_u, 1), uv(from_u, 1)};
        batch_.quad(s.texture, p, t, color, s.pixels);
    };
    if (slide <= 0) {
        piece(0, 1, 0, 1);
        return;
    }
    piece(0, 1 - slide, slide, 1);
    piece(1 - slide, 1, 0, slide);
}

void SceneDrawer::draw_particles(const engine::ParticleSystem& ps, const WorldView& wv) {
    SDL_Texture* texture = nullptr;
    float aspect = 1;
    if (!ps.sprite.empty()) {
        const Sprite& s = sprites_.get(ps.sprite);
        texture = s.texture;
        if (s.size.x > 0) aspect = s.size.y / s.size.x;
    }
    static const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const engine::Particle& p : ps.particles()) {
        if (p.color.a <= 0 || p.size <= 0) continue;
        Vec3 c = ps.world_position(p);
        float hw = p.size / 2, hh = p.size * aspect / 2;
        float a = p.rotation * engine::kDegToRad, ca = std::cos(a), sa = std::sin(a);
        auto corner = [&](float x, float y) {
            return wv.to_screen({c.x + x * ca - y * sa, c.y + x * sa + y * ca, c.z});
        };
        SDL_FPoint q[4] = {corner(-hw, -hh), corner(hw, -hh), corner(hw, hh), corner(-hw, hh)};
        batch_.quad(texture, q, uv, to_sdl(p.color));
    }
}

void SceneDrawer::draw_world_text(const engine::Text& text, const WorldView& wv) {
    if (text.text.empty() || text.color.a <= 0) return;
    int px = static_cast<int>(std::lround(text.font_size / 100 * wv.ppu));
    if (px < 2) return;
    int align = text.align == engine::TextAlign::Left ? 0 : text.align == engine::TextAlign::Right ? 2 : 1;
    const TextCache::Rendered* r = texts_.get(text.text, px, 0, align, text.outline);
    if (!r) return;
    engine::Mat4 m = text.transform().world_matrix();
    // The texture in world units around the object's position, aligned on it.
    float w = r->width / wv.ppu, h = r->height / wv.ppu;
    float x0 = align == 0 ? 0 : align == 2 ? -w : -w / 2;
    float y0 = -h / 2;
    auto quad = [&](SDL_Texture* tex, float grow, SDL_Color color) {
        float g = grow / wv.ppu;
        SDL_FPoint p[4] = {wv.to_screen(m.transform_point({x0 - g, y0 - g, 0})),
                           wv.to_screen(m.transform_point({x0 + w + g, y0 - g, 0})),
                           wv.to_screen(m.transform_point({x0 + w + g, y0 + h + g, 0})),
                           wv.to_screen(m.transform_point({x0 - g, y0 + h + g, 0}))};
        static const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        batch_.quad(tex, p, uv, color);
    };
    if (r->outline) quad(r->outline, static_cast<float>(r->outline_px), outline_color(text.color));
    quad(r->fill, 0, to_sdl(text.color));
}

bool SceneDrawer::covers_view(const engine::SpriteRenderer& sr, const WorldView& wv) const {
    if (sr.color.a < 1 || sr.sprite.empty()) return false;
    const Sprite* s = sprites_.find(sr.sprite);
    if (!s || !s->texture || !s->pixels.opaque) return false;
    if (sr.component<engine::WaveEffect>()) return false;
    Vec2 size = (sr.size.x > 0 && sr.size.y > 0) ? sr.size : s->size;
    engine::Mat4 m = sr.transform().world_matrix();
    float x0 = -s->pivot.x * size.x, y0 = -s->pivot.y * size.y;
    SDL_FPoint a = wv.to_screen(m.transform_point({x0, y0, 0}));
    SDL_FPoint b = wv.to_screen(m.transform_point({x0 + size.x, y0 + size.y, 0}));
    SDL_FPoint c = wv.to_screen(m.transform_point({x0 + size.x, y0, 0}));
    // Upright: the bottom edge runs level.
    if (std::abs(a.y - c.y) > 0.01f) return false;
    float left = std::min(a.x, b.x), right = std::max(a.x, b.x), top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    const SDL_Rect& v = wv.view;
    return left <= v.x && top <= v.y && right >= v.x + v.w && bottom >= v.y + v.h;
}

bool SceneDrawer::covers_view(const engine::Image& image, const SDL_Rect& view) const {
    if (image.color.a < 1 || image.sprite.empty() || image.preserve_aspect) return false;
    if (image.fill_method != engine::FillMethod::None && image.fill_amount < 1) return false;
    // Only a picture already rasterised is known to be opaque.
    const Sprite* s = sprites_.find(image.sprite);
    if (!s || !s->texture || !s->pixels.opaque) return false;
    UiFrame f = ui_frame(image.game_object(), view);
    if (std::abs(f.sin_a) > 1e-6f || f.cos_a < 0) return false;
    return f.x0 <= view.x && f.y0 <= view.y && f.x0 + f.w >= view.x + view.w && f.y0 + f.h >= view.y + view.h;
}

const engine::Image* SceneDrawer::find_cover(const std::vector<std::pair<GameObject*, engine::Canvas*>>& canvases,
                                             const SDL_Rect& view) const {
    const engine::Image* cover = nullptr;
    auto walk = [&](auto& self, const GameObject& o) -> void {
        if (!o.active_self() || o.destroyed()) return;
        for (auto& c : o.all_components()) {
            if (c->destroyed() || !c->enabled()) continue;
            if (auto* image = dynamic_cast<const engine::Image*>(c.get()); image && covers_view(*image, view))
                cover = image;
        }
        for (const GameObject* child : o.transform().children()) self(self, *child);
    };
    for (auto& [object, canvas] : canvases) walk(walk, *object);
    return cover;
}

void SceneDrawer::draw_canvas(GameObject& object, const engine::Canvas& canvas, const SDL_Rect& view) {
    if (!object.active_self() || object.destroyed()) return;
    for (auto& c : object.all_components()) {
        if (c->destroyed() || !c->enabled()) continue;
        if (c.get() == cover_) hidden_ = false;
        if (hidden_) continue;
        if (auto* image = dynamic_cast<const engine::Image*>(c.get())) draw_image(*image, view);
        if (auto* text = dynamic_cast<const engine::Text*>(c.get())) draw_ui_text(*text, canvas, view);
    }
    for (GameObject* child : object.transform().children()) draw_canvas(*child, canvas, view);
}

void SceneDrawer::draw_image(const engine::Image& image, const SDL_Rect& view) {
    if (image.color.a <= 0) return;
    UiFrame f = ui_frame(image.game_object(), view);
    if (f.w <= 0 || f.h <= 0) return;
    SDL_Texture* texture = nullptr;
    PixelTraits pixels;
    if (!image.sprite.empty()) {
        const Sprite& s = sprites_.get(image.sprite);
        texture = s.texture;
        pixels = s.pixels;
        if (image.preserve_aspect && s.size.x > 0 && s.size.y > 0) {
            // The picture fits inside the rect, centred, at its own proportions.
            float aspect = s.size.x / s.size.y;
            float w = std::min(f.w, f.h * aspect), h = w / aspect;
            f.x0 += (f.w - w) / 2;
            f.y0 += (f.h - h) / 2;
            f.w = w;
            f.h = h;
        }
    }
    SDL_Color color = to_sdl(image.color);
    float amount = std::clamp(image.fill_amount, 0.0f, 1.0f);
    auto rect = [&](float u0, float v0, float u1, float v1) {
        SDL_FPoint p[4] = {f.at(u0, v0), f.at(u1, v0), f.at(u1, v1), f.at(u0, v1)};
        SDL_FPoint t[4] = {f.uv(u0, v0), f.uv(u1, v0), f.uv(u1, v1), f.uv(u0, v1)};
        batch_.quad(texture, p, t, color, pixels);
    };
    switch (image.fill_method) {
        case engine::FillMethod::None:
            rect(0, 0, 1, 1);
            break;
        case engine::FillMethod::Horizontal:
            if (amount <= 0) return;
            if (image.fill_origin == 1)
                rect(1 - amount, 0, 1, 1);
            else
                rect(0, 0, amount, 1);
            break;
        case engine::FillMethod::Vertical:
            if (amount <= 0) return;
            if (image.fill_origin == 1)
                rect(0, 1 - amount, 1, 1);
            else
                rect(0, 0, 1, amount);
            break;
        case engine::FillMethod::Radial360: {
            if (amount <= 0) return;
            // A fan from the centre, from the origin's side round by the amount.
            static const float start_of[4] = {-90, 0, 90, 180};
            float start = start_of[std::clamp(image.fill_origin, 0, 3)];
            float sweep = 360 * amount * (image.fill_clockwise ? -1 : 1);
            float end = start + sweep;
            std::vector<float> angles{start};
            float lo = std::min(start, end), hi = std::max(start, end);
            // The square's corners inside the sweep keep its edges straight.
            std::vector<float> corners;
            for (float c = std::floor((lo - 45) / 90) * 90 + 45; c < hi; c += 90)
                if (c > lo) corners.push_back(c);
            if (sweep < 0) std::reverse(corners.begin(), corners.end());
            angles.insert(angles.end(), corners.begin(), corners.end());
            angles.push_back(end);
            std::vector<SDL_Vertex> v;
            v.push_back({f.at(0.5f, 0.5f), color, f.uv(0.5f, 0.5f)});
            for (float a : angles) {
                SDL_FPoint e = square_edge(a);
                v.push_back({f.at(e.x, e.y), color, f.uv(e.x, e.y)});
            }
            std::vector<int> idx;
            for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i)
                for (int k : {0, i, i + 1}) idx.push_back(k);
            batch_.add(texture, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
            break;
        }
    }
}

void SceneDrawer::draw_ui_text(const engine::Text& text, const engine::Canvas& canvas, const SDL_Rect& view) {
    if (text.text.empty() || text.color.a <= 0) return;
    const GameObject& o = text.game_object();
    UiFrame f = ui_frame(o, view);
    Vec2 s = ui_scale(o);
    float sx = std::abs(s.x), sy = std::abs(s.y);
    if (sx <= 0 || sy <= 0) return;
    float scale = engine::canvas_scale(canvas, {float(view.w), float(view.h)});
    // Rendered at the canvas's size and stretched by the element's own scale, so that a
    // pulsing label does not make a new texture every frame.
    int px = static_cast<int>(std::lround(text.font_size * scale));
    if (px < 2) return;
    bool has_rect = f.w >= 1 && f.h >= 1;
    int wrap = has_rect ? static_cast<int>(f.w / sx) : 0;
    int align = text.align == engine::TextAlign::Left ? 0 : text.align == engine::TextAlign::Right ? 2 : 1;
    const TextCache::Rendered* r = texts_.get(text.text, px, wrap, align, text.outline);
    if (!r) return;
    float w = r->width * sx, h = r->height * sy;
    if (!has_rect) {
        // A label without a rect of its own is centred on its point.
        f.w = w;
        f.h = h;
        f.x0 = f.pivot.x - w / 2;
        f.y0 = f.pivot.y - h / 2;
    }
    // In the rect's unit square: aligned across, centred up and down.
    float u0 = align == 0 ? 0 : align == 2 ? 1 - w / f.w : 0.5f - w / f.w / 2;
    float v0 = 0.5f - h / f.h / 2;
    float du = w / f.w, dv = h / f.h;
    auto quad = [&](SDL_Texture* tex, float grow_px, SDL_Color color) {
        float gu = grow_px * sx / f.w, gv = grow_px * sy / f.h;
        float a0 = u0 - gu, a1 = u0 + du + gu, b0 = v0 - gv, b1 = v0 + dv + gv;
        SDL_FPoint p[4] = {f.at(a0, b0), f.at(a1, b0), f.at(a1, b1), f.at(a0, b1)};
        // Texts are never drawn mirrored.
        static const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        batch_.quad(tex, p, uv, color);
    };
    if (r->outline) quad(r->outline, static_cast<float>(r->outline_px), outline_color(text.color));
    quad(r->fill, 0, to_sdl(text.color));
}

}  // namespace platform::sdl
