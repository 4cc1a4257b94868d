/*
 * Shows the sprites folder in a window as pages of fifteen panels, or saves the pages one by one
 * as PNG files and then ends. Each pass of the main loop first takes the waiting events, which
 * turn the page, switch full screen or end the loop, and then redraws the whole picture from the
 * page number. SpriteCache supplies the pictures and TextCache the captions, both tied to the one
 * renderer made at the start. The exit code is 2 when no window can be opened, 1 when a screenshot
 * fails and 0 otherwise.
 */
#include "platform/sdl/gallery.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/log.h"
#include "platform/sdl/backend.h"
#include "platform/sdl/draw.h"
#include "platform/sdl/sprites.h"
#include "platform/sdl/text.h"

namespace platform::sdl {

namespace {
constexpr int kColumns = 5;
constexpr int kRows = 3;
constexpr int kPerPage = kColumns * kRows;

// Draws one line of text centred on `cx` with its top at `top`. A line wider than `max_w` is
// shrunk in both directions to fit, and a shorter one is never enlarged: 300 pixels of text in a
// 150 pixel space gives a fit of 0.5. Only the red, green and blue of `color` are used.
void draw_text(SDL_Renderer* r, TextCache& texts, const std::string& text, int px, int cx, int top, SDL_Color color,
               int max_w) {
    const TextCache::Rendered* t = texts.get(text, px, 0, 1, false);
    if (!t) return;
    // The lower bound of 1 keeps a text of zero width from dividing by zero.
    float fit = std::min(1.0f, float(max_w) / std::max(t->width, 1));
    SDL_Rect dst{cx - int(t->width * fit) / 2, top, int(t->width * fit), int(t->height * fit)};
    SDL_SetTextureColorMod(t->fill, color.r, color.g, color.b);
    SDL_RenderCopy(r, t->fill, nullptr, &dst);
}
}  // namespace

int run_gallery(const GalleryOptions& options) {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    try {
        init_sdl_video();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 2;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow("Pasta Kitchen sprites", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    // Reached with no renderer both when the window failed and when the two renderer attempts did,
    // so the window is destroyed only if it exists.
    if (!renderer) {
        std::fprintf(stderr, "error: cannot open a window: %s\n", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        return 2;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    int code = 0;
    {
        // The caches live in this inner block so that they are destroyed before the renderer
        // below. SpriteCache destroys its textures in its destructor, which needs a renderer that
        // still exists.
        TextCache texts(renderer);
        texts.open_font(font_candidates(options.assets_dir));
        SpriteCache sprites(renderer, options.assets_dir + "/sprites", 1);
        // The callback holds a reference to `texts`, which is declared before `sprites` and
        // therefore outlives it.
        sprites.set_label_font([&texts] { return texts.font(14); });
        const std::vector<std::string> names = sprites.all_names();
        // Rounds up, so 31 names give (31 + 14) / 15 = 3 pages. An empty folder still counts as
        // one page, which keeps `pages - 1` from going below 0.
        int pages = std::max(1, int((names.size() + kPerPage - 1) / kPerPage));
        if (names.empty()) engine::log_error("gallery: no sprites in " + options.assets_dir + "/sprites");
        // No page has the number -1, so the first pass always sets the raster scale.
        int page = 0, shown_page = -1;
        bool running = true;
        while (running) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT) running = false;
                if (e.type == SDL_KEYDOWN) {
                    switch (e.key.keysym.sym) {
                        case SDLK_ESCAPE:
                        case SDLK_AC_BACK:
                            running = false;
                            break;
                        case SDLK_RIGHT:
                        case SDLK_DOWN:
                        case SDLK_PAGEDOWN:
                        case SDLK_SPACE:
                            page = std::min(page + 1, pages - 1);
                            break;
                        case SDLK_LEFT:
                        case SDLK_UP:
                        case SDLK_PAGEUP:
                            page = std::max(page - 1, 0);
                            break;
                        case SDLK_HOME:
                            page = 0;
                            break;
                        case SDLK_END:
                            page = pages - 1;
                            break;
                        case SDLK_F11: {
                            bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                            SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                            break;
                        }
                        default:
                            break;
                    }
                }
                if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
                    // Mouse events come in window points, so the middle is taken from the window's
                    // size and not from the renderer's output, which can have more pixels.
                    int ww = 0, wh = 0;
                    SDL_GetWindowSize(window, &ww, &wh);
                    page = e.button.x < ww / 2 ? std::max(page - 1, 0) : std::min(page + 1, pages - 1);
                }
            }
            if (!running) break;
            int ow = 0, oh = 0;
            SDL_GetRendererOutputSize(renderer, &ow, &oh);
            SDL_Rect view = letterbox(ow, oh);
            // The layout is written for a view 720 pixels high and everything is multiplied by
            // `k`: a view of 1080 gives 1.5.
            float k = view.h / 720.0f;
            if (page != shown_page) {
                // One page of textures at a time.
                sprites.clear();
                // Rounded to eighths, so a view 800 high (k = 1.11) rasterises at 9 / 8 = 1.125.
                // The separate clear() above is needed because this call drops the textures only
                // when the scale changes. A resize without a page turn keeps the current textures,
                // which are then drawn stretched.
                sprites.set_raster_scale(std::clamp(std::round(k * 8) / 8, 0.25f, 4.0f));
                shown_page = page;
            }
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            SDL_SetRenderDrawColor(renderer, 255, 243, 222, 255);
            SDL_RenderFillRect(renderer, &view);

            char header[160];
            std::snprintf(header, sizeof header, "Sprites %d to %d of %zu  -  page %d of %d  -  arrow keys turn pages",
                          names.empty() ? 0 : page * kPerPage + 1,
                          std::min<int>((page + 1) * kPerPage, int(names.size())), names.size(), page + 1, pages);
            draw_text(renderer, texts, header, int(28 * k), view.x + view.w / 2, view.y + int(12 * k),
                      {90, 58, 42, 255}, view.w - 20);

            int top = view.y + int(60 * k);
            int cell_w = view.w / kColumns, cell_h = (view.h - int(60 * k)) / kRows;
            int label_h = int(30 * k);
            for (int i = 0; i < kPerPage; ++i) {
                // On the last page the index runs past the names, and the remaining cells stay
                // empty.
                std::size_t index = std::size_t(page) * kPerPage + i;
                if (index >= names.size()) break;
                // Cells fill row by row: i = 7 is column 2 of row 1.
                int cx = view.x + (i % kColumns) * cell_w, cy = top + (i / kColumns) * cell_h;
                SDL_Rect panel{cx + int(6 * k), cy + int(6 * k), cell_w - int(12 * k), cell_h - int(12 * k)};
                SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
                SDL_RenderFillRect(renderer, &panel);
                SDL_SetRenderDrawColor(renderer, 201, 139, 79, 255);
                SDL_RenderDrawRect(renderer, &panel);
                const Sprite& s = sprites.get(names[index]);
                if (s.texture && s.pixel_width > 0 && s.pixel_height > 0) {
                    float box_w = panel.w - 12 * k, box_h = panel.h - label_h - 12 * k;
                    // The smallest factor wins, so the picture keeps its proportions and stays in
                    // its box. The last one limits enlargement: with k = 1 the box is 232 by 166,
                    // and a picture of 100 by 100 grows to 150 by 150 instead of 166.
                    float fit = std::min({box_w / s.pixel_width, box_h / s.pixel_height, 1.0f * k * 1.5f});
                    int w = int(s.pixel_width * fit), h = int(s.pixel_height * fit);
                    SDL_Rect dst{panel.x + (panel.w - w) / 2, panel.y + int(6 * k) + (int(box_h) - h) / 2, w, h};
                    SDL_RenderCopy(renderer, s.texture, nullptr, &dst);
                }
                char size[64];
                std::snprintf(size, sizeof size, "  %.2g x %.2g", s.size.x, s.size.y);
                draw_text(renderer, texts, names[index] + (s.placeholder ? "  (broken)" : size), int(17 * k),
                          panel.x + panel.w / 2, panel.y + panel.h - label_h, {90, 58, 42, 255}, panel.w - 8);
            }
            if (!options.screenshots_dir.empty()) {
                char file[64];
                std::snprintf(file, sizeof file, "/gallery_%02d.png", page + 1);
                // Saved before SDL_RenderPresent, since SDL does not promise what the back buffer
                // holds afterwards. A failed save sets the exit code but the remaining pages are
                // still written.
                if (!save_png(renderer, view, options.screenshots_dir + file)) code = 1;
            }
            SDL_RenderPresent(renderer);
            texts.end_frame();
            if (!options.screenshots_dir.empty()) {
                // With screenshots on, each pass of the loop shows and saves one page, and the
                // pass that saved the last one leaves.
                if (page + 1 >= pages) break;
                ++page;
            }
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return code;
}

}  // namespace platform::sdl
