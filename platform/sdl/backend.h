#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/scene_sprites.h"
#include "platform/sdl/draw.h"
#include "platform/sdl/input_mapper.h"
#include "platform/sdl/sprites.h"
#include "platform/sdl/text.h"

namespace engine {
class World;
}
#ifdef __EMSCRIPTEN__
namespace platform::web {
class CanvasFrame;
}
#endif

namespace platform::sdl {

class MixerAudio;

struct WindowOptions {
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool audio = true;
    std::string assets_dir;  // holds sprites/, audio/ and optionally fonts/
    std::string title = "Pasta Kitchen";
    // Frames wait so that they come about 60 times a second (off for tests that play fast).
    bool paced = true;
};

// Saves the output's pixels inside `rect` as a PNG; false (with a log line) when it cannot.
bool save_png(SDL_Renderer* renderer, const SDL_Rect& rect, const std::string& path);

// Starts SDL's video (and, when asked, its audio) and throws std::runtime_error with SDL's
// reason when it cannot. Called once before any window is made.
void init_sdl_video();

// The game in a window: it reads the window's events into the world's input, draws the
// world's scene each frame, plays its sounds, and prepares each loading scene's textures.
class Window {
public:
    // Throws std::runtime_error when no window can be made.
    Window(engine::World& world, WindowOptions options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Before a world step: the events since the last frame, and the real seconds it lasted
    // (at most 0.1, so that a stall does not throw the game forward).
    double begin_frame();
    // After a world step: draws it, saves the screenshots that are due and shows it, then
    // waits so that frames come about 60 times a second.
    void end_frame();

    // The window was closed (or the game asked to quit).
    bool closed() const { return closed_; }
    // The player's hands on mouse and keys count (off while a demo plays itself).
    void set_user_input(bool on) { input_.set_enabled(on); }
    // Saves DIR/NAME.png of each scene once it has been shown for 3 s of game time.
    void set_screenshot_dir(std::string dir) { screenshot_dir_ = std::move(dir); }
    // Saves the next drawn frame as a PNG.
    void request_screenshot(std::string path) { screenshot_path_ = std::move(path); }
    // Called once, right after the first frame of the first scene reached the screen.
    void on_first_scene_frame(std::function<void()> fn) { first_frame_ = std::move(fn); }
    // Called after each scene change once the textures are the new scene's and the kept ones:
    // the others given back, what the scene shows first and the kept list prepared.
    void on_scene_textures_settled(std::function<void(const std::string& scene)> fn) { settled_ = std::move(fn); }
    // The sprites each scene draws, as the game ships them.
    const engine::SceneSprites& scene_sprite_lists() const { return lists_; }
    void toggle_fullscreen();
    // The shape of the game's view inside the window (width / height), with bars around it;
    // 0 lets the view fill the whole window (for a camera that fits itself to the screen).
    void set_view_aspect(float aspect) {
        view_aspect_ = aspect;
        update_view();
    }

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    SpriteCache& sprites() { return *sprites_; }
    TextCache& texts() { return *texts_; }
    const SDL_Rect& view() const { return view_; }
    bool audio_open() const { return audio_ != nullptr; }

private:
    void update_view();
    void open_audio();
    void track_scene();
    // The list of a scene: the shipped one, else what it drew when last shown.
    const std::set<std::string>* scene_list(const std::string& scene) const;
    // The part of it shown from the scene's first frames, prepared ahead.
    const std::set<std::string>* scene_start(const std::string& scene) const;
    bool wanted_now(const std::string& sprite) const;
    void change_textures();
    void track_loading();
    void leave_covered_scene();
    void settle_textures();
    void release_hidden();

    engine::World& world_;
    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<SpritePreparer> preparer_;
    std::unique_ptr<SceneDrawer> drawer_;
    std::unique_ptr<MixerAudio> audio_;
#ifdef __EMSCRIPTEN__
    // In a browser drawing in software: the frame the renderer draws into.
    std::unique_ptr<platform::web::CanvasFrame> canvas_frame_;
#endif
    InputMapper input_;
    SDL_Rect view_{0, 0, 1280, 720};
    float view_aspect_ = 16.0f / 9.0f;
    bool closed_ = false;
    bool late_init_done_ = false;
    bool screen_kept_on_ = false;

    Uint64 last_counter_ = 0;
    Uint64 frame_start_ = 0;
    std::uint64_t frames_ = 0;
    float pending_scale_ = 0;
    int scale_stable_frames_ = 0;

    std::string scene_;    // the scene shown, as last seen
    std::string loading_;  // the scene a loading screen prepares, as last seen
    int loading_frames_ = 0;
    int hidden_frames_ = 0;  // frames in a row with the world partly hidden by a cover
    double scene_since_ = 0;
    std::string screenshot_dir_;
    std::set<std::string> screenshots_taken_;
    std::string screenshot_path_;
    std::function<void()> first_frame_;

    engine::SceneSprites lists_;
    std::vector<std::string> settle_todo_;
    std::size_t settle_next_ = 0;
    bool settling_ = false;
    std::function<void(const std::string&)> settled_;
};

}  // namespace platform::sdl
