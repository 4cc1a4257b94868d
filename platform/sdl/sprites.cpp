/*
 * Turns sprite names into textures and keeps them until they are dropped. A miss in SpriteCache
 * goes to load(), which measures the SVG text with the parsers at the top, rasterises it at the
 * cache's scale and hands the surface to from_surface(); bitmaps skip the measuring, and a file
 * that cannot be used becomes a labelled placeholder. While sprites are fetched with get(), the
 * cache also records which ones the current scene uses. SpritePreparer reads that record to load a
 * scene's sprites in advance, in slices of limited time.
 */
#include "platform/sdl/sprites.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/log.h"
#include "engine/sprite_files.h"

namespace platform::sdl {

namespace {

// Placeholders are one world unit square.
constexpr float kPlaceholderUnits = 100;

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A length attribute in SVG units; percentages and anything unreadable give nothing.
std::optional<float> parse_length(std::string_view value) {
    // The view need not end in a NUL, which strtof requires, so the text is copied.
    std::string text(value);
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    if (end == text.c_str() || !std::isfinite(v) || v <= 0) return std::nullopt;
    // Whatever follows the number must be blank or "px": "120px" gives 120, while "50%" and "10cm"
    // give nothing.
    std::string_view unit(end);
    while (!unit.empty() && is_space(unit.back())) unit.remove_suffix(1);
    if (unit.empty() || unit == "px") return v;
    return std::nullopt;
}

// Returns the width and height, the last two of the four numbers. Commas are turned into spaces
// because strtof skips only spaces: "0,0,200,100" gives 200 by 100. A missing number or a side
// that is not above 0 gives nothing.
std::optional<engine::Vec2> parse_view_box(std::string_view value) {
    std::string text(value);
    for (char& c : text)
        if (c == ',') c = ' ';
    float v[4];
    const char* p = text.c_str();
    for (float& f : v) {
        char* end = nullptr;
        f = std::strtof(p, &end);
        if (end == p || !std::isfinite(f)) return std::nullopt;
        p = end;
    }
    if (v[2] <= 0 || v[3] <= 0) return std::nullopt;
    return engine::Vec2{v[2], v[3]};
}

// Reads the first two numbers of the same attribute, the box's left and top edges, which may be
// negative.
std::optional<engine::Vec2> parse_view_box_min(std::string_view value) {
    std::string text(value);
    for (char& c : text)
        if (c == ',') c = ' ';
    char* end = nullptr;
    float x = std::strtof(text.c_str(), &end);
    if (end == text.c_str()) return std::nullopt;
    const char* p = end;
    float y = std::strtof(p, &end);
    if (end == p || !std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    return engine::Vec2{x, y};
}

// Names are joined to the folder's path, so separators and a leading dot are refused and a name
// like "../x" cannot lead out of it.
bool valid_name(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    return name.find_first_of("/\\") == std::string::npos;
}

// `ok` becomes true only if the whole file was read. An empty file counts as read, so callers must
// check `ok` and not whether the text is empty.
std::string read_file(const std::string& path, bool* ok) {
    std::string data;
    *ok = false;
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return data;
    Sint64 size = SDL_RWsize(rw);
    if (size >= 0) {
        data.resize(static_cast<std::size_t>(size));
        std::size_t got = size > 0 ? SDL_RWread(rw, data.data(), 1, data.size()) : 0;
        *ok = got == data.size();
    }
    SDL_RWclose(rw);
    return data;
}

// The attributes of the first <svg tag, skipping the XML prologue and comments.
std::optional<std::string_view> svg_tag(std::string_view text) {
    std::size_t at = 0;
    while (true) {
        at = text.find("<svg", at);
        if (at == std::string_view::npos) return std::nullopt;
        // The tag is inside a comment if the last comment opened before it closes only after it.
        // The search then goes on behind that comment's end; a comment that never closes gives
        // nothing.
        std::size_t comment = text.rfind("<!--", at);
        if (comment != std::string_view::npos && text.find("-->", comment) > at) {
            at = text.find("-->", at);
            if (at == std::string_view::npos) return std::nullopt;
            continue;
        }
        // A longer tag name that merely begins with these letters is passed over.
        if (at + 4 < text.size() && (is_space(text[at + 4]) || text[at + 4] == '>')) break;
        at += 4;
    }
    std::size_t end = text.find('>', at);
    if (end == std::string_view::npos) return std::nullopt;
    return text.substr(at + 4, end - at - 4);
}

struct SvgAttributes {
    std::optional<float> width, height;
    std::optional<engine::Vec2> view_box_size;
    std::optional<engine::Vec2> view_box_min;
};

// Walks through the tag's name="value" pairs and keeps the ones that give a size or position. A
// word without an equals sign, such as the slash of a self-closing tag, is skipped. A value
// without quotes ends the walk with what was found so far, but a quote that never closes makes the
// whole result empty. If an attribute is repeated, the last one counts.
std::optional<SvgAttributes> svg_attributes(std::string_view text) {
    auto found = svg_tag(text);
    if (!found) return std::nullopt;
    std::string_view tag = *found;
    SvgAttributes a;

    std::size_t i = 0;
    while (i < tag.size()) {
        while (i < tag.size() && is_space(tag[i])) ++i;
        std::size_t name_start = i;
        while (i < tag.size() && tag[i] != '=' && !is_space(tag[i])) ++i;
        std::string_view name = tag.substr(name_start, i - name_start);
        while (i < tag.size() && is_space(tag[i])) ++i;
        if (i >= tag.size() || tag[i] != '=') {
            if (name.empty()) ++i;
            continue;
        }
        ++i;
        while (i < tag.size() && is_space(tag[i])) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) break;
        char quote = tag[i++];
        std::size_t value_end = tag.find(quote, i);
        if (value_end == std::string_view::npos) return std::nullopt;
        std::string_view value = tag.substr(i, value_end - i);
        i = value_end + 1;
        if (name == "width") a.width = parse_length(value);
        if (name == "height") a.height = parse_length(value);
        if (name == "viewBox") {
            a.view_box_size = parse_view_box(value);
            if (a.view_box_size) a.view_box_min = parse_view_box_min(value);
        }
    }
    return a;
}

}  // namespace

std::optional<engine::Vec2> svg_size(std::string_view text) {
    auto a = svg_attributes(text);
    if (!a) return std::nullopt;
    auto& width = a->width;
    auto& height = a->height;
    auto& view_box = a->view_box_size;
    // Explicit sides win over the view box, even if their proportions differ.
    if (width && height) return engine::Vec2{*width, *height};
    if (view_box) {
        // One given side keeps the box's proportions. Extreme proportions can take the other
        // side past what a float holds, or down to 0: such a picture has no usable size.
        engine::Vec2 size = *view_box;
        // With width 300 and a box of 200 by 100 the height becomes 300 * 100 / 200 = 150.
        if (width) size = {*width, *width * view_box->y / view_box->x};
        if (height) size = {*height * view_box->x / view_box->y, *height};
        if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x <= 0 || size.y <= 0) return std::nullopt;
        return size;
    }
    return std::nullopt;
}

// Takes the point 0,0 of the drawing as the pivot when it lies strictly inside the view box. The
// result is a share of the size, with y counted from the bottom: the box "-50 -80 100 100" gives x
// = 0.5 and 0.8 from the top, so the pivot is 0.5, 0.2. A box that starts at 0,0 puts the point on
// the corner and therefore gets the centre.
engine::Vec2 svg_pivot(std::string_view text) {
    const engine::Vec2 centre{0.5f, 0.5f};
    auto a = svg_attributes(text);
    if (!a || !a->view_box_size || !a->view_box_min) return centre;
    float fx = -a->view_box_min->x / a->view_box_size->x;
    float from_top = -a->view_box_min->y / a->view_box_size->y;
    if (!(fx > 0 && fx < 1 && from_top > 0 && from_top < 1)) return centre;
    return {fx, 1 - from_top};
}

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::string sprites_dir, float raster_scale)
    : renderer_(renderer), dir_(std::move(sprites_dir)), scale_(raster_scale > 0 ? raster_scale : 1) {
    SDL_RendererInfo info;
    // A renderer that reports 0 sets no limit of its own, and the member keeps its initial value.
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
        max_texture_ = std::min(info.max_texture_width, info.max_texture_height);
}

SpriteCache::~SpriteCache() { clear(); }

// Sprites hold plain SDL pointers, so each texture is destroyed by hand. References obtained from
// get() or prepare() are invalid after this. The renderer must still exist.
void SpriteCache::clear() {
    for (auto& [name, sprite] : sprites_)
        if (sprite.texture) SDL_DestroyTexture(sprite.texture);
    sprites_.clear();
}

void SpriteCache::set_raster_scale(float scale) {
    // Setting the same scale again costs nothing. A new one drops every texture, since they were
    // rasterised for the old size; the next get() loads them again.
    if (scale <= 0 || scale == scale_) return;
    scale_ = scale;
    clear();
}

// Loads on first use and marks the sprite as used in this frame, which is what drop_unused() looks
// at. A placeholder is cached like a real sprite, so a broken file is tried and logged once and
// not on every draw.
const Sprite& SpriteCache::get(const std::string& name) {
    auto it = sprites_.find(name);
    if (it == sprites_.end()) it = sprites_.emplace(name, load(name)).first;
    Sprite& s = it->second;
    s.last_used = frame_;
    // The mark limits the recording to one set insertion per sprite and scene, however often it is
    // drawn.
    if (learning_ && s.scene_mark != scene_serial_) {
        s.scene_mark = scene_serial_;
        learning_->insert(name);
    }
    return s;
}

// Does the same as get() without recording the sprite for the scene, so loading in advance does
// not make a sprite count as used.
const Sprite& SpriteCache::prepare(const std::string& name) {
    auto it = sprites_.find(name);
    if (it == sprites_.end()) it = sprites_.emplace(name, load(name)).first;
    it->second.last_used = frame_;
    return it->second;
}

// Neither loads the sprite nor refreshes its last use, so looking here does not keep it alive.
const Sprite* SpriteCache::find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

bool SpriteCache::cached(std::string_view name) const { return sprites_.find(std::string(name)) != sprites_.end(); }

std::size_t SpriteCache::texture_bytes() const {
    std::size_t bytes = 0;
    // Counts four bytes per pixel. The first factor is widened so that the product is not computed
    // as int.
    for (auto& [name, s] : sprites_) bytes += std::size_t(s.pixel_width) * s.pixel_height * 4;
    return bytes;
}

const std::vector<std::string>& SpriteCache::all_names() {
    if (names_listed_) return names_;
    // Set before the folder is read, so a failed listing is logged once and not repeated.
    names_listed_ = true;
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(dir_, ec)) {
        auto ext = entry.path().extension().string();
        if (ext == ".svg" || ext == ".png") names_.push_back(entry.path().stem().string());
    }
    if (ec) engine::log_error("sprites: cannot list " + dir_ + ": " + ec.message());
    std::sort(names_.begin(), names_.end());
    // A name that exists as both SVG and PNG is listed once; unique() removes only neighbours,
    // hence the sort before it.
    names_.erase(std::unique(names_.begin(), names_.end()), names_.end());
    return names_;
}

void SpriteCache::drop_unused(std::uint64_t max_idle_frames, const std::function<bool(const std::string&)>& keep) {
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        // With a limit of 60, a sprite last used 60 frames ago stays and one used 61 frames ago
        // goes, unless `keep` holds on to it. An empty `keep` protects nothing.
        if (frame_ - it->second.last_used > max_idle_frames && !(keep && keep(it->first))) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = sprites_.erase(it);
        } else {
            ++it;
        }
    }
}

// Ignores how recently a sprite was used. `keep` is called for each entry and, unlike in
// drop_unused(), must not be empty.
void SpriteCache::release_except(const std::function<bool(const std::string&)>& keep) {
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        if (!keep(it->first)) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = sprites_.erase(it);
        } else {
            ++it;
        }
    }
}

void SpriteCache::largest_first(std::vector<std::string>& names) const {
    // Rasterising takes the picture twice over for a moment (the rasteriser's surface, then the
    // texture): the big backgrounds go first, while the fewest other new textures are there.
    std::vector<std::pair<double, std::string>> sized;
    sized.reserve(names.size());
    for (std::string& name : names) {
        double area = 0;
        if (valid_name(name)) {
            bool ok = false;
            std::string text = read_file(dir_ + "/" + name + ".svg", &ok);
            // The area is in SVG units and comes from the file's text alone, without rasterising.
            // Names with no readable SVG, bitmaps among them, keep an area of 0 and go last.
            if (auto size = ok ? svg_size(text) : std::nullopt) area = double(size->x) * size->y;
        }
        sized.emplace_back(area, std::move(name));
    }
    // A stable sort leaves pictures of equal area in the order they came in.
    std::stable_sort(sized.begin(), sized.end(), [](auto& a, auto& b) { return a.first > b.first; });
    names.clear();
    for (auto& [area, name] : sized) names.push_back(std::move(name));
}

std::vector<std::string> SpriteCache::live_names() const {
    std::vector<std::string> names;
    names.reserve(sprites_.size());
    for (auto& [name, sprite] : sprites_) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

// A scene seen before keeps its earlier list and adds to it. Raising the serial makes all marks
// out of date, so sprites still cached from another scene are recorded for this one when get()
// next returns them.
void SpriteCache::begin_scene(const std::string& scene) {
    learning_ = &scene_sprites_[scene];
    ++scene_serial_;
}

// Records a name for the current scene without loading it. Before the first begin_scene() there is
// no list and nothing happens.
void SpriteCache::note_used(const std::string& name) {
    if (learning_ && !name.empty()) learning_->insert(name);
}

const std::set<std::string>* SpriteCache::scene_sprites(const std::string& scene) const {
    auto it = scene_sprites_.find(scene);
    return it == scene_sprites_.end() ? nullptr : &it->second;
}

// Looks for a fetched file first, then for an SVG and finally for a PNG in the sprites folder.
// Files that cannot be used are logged and answered with a placeholder, so the caller always gets
// a Sprite.
Sprite SpriteCache::load(const std::string& name) {
    // A picture the game fetched while it runs (an icon of our other apps) is a PNG file of its own.
    if (auto file = engine::sprite_file(name)) {
        SDL_Surface* surface = IMG_Load(file->c_str());
        if (!surface) {
            engine::log_error("sprite '" + name + "': cannot read " + *file + ": " + IMG_GetError());
            return placeholder(name);
        }
        // A bitmap keeps its own pixels whatever the raster scale is; 250 pixels make 2.5 world
        // units.
        engine::Vec2 units{surface->w / kPlaceholderUnits, surface->h / kPlaceholderUnits};
        return from_surface(surface, units, false);
    }
    if (!valid_name(name)) {
        engine::log_error("sprite '" + name + "': not a sprite name (a file name in " + dir_ + " without extension)");
        return placeholder(name);
    }
    std::string svg_path = dir_ + "/" + name + ".svg";
    bool ok = false;
    std::string text = read_file(svg_path, &ok);
    if (!ok) {
        // A bitmap of the same name stands in for an SVG (1 pixel = 1 SVG unit).
        std::string png_path = dir_ + "/" + name + ".png";
        if (SDL_RWops* rw = SDL_RWFromFile(png_path.c_str(), "rb")) {
            // The 1 makes SDL_image close the stream, also when loading fails.
            SDL_Surface* surface = IMG_Load_RW(rw, 1);
            if (!surface) {
                engine::log_error("sprite '" + name + "': cannot read " + png_path + ": " + IMG_GetError());
                return placeholder(name);
            }
            engine::Vec2 units{surface->w / kPlaceholderUnits, surface->h / kPlaceholderUnits};
            return from_surface(surface, units, false);
        }
        engine::log_error("sprite '" + name + "': cannot open " + svg_path);
        return placeholder(name);
    }
    // The rasteriser reads the file as text up to its first NUL byte, so a file holding one (a
    // binary file, or a write cut short and padded with zeroes) would not be drawn as measured,
    // and SDL2_image leaks the picture it parsed when the part before the NUL has no size.
    if (text.find('\0') != std::string::npos) {
        engine::log_error("sprite '" + name + "': " + svg_path + " is not an SVG text (it holds a NUL byte)");
        return placeholder(name);
    }
    auto size = svg_size(text);
    if (!size) {
        engine::log_error("sprite '" + name + "': " + svg_path + " is not an SVG with a width and height");
        return placeholder(name);
    }
    // A side of 300 units at scale 1.5 becomes 450 pixels, kept between 1 and the largest texture.
    // The world size below is taken from the unclamped measure, so reaching the limit costs
    // sharpness but does not change how large the sprite appears.
    int w = std::clamp(static_cast<int>(std::lround(size->x * scale_)), 1, max_texture_);
    int h = std::clamp(static_cast<int>(std::lround(size->y * scale_)), 1, max_texture_);
    // The stream reads straight from `text` without copying it, so `text` must stay unchanged
    // until the surface is made. The SVG loader does not close the stream, so it is closed here.
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) {
        engine::log_error("sprite '" + name + "': cannot draw " + svg_path + ": " + IMG_GetError());
        return placeholder(name);
    }
    Sprite s = from_surface(surface, {size->x / 100, size->y / 100}, false);
    s.pivot = svg_pivot(text);
    return s;
}

namespace {

// Scans the surface to find out whether every pixel is fully opaque and whether all are the same.
// Surfaces that cannot be read directly as 32-bit pixels get the default traits. Both answers
// start as true and a single pixel can refute them; the scan stops after the row in which both
// have fallen.
PixelTraits pixel_traits(SDL_Surface* surface) {
    PixelTraits t;
    const SDL_PixelFormat* f = surface->format;
    if (f->BytesPerPixel != 4 || SDL_MUSTLOCK(surface) || surface->w <= 0 || surface->h <= 0) return t;
    // A format without alpha has a mask of 0, for which the test below never fails, so such a
    // surface counts as opaque.
    Uint32 alpha = f->Amask;
    Uint32 first = *static_cast<const Uint32*>(surface->pixels);
    t.opaque = t.solid = true;
    for (int y = 0; y < surface->h && (t.opaque || t.solid); ++y) {
        // Rows are stepped by the pitch, since a row can take more bytes than its pixels need.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & alpha) != alpha) t.opaque = false;
            if (row[x] != first) t.solid = false;
        }
    }
    if (t.solid) SDL_GetRGBA(first, f, &t.solid_color.r, &t.solid_color.g, &t.solid_color.b, &t.solid_color.a);
    return t;
}

}  // namespace

// Takes over the surface and frees it whether or not the texture could be made, so the caller must
// not touch it again. If the texture fails, the sprite still has its world size but a null
// texture, which users have to check.
Sprite SpriteCache::from_surface(SDL_Surface* surface, engine::Vec2 size_units, bool is_placeholder) {
    Sprite s;
    s.size = size_units;
    s.placeholder = is_placeholder;
    s.pixels = pixel_traits(surface);
    s.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (s.texture) {
        s.pixel_width = surface->w;
        s.pixel_height = surface->h;
        SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
    } else {
        engine::log_error(std::string("sprites: cannot make a texture: ") + SDL_GetError());
    }
    SDL_FreeSurface(surface);
    return s;
}

// Paints a chequered square with the name on it, one world unit wide at any scale. At scale 1 the
// side is 100 pixels and a cell is 100 / 8 = 12, so the ninth cell of a row is cut off at the edge
// by SDL_FillRect. If even this surface cannot be made, an empty Sprite is returned.
Sprite SpriteCache::placeholder(const std::string& name) {
    int side = std::clamp(static_cast<int>(std::lround(kPlaceholderUnits * scale_)), 16, 1024);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return {};
    Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
    Uint32 white = SDL_MapRGBA(surface->format, 255, 255, 255, 255);
    int cell = std::max(side / 8, 1);
    for (int y = 0; y < side; y += cell)
        for (int x = 0; x < side; x += cell) {
            SDL_Rect r{x, y, cell, cell};
            SDL_FillRect(surface, &r, ((x / cell + y / cell) % 2) ? white : magenta);
        }
    // The label is optional: without a callback, a name or a font the plain chequers are used.
    TTF_Font* font = label_font_ && !name.empty() ? label_font_() : nullptr;
    if (font) {
        SDL_Surface* label = TTF_RenderUTF8_Blended(font, name.c_str(), SDL_Color{40, 0, 40, 255});
        if (label) {
            // Shrunk to fit, on a white band across the middle.
            float fit = std::min(1.0f, (side - 4.0f) / std::max(label->w, 1));
            SDL_Rect band{0, side / 2 - label->h / 2 - 2, side, static_cast<int>(label->h * fit) + 4};
            SDL_FillRect(surface, &band, white);
            SDL_Rect dst{(side - static_cast<int>(label->w * fit)) / 2, band.y + 2, static_cast<int>(label->w * fit),
                         static_cast<int>(label->h * fit)};
            SDL_BlitScaled(label, nullptr, surface, &dst);
            SDL_FreeSurface(label);
        }
    }
    return from_surface(surface, {1, 1}, true);
}

// Takes the names from the cache's own record of each scene. The callback refers to the cache,
// which must outlive this object.
SpritePreparer::SpritePreparer(SpriteCache& cache, double budget_ms)
    : SpritePreparer(
          cache, [&cache](const std::string& scene) { return cache.scene_sprites(scene); }, budget_ms) {}

// Loads the next part of the scene's list and returns the share done, so it is called repeatedly
// until it returns 1. The position is kept in `next_` between calls, and another scene's name
// replaces the list.
float SpritePreparer::operator()(const std::string& scene) {
    // A finished list asked again is the next load of the same scene: start over, since its
    // textures may have been given back since.
    if (scene != scene_ || next_ >= todo_.size()) {
        scene_ = scene;
        next_ = 0;
        todo_.clear();
        if (const std::set<std::string>* known = list_ ? list_(scene) : nullptr)
            todo_.assign(known->begin(), known->end());
        cache_.largest_first(todo_);
    }
    Uint64 start = SDL_GetPerformanceCounter();
    double ticks_per_ms = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    while (next_ < todo_.size()) {
        const std::string& name = todo_[next_++];
        // Asked before prepare(), which would make the answer always true. Only real loads are
        // checked against the budget, so cached names pass quickly, and each call loads at least
        // one missing sprite even if the budget is tiny. With a budget of 8 ms and loads of 5 ms
        // each, a call stops after the second.
        bool was_cached = cache_.cached(name);
        cache_.prepare(name);
        if (!was_cached && (SDL_GetPerformanceCounter() - start) / ticks_per_ms >= budget_ms_) break;
    }
    // An empty list counts as finished, which also avoids dividing by zero; 3 of 12 names give
    // 0.25.
    return todo_.empty() ? 1.0f : static_cast<float>(next_) / static_cast<float>(todo_.size());
}

}  // namespace platform::sdl
