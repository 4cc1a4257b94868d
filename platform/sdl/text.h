#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace platform::sdl {

// Where the game looks for Comfortaa: a copy in the asset folder, then the Debian
// fonts-comfortaa package's paths.
std::vector<std::string> font_candidates(const std::string& assets_dir);

// Texts rendered once into textures, white, so that their colour and fades are a texture
// tint. Textures not drawn for a while are dropped again.
class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    // Opens the first font that exists; false with one clear log line when there is none.
    bool open_font(const std::vector<std::string>& candidates);
    bool has_font() const { return !font_data_.empty(); }
    const std::string& font_path() const { return font_path_; }
    // The font set to a pixel size, or null without a font. One face serves every size (each
    // size opened apiece would hold a copy of the font's tables), so the pointer is good until
    // the next call asks for another size.
    TTF_Font* font(int pixel_size);

    struct Rendered {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;  // the same text drawn thicker, for the outline
        int width = 0, height = 0;       // of the fill texture
        int outline_px = 0;              // how far the outline texture reaches beyond the fill
        std::uint64_t last_used = 0;
        std::size_t bytes = 0;
    };
    // wrap_px: the width the lines wrap at (0: only at line breaks). align: 0 left, 1 centre, 2 right.
    // Null for an empty text or without a font.
    const Rendered* get(std::string_view text, int pixel_size, int wrap_px, int align, bool outline);

    // Counts frames; textures unused for `max_idle_frames` are dropped, and sooner, oldest
    // first, while those not drawn this frame hold more than `idle_budget_bytes` (a counter
    // that runs up through a hundred values leaves a hundred textures behind).
    void end_frame(std::uint64_t max_idle_frames = 300, std::size_t idle_budget_bytes = 2u << 20);
    std::size_t texture_bytes() const { return bytes_; }
    void clear();
    std::size_t size() const { return cache_.size(); }

private:
    struct Key {
        std::string text;
        int size, wrap, align;
        bool outline;
    };
    struct KeyView {
        std::string_view text;
        int size, wrap, align;
        bool outline;
    };
    struct Less {
        using is_transparent = void;
        template <class K>
        static auto tied(const K& k) {
            return std::make_tuple(k.size, k.wrap, k.align, k.outline, std::string_view(k.text));
        }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return tied(a) < tied(b);
        }
    };
    Rendered render(const std::string& text, int pixel_size, int wrap_px, int align, bool outline);

    SDL_Renderer* renderer_;
    std::string font_data_;
    std::string font_path_;
    TTF_Font* face_ = nullptr;
    int face_size_ = 0;
    std::map<Key, Rendered, Less> cache_;
    std::uint64_t frame_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace platform::sdl
