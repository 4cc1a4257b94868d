#include "platform/web/canvas_frame.h"

#include <emscripten.h>

#include "engine/log.h"

// clang-format off
EM_JS(int, pk_web_webgl_is_software, (), {
    var canvas = document.createElement("canvas");
    var gl = canvas.getContext("webgl", {failIfMajorPerformanceCaveat: true});
    if (!gl) return 1;
    var info = gl.getExtension("WEBGL_debug_renderer_info");
    var name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : "";
    var lose = gl.getExtension("WEBGL_lose_context");
    if (lose) lose.loseContext();
    return /swiftshader|llvmpipe|softpipe|software|basic render/i.test(name) ? 1 : 0;
});

// The frame's RGBA bytes onto the page's canvas, at its own size.
EM_JS(void, pk_web_show_frame, (const Uint8* rgba, int width, int height), {
    var canvas = Module.canvas;
    var f = Module.pkFrame;
    if (!f || f.canvas !== canvas) f = Module.pkFrame = {canvas: canvas, ctx: canvas.getContext("2d", {alpha: false})};
    if (!f.ctx) return;
    // Drawn in software, the frame has the tab's size in CSS pixels; the canvas shows it at
    // that size whatever the device's pixel ratio.
    if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
    }
    if (!f.image || f.image.width !== width || f.image.height !== height) f.image = f.ctx.createImageData(width, height);
    f.image.data.set(HEAPU8.subarray(rgba, rgba + width * height * 4));
    f.ctx.putImageData(f.image, 0, 0);
});
// clang-format on

namespace platform::web {

bool webgl_is_software() { return pk_web_webgl_is_software() != 0; }

CanvasFrame::~CanvasFrame() {
    if (frame_) SDL_DestroyTexture(frame_);
}

void CanvasFrame::begin() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // (A frame that could not be made is asked for again only at the next size.)
    if (w != width_ || h != height_) {
        if (frame_) SDL_DestroyTexture(frame_);
        // Opaque 32-bit pixels, red in the high byte: the layout SDL's fills and blends are quick at.
        frame_ = w > 0 && h > 0 ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, w, h)
                                : nullptr;
        if (!frame_ && w > 0 && h > 0)
            engine::log_warning(std::string("canvas: no frame to draw in: ") + SDL_GetError());
        width_ = w;
        height_ = h;
        pixels_.assign(std::size_t(w) * std::size_t(h), 0);
    }
    if (frame_) SDL_SetRenderTarget(renderer_, frame_);
}

void CanvasFrame::present() {
    if (!frame_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    // A straight copy of the frame's rows; then red and blue change places and the pixels become
    // opaque in one pass (quicker than SDL's own conversion between the two layouts).
    bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, pixels_.data(), width_ * 4) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    if (!read) return;
    for (Uint32& p : pixels_) p = 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
    pk_web_show_frame(reinterpret_cast<const Uint8*>(pixels_.data()), width_, height_);
}

}  // namespace platform::web
