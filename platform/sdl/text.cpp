/*
 * Turns strings into cached textures with SDL_ttf. open_font loads a font file into memory; font
 * opens a face on that memory when first asked, then resizes the same face for other sizes. get
 * looks a text up by its content, size, wrap, alignment and outline flag, and calls render on a
 * miss. It stamps the entry with the current frame, and end_frame, meant to run once a frame after
 * drawing, uses the stamps to choose what to drop.
 */
#include "platform/sdl/text.h"

#include <algorithm>

#include "engine/log.h"

namespace platform::sdl {

// Order matters: open_font takes the first readable one, so Bold wins over Regular within each
// folder.
std::vector<std::string> font_candidates(const std::string& assets_dir) {
    return {
        assets_dir + "/fonts/Comfortaa-Bold.ttf",
        assets_dir + "/fonts/Comfortaa-Regular.ttf",
        "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
        "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
    };
}

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}

// The face reads from font_data_, so it is closed here, before the members are destroyed.
TextCache::~TextCache() {
    clear();
    if (face_) TTF_CloseFont(face_);
}

bool TextCache::open_font(const std::vector<std::string>& candidates) {
    for (const std::string& path : candidates) {
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        if (!rw) continue;
        Sint64 size = SDL_RWsize(rw);
        std::string data(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
        bool ok = size > 0 && SDL_RWread(rw, data.data(), 1, data.size()) == data.size();
        SDL_RWclose(rw);
        if (!ok) continue;
        // A file that is not a font is passed over.
        TTF_Font* probe = TTF_OpenFontRW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1, 24);
        if (!probe) {
            engine::log_error("text: " + path + " is not a readable font: " + TTF_GetError());
            continue;
        }
        // The probe reads from data, so it is closed before the buffer is moved.
        TTF_CloseFont(probe);
        font_data_ = std::move(data);
        font_path_ = path;
        return true;
    }
    std::string looked;
    for (const std::string& path : candidates) looked += (looked.empty() ? "" : ", ") + path;
    engine::log_warning("text: the Comfortaa font is missing (looked for " + looked +
                        "); install the Debian package fonts-comfortaa. The game runs, but draws no texts.");
    return false;
}

TTF_Font* TextCache::font(int pixel_size) {
    if (font_data_.empty()) return nullptr;
    pixel_size = std::clamp(pixel_size, 1, 512);
    if (face_ && face_size_ == pixel_size) return face_;
    if (!face_) {
        // The font data stays alive in font_data_ for as long as the face.
        face_ =
            TTF_OpenFontRW(SDL_RWFromConstMem(font_data_.data(), static_cast<int>(font_data_.size())), 1, pixel_size);
        if (!face_) {
            engine::log_error(std::string("text: cannot open the font: ") + TTF_GetError());
            // Without data has_font turns false and get returns early, so this failure is logged
            // once instead of for each text.
            font_data_.clear();
            return nullptr;
        }
    } else if (TTF_SetFontSize(face_, pixel_size) != 0) {
        engine::log_error(std::string("text: cannot set the font to size ") + std::to_string(pixel_size) + ": " +
                          TTF_GetError());
        return nullptr;
    }
    face_size_ = pixel_size;
    return face_;
}

// The pointer stays good until end_frame or clear drops the entry, as inserting into a std::map
// moves no other entry.
const TextCache::Rendered* TextCache::get(std::string_view text, int pixel_size, int wrap_px, int align, bool outline) {
    if (text.empty() || font_data_.empty()) return nullptr;
    KeyView key{text, pixel_size, std::max(wrap_px, 0), align, outline};
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        std::string owned(text);
        Rendered r = render(owned, key.size, key.wrap, align, outline);
        bytes_ += r.bytes;
        // A failed render is stored too, with a null fill: while the entry lives, later calls
        // return null without trying and logging again.
        it = cache_.emplace(Key{std::move(owned), key.size, key.wrap, align, outline}, r).first;
    }
    it->second.last_used = frame_;
    return it->second.fill ? &it->second : nullptr;
}

TextCache::Rendered TextCache::render(const std::string& text, int pixel_size, int wrap_px, int align, bool outline) {
    Rendered r;
    TTF_Font* f = font(pixel_size);
    if (!f) return r;
    TTF_SetFontWrappedAlign(f, align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                               : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                            : TTF_WRAPPED_ALIGN_CENTER);
    const SDL_Color white{255, 255, 255, 255};
    auto to_texture = [&](SDL_Surface* s, int* w, int* h) -> SDL_Texture* {
        if (!s) return nullptr;
        r.bytes += static_cast<std::size_t>(s->w) * s->h * 4;
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        if (w) *w = s->w;
        if (h) *h = s->h;
        SDL_FreeSurface(s);
        return t;
    };
    r.fill = to_texture(TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(wrap_px)), &r.width,
                        &r.height);
    if (!r.fill) {
        engine::log_error("text: cannot draw \"" + text.substr(0, 40) + "\": " + TTF_GetError());
        return r;
    }
    if (outline) {
        // Size 42 gives 42 / 14 = 3 pixels; sizes under 28 get 1.
        r.outline_px = std::max(1, pixel_size / 14);
        TTF_SetFontOutline(f, r.outline_px);
        r.outline = to_texture(TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(wrap_px)),
                               nullptr, nullptr);
        // The one face is shared by all texts, so an outline left on would thicken the next fill.
        TTF_SetFontOutline(f, 0);
    }
    return r;
}

void TextCache::end_frame(std::uint64_t max_idle_frames, std::size_t idle_budget_bytes) {
    ++frame_;
    auto drop = [this](auto it) {
        if (it->second.fill) SDL_DestroyTexture(it->second.fill);
        if (it->second.outline) SDL_DestroyTexture(it->second.outline);
        bytes_ -= it->second.bytes;
        return cache_.erase(it);
    };
    std::size_t idle_bytes = 0;
    // frame_ is already advanced: after frame 10 it is 11, so a stamp of 10 is spared and 9 counts
    // as idle.
    for (auto& [key, r] : cache_)
        if (r.last_used + 1 < frame_) idle_bytes += r.bytes;
    if (idle_bytes > idle_budget_bytes) {
        std::vector<std::pair<std::uint64_t, std::map<Key, Rendered, Less>::iterator>> idle;
        for (auto it = cache_.begin(); it != cache_.end(); ++it)
            if (it->second.last_used + 1 < frame_) idle.emplace_back(it->second.last_used, it);
        std::sort(idle.begin(), idle.end(), [](auto& a, auto& b) { return a.first < b.first; });
        // Erasing one map entry leaves the other stored iterators valid. With a 2 MB budget and
        // three idle texts of 1 MB, the oldest goes and the loop stops at 2 MB.
        for (auto& [used, it] : idle) {
            if (idle_bytes <= idle_budget_bytes) break;
            idle_bytes -= it->second.bytes;
            drop(it);
        }
    }
    // Age is checked on every 60th frame only: with a limit of 300, a text last drawn in frame 10
    // goes at frame 360, not 311.
    if (frame_ % 60 != 0) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.last_used > max_idle_frames)
            it = drop(it);
        else
            ++it;
    }
}

void TextCache::clear() {
    for (auto& [key, r] : cache_) {
        if (r.fill) SDL_DestroyTexture(r.fill);
        if (r.outline) SDL_DestroyTexture(r.outline);
    }
    cache_.clear();
    bytes_ = 0;
}

}  // namespace platform::sdl
