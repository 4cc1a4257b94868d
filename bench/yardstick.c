/* The bare SDL2 program the game's start-up is measured against: a 1280x720 window with the
 * software renderer, one SVG sprite rasterised, one line of text, presented. It prints
 * "startup-ms N" when that first frame is on screen and "peak-rss-kb N" at the end, the way
 * the game does with --report-startup, and keeps presenting for SECONDS (default 1).
 *
 *   yardstick SVG_FILE FONT_FILE [SECONDS]
 */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>

int main(int argc, char **argv) {
    SDL_Window *window;
    SDL_Renderer *renderer;
    SDL_Texture *sprite = NULL, *line = NULL;
    SDL_Rect sprite_rect = {0, 0, 1280, 720}, line_rect = {0, 0, 0, 0};
    double seconds = argc > 3 ? atof(argv[3]) : 1.0;
    struct rusage usage;

    if (argc < 3) {
        fprintf(stderr, "usage: yardstick SVG_FILE FONT_FILE [SECONDS]\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        fprintf(stderr, "yardstick: %s\n", SDL_GetError());
        return 1;
    }
    if (TTF_Init() != 0) return 1;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window = SDL_CreateWindow("yardstick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    if (!window) return 1;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;

    {
        SDL_RWops *rw = SDL_RWFromFile(argv[1], "rb");
        SDL_Surface *surface = rw ? IMG_LoadSizedSVG_RW(rw, 1280, 720) : NULL;
        if (rw) SDL_RWclose(rw);
        if (surface) {
            sprite = SDL_CreateTextureFromSurface(renderer, surface);
            SDL_FreeSurface(surface);
        }
    }
    {
        TTF_Font *font = TTF_OpenFont(argv[2], 40);
        SDL_Color white = {255, 255, 255, 255};
        SDL_Surface *surface = font ? TTF_RenderUTF8_Blended(font, "Pasta Kitchen", white) : NULL;
        if (surface) {
            line = SDL_CreateTextureFromSurface(renderer, surface);
            line_rect.x = (1280 - surface->w) / 2;
            line_rect.y = 600;
            line_rect.w = surface->w;
            line_rect.h = surface->h;
            SDL_FreeSurface(surface);
        }
        if (font) TTF_CloseFont(font);
    }
    if (!sprite || !line) {
        fprintf(stderr, "yardstick: cannot draw %s or %s\n", argv[1], argv[2]);
        return 1;
    }

    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, sprite, NULL, &sprite_rect);
    SDL_RenderCopy(renderer, line, NULL, &line_rect);
    SDL_RenderPresent(renderer);
    printf("startup-ms %u\n", (unsigned)SDL_GetTicks());
    fflush(stdout);

    {
        Uint32 until = SDL_GetTicks() + (Uint32)(seconds * 1000);
        while (SDL_GetTicks() < until) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
            }
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, sprite, NULL, &sprite_rect);
            SDL_RenderCopy(renderer, line, NULL, &line_rect);
            SDL_RenderPresent(renderer);
            SDL_Delay(16);
        }
    }
    if (getrusage(RUSAGE_SELF, &usage) == 0) printf("peak-rss-kb %ld\n", usage.ru_maxrss);
    SDL_DestroyTexture(sprite);
    SDL_DestroyTexture(line);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
