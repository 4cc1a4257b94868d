#pragma once

#include <SDL.h>

#include <vector>

// Drawing in software in a browser tab. SDL's own window surface in a page has its red and blue
// the other way round from the layout its software renderer is quick at, so every blended fill
// and sprite would take SDL's slow per-pixel path. Instead the frame is drawn into a picture of
// the quick layout and handed to the page's canvas whole.
namespace platform::web {

// True when the browser draws WebGL without a graphics chip (a software rasteriser such as
// SwiftShader or llvmpipe), or has no WebGL at all: SDL's software renderer is then the quicker.
bool webgl_is_software();

class CanvasFrame {
public:
    explicit CanvasFrame(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~CanvasFrame();
    CanvasFrame(const CanvasFrame&) = delete;
    CanvasFrame& operator=(const CanvasFrame&) = delete;

    // Before drawing: the renderer draws into the frame, which follows the canvas's size.
    void begin();
    // After drawing: shows the frame on the canvas (in place of SDL_RenderPresent).
    void present();

private:
    SDL_Renderer* renderer_;
    SDL_Texture* frame_ = nullptr;
    int width_ = 0, height_ = 0;
    std::vector<Uint32> pixels_;  // the frame's copy, as the canvas takes it (RGBA bytes)
};

}  // namespace platform::web
