#include "platform/sdl/backend.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/scenes.h"
#include "engine/services.h"
#include "engine/world.h"
#include "platform/sdl/audio.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/canvas_frame.h"
#include "platform/web/web_platform.h"
#endif

namespace platform::sdl {

namespace {
// A scene's screenshot is taken once it has been shown this long (game time).
constexpr double kScreenshotAfter = 3.0;
[[maybe_unused]] constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kLongestFrame = 0.1;
// Sprites not drawn for this many frames give their textures back (the kept ones excepted):
// a scene's parts hidden for good (the kitchen behind the judges' room, the tools of a step
// done) do not stay for the rest of it.
constexpr std::uint64_t kSpriteIdleFrames = 600;
// Sprites hidden this long by an opaque sprite over the whole view give their textures back
// at once, without waiting as idle ones do.
constexpr int kHiddenFrames = 30;
// After a scene change, the scene's listed sprites not drawn yet are rasterised this long a
// frame, after the frame is on screen.
constexpr double kSettleBudgetMs = 4.0;

// Without a graphics card the GL driver is a software rasteriser that costs some 75 MB and
// most of the start-up time; SDL's own software renderer draws our flat 2D scenes with far
// less. A renderer asked for by name (SDL_RENDER_DRIVER) is always respected.
bool prefer_software_renderer() {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return false;
#ifdef __EMSCRIPTEN__
    // The same in a browser whose WebGL is drawn in software.
    return platform::web::webgl_is_software();
#elif defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    return !std::filesystem::exists("/dev/dri", ec);
#else
    return false;
#endif
}

std::string file_safe(std::string name) {
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ':') c = '_';
    if (name.empty() || name.front() == '.') name.insert(name.begin(), '_');
    return name;
}
}  // namespace

void init_sdl_video() {
    static bool done = false;
    if (done) return;
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    // The Android back key reaches the game as a key instead of closing it.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // A child's first tap on a window that is not in front already counts.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
#ifdef __EMSCRIPTEN__
    // The page's own loop hands the browser its turn once per frame; SDL's extra pause after
    // each picture would split every frame in two.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
#endif
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start SDL's video: ") + SDL_GetError());
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    done = true;
}

bool save_png(SDL_Renderer* renderer, const SDL_Rect& rect, const std::string& path) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        engine::log_error("screenshot " + path + ": " + SDL_GetError());
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
    if (!ok) engine::log_error("screenshot " + path + ": cannot read the frame: " + SDL_GetError());
    if (ok) {
        std::error_code ec;
        auto parent = std::filesystem::path(path).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        ok = IMG_SavePNG(surface, path.c_str()) == 0;
        if (!ok) engine::log_error("screenshot " + path + ": cannot write it: " + IMG_GetError());
    }
    SDL_FreeSurface(surface);
    return ok;
}

Window::Window(engine::World& world, WindowOptions options) : world_(world), options_(std::move(options)) {
    init_sdl_video();
    bool software = prefer_software_renderer();
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(options_.width, 160), std::max(options_.height, 90), flags);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, 320, 180);
    if (!software) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        SDL_DestroyWindow(window_);
        throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
#ifdef __EMSCRIPTEN__
    if (software) canvas_frame_ = std::make_unique<platform::web::CanvasFrame>(renderer_);
#endif

    texts_ = std::make_unique<TextCache>(renderer_);
    texts_->open_font(font_candidates(options_.assets_dir));
    update_view();
    sprites_ = std::make_unique<SpriteCache>(renderer_, options_.assets_dir + "/sprites", pending_scale_);
    sprites_->set_label_font([texts = texts_.get()] { return texts->font(14); });
    // Without the file every scene learns its list when first shown.
    lists_.read(options_.assets_dir + "/scene_sprites.txt");
    preparer_ =
        std::make_unique<SpritePreparer>(*sprites_, [this](const std::string& scene) { return scene_start(scene); });
    world_.scenes().set_preparer([this](const std::string& scene) {
        // The next scene's textures come once the scene left behind has given its hidden ones back.
        if (scene != loading_ || loading_frames_ < 3) return 0.0f;
        return (*preparer_)(scene);
    });
    drawer_ = std::make_unique<SceneDrawer>(renderer_, *sprites_, *texts_);
    // Until the sound device opens (after the first frame), sources play silently and still
    // know how long their clips last.
    if (auto* silent = dynamic_cast<engine::SilentAudio*>(&world_.audio()))
        silent->load_lengths(options_.assets_dir + "/audio");

    last_counter_ = frame_start_ = SDL_GetPerformanceCounter();
}

Window::~Window() {
    // Closing the sound device and freeing the textures takes a moment; the child should not
    // stare at a black window meanwhile.
    if (window_) SDL_HideWindow(window_);
    world_.scenes().set_preparer(nullptr);
    if (audio_) world_.set_audio(nullptr);
    audio_.reset();
    drawer_.reset();
    preparer_.reset();
    sprites_.reset();
    texts_.reset();
#ifdef __EMSCRIPTEN__
    canvas_frame_.reset();
#endif
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void Window::open_audio() {
    try {
        engine::AudioDevice& silent = world_.audio();
        audio_ = std::make_unique<MixerAudio>(options_.assets_dir + "/audio");
        // What the first frames started silently is heard from now on.
        std::vector<engine::AudioSource*> playing;
        for (auto& o : world_.objects())
            for (auto& source : o->components<engine::AudioSource>())
                if (silent.is_playing(*source)) playing.push_back(source.try_get());
        world_.set_audio(audio_.get());
        for (engine::AudioSource* source : playing) {
            audio_->set_source_volume(*source, source->volume);
            audio_->play(*source, source->clip, source->loop);
        }
    } catch (const std::exception& e) {
        // The game plays on without sound; sources still report their clips as playing.
        engine::log_warning(std::string("audio: ") + e.what() + "; the game plays silently");
    }
}

void Window::update_view() {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // A minimised window keeps the picture it had.
    if (ow <= 0 || oh <= 0 || (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)) return;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // A camera that fits itself to the screen's shape gets the whole window; so does a world
    // with no camera yet (the first scene is built during the first frame and fits itself to
    // the screen's size as it starts, so that size must be the window's own from the start).
    engine::Camera* camera = world_.main_camera();
    bool fill = view_aspect_ <= 0 || !camera || camera->fits_screen;
    view_ = fill ? SDL_Rect{0, 0, ow, oh} : letterbox(ow, oh, view_aspect_);
    input_.set_view(view_, ww > 0 ? float(ow) / ww : 1, wh > 0 ? float(oh) / wh : 1, ow, oh);
    world_.set_screen_size({float(view_.w), float(view_.h)});
    // Sprites are drawn at their size on a 1280x720 view times this, in steps of an eighth.
    float scale = std::clamp(std::round(view_.h / 720.0f * 8) / 8, 0.25f, 4.0f);
    pending_scale_ = scale;
}

void Window::toggle_fullscreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    update_view();
}

double Window::begin_frame() {
    frame_start_ = SDL_GetPerformanceCounter();
    engine::Input& in = world_.input();
    input_.begin_frame(in);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            closed_ = true;
            world_.services().quit();
            continue;
        }
        if (e.type == SDL_KEYDOWN && !e.key.repeat &&
            (e.key.keysym.sym == SDLK_F11 || (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
            toggle_fullscreen();
            continue;
        }
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED))
            update_view();
        // The game going to the background and coming back (reminders, app-open ads).
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) in.has_focus = false;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) in.has_focus = true;
        input_.handle(e, in);
    }
#ifdef __EMSCRIPTEN__
    // In a browser the device's own tilt sensor leans it too, where the browser gives one.
    float lean_x = 0, lean_z = 0;
    if (platform::web::device_lean(&lean_x, &lean_z)) input_.set_device_lean(lean_x, lean_z);
    // The game's canvas follows the tab when it changes shape (a turned tablet, a resized window).
    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP)) {
        int tab_w = 0, tab_h = 0, win_w = 0, win_h = 0, min_w = 0, min_h = 0;
        platform::web::tab_size(&tab_w, &tab_h);
        SDL_GetWindowMinimumSize(window_, &min_w, &min_h);
        tab_w = std::max(tab_w, min_w);
        tab_h = std::max(tab_h, min_h);
        SDL_GetWindowSize(window_, &win_w, &win_h);
        if (tab_w != win_w || tab_h != win_h) SDL_SetWindowSize(window_, tab_w, tab_h);
    }
#endif
    input_.end_events(in);
    update_view();
    if (world_.services().screen_kept_on() != screen_kept_on_) {
        screen_kept_on_ = world_.services().screen_kept_on();
        if (screen_kept_on_)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
    if (world_.services().quit_requested()) closed_ = true;

    Uint64 now = SDL_GetPerformanceCounter();
    double dt = double(now - last_counter_) / double(SDL_GetPerformanceFrequency());
    last_counter_ = now;
    return std::clamp(dt, 0.0, kLongestFrame);
}

void Window::track_scene() {
    const std::string& active = world_.scenes().active_name();
    if (active == scene_) return;
    scene_ = active;
    scene_since_ = world_.time();
    sprites_->begin_scene(scene_);
    change_textures();
}

const std::set<std::string>* Window::scene_list(const std::string& scene) const {
    if (const std::set<std::string>* shipped = lists_.of(scene)) return shipped;
    return sprites_->scene_sprites(scene);
}

const std::set<std::string>* Window::scene_start(const std::string& scene) const {
    if (const std::set<std::string>* shipped = lists_.at_start(scene)) return shipped;
    return sprites_->scene_sprites(scene);
}

bool Window::wanted_now(const std::string& sprite) const {
    if (lists_.kept().count(sprite)) return true;
    if (const std::set<std::string>* now = scene_list(scene_); now && now->count(sprite)) return true;
    const std::string& next = world_.scenes().loading_name();
    if (next.empty()) return false;
    const std::set<std::string>* after = scene_list(next);
    return after && after->count(sprite);
}

void Window::change_textures() {
    // What neither this scene nor the one a loading screen prepares uses is given back; what
    // this scene shows first and has not got yet is rasterised over the next frames (the rest
    // of its list when first drawn).
    sprites_->release_except([this](const std::string& sprite) { return wanted_now(sprite); });
    if (audio_) audio_->release_idle_clips();
#if defined(__GLIBC__)
    // What the old scene's objects freed goes back to the system too, not only to the heap.
    malloc_trim(0);
#endif
    settle_todo_.assign(lists_.kept().begin(), lists_.kept().end());
    if (const std::set<std::string>* now = scene_start(scene_))
        settle_todo_.insert(settle_todo_.end(), now->begin(), now->end());
    sprites_->largest_first(settle_todo_);
    settle_next_ = 0;
    settling_ = true;
}

void Window::track_loading() {
    const std::string& next = world_.scenes().loading_name();
    if (next == loading_) return;
    loading_ = next;
    loading_frames_ = 0;
}

void Window::leave_covered_scene() {
    if (loading_.empty() || loading_frames_ >= 3 || ++loading_frames_ < 3) return;
    // A loading screen covers the scene it leaves: once it has been drawn, the textures of what
    // it hides (the scene beneath, its pop-ups) are given back before the next scene's come.
    sprites_->drop_unused(1, [this](const std::string& sprite) {
        if (lists_.kept().count(sprite)) return true;
        const std::set<std::string>* after = scene_list(loading_);
        return after && after->count(sprite);
    });
}

void Window::release_hidden() {
    const std::vector<std::string>& hidden = drawer_->hidden_sprites();
    hidden_frames_ = hidden.empty() ? 0 : hidden_frames_ + 1;
    if (hidden_frames_ != kHiddenFrames) return;
    std::set<std::string> gone(hidden.begin(), hidden.end());
    // A sprite also drawn over the cover stays (it was used this frame), and so do the kept
    // ones and what a loading screen prepares for the next scene.
    sprites_->drop_unused(kHiddenFrames / 2, [this, &gone](const std::string& sprite) {
        if (!gone.count(sprite) || lists_.kept().count(sprite)) return true;
        const std::set<std::string>* next = loading_.empty() ? nullptr : scene_start(loading_);
        return next && next->count(sprite) > 0;
    });
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void Window::settle_textures() {
    if (!settling_) return;
    Uint64 start = SDL_GetPerformanceCounter();
    double ticks_per_ms = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    while (settle_next_ < settle_todo_.size()) {
        const std::string& name = settle_todo_[settle_next_++];
        if (sprites_->cached(name)) continue;
        sprites_->prepare(name);
        if ((SDL_GetPerformanceCounter() - start) / ticks_per_ms >= kSettleBudgetMs) return;
    }
    settling_ = false;
    if (settled_) settled_(scene_);
}

void Window::end_frame() {
    // The step may have built a new scene: its camera decides the view it is drawn in.
    update_view();
    track_scene();
    track_loading();
    // A new window size re-rasterises the sprites, once the size has settled.
    if (pending_scale_ != sprites_->raster_scale()) {
        if (++scale_stable_frames_ > 15) {
            sprites_->set_raster_scale(pending_scale_);
            scale_stable_frames_ = 0;
            change_textures();
        }
    } else {
        scale_stable_frames_ = 0;
    }

#ifdef __EMSCRIPTEN__
    if (canvas_frame_) canvas_frame_->begin();
#endif
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawer_->draw(world_, view_);

    if (!screenshot_dir_.empty() && !scene_.empty() && world_.time() - scene_since_ >= kScreenshotAfter &&
        screenshots_taken_.insert(scene_).second)
        save_png(renderer_, view_, screenshot_dir_ + "/" + file_safe(scene_) + ".png");
    if (!screenshot_path_.empty()) {
        save_png(renderer_, view_, screenshot_path_);
        screenshot_path_.clear();
    }
#ifdef __EMSCRIPTEN__
    if (canvas_frame_)
        canvas_frame_->present();
    else
#endif
        SDL_RenderPresent(renderer_);

    if (first_frame_ && !scene_.empty()) {
        auto fn = std::move(first_frame_);
        first_frame_ = nullptr;
        fn();
    }
    bool sound_allowed = true;
#ifdef __EMSCRIPTEN__
    // A browser holds sound until the first touch; opened after it, the sound starts at once,
    // and what played silently until then is heard from there on.
    sound_allowed = platform::web::user_has_interacted();
#endif
    if (!late_init_done_ && sound_allowed) {
        // Sound and gamepads come after the first picture is up: looking for them can take a while.
        late_init_done_ = true;
        if (options_.audio) open_audio();
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    settle_textures();
    leave_covered_scene();
    release_hidden();

    ++frames_;
    sprites_->set_frame(frames_);
    if (frames_ % 60 == 0)
        sprites_->drop_unused(kSpriteIdleFrames, [this](const std::string& sprite) {
            // What a loading screen prepared for the next scene waits for it, drawn or not.
            const std::set<std::string>* next = loading_.empty() ? nullptr : scene_start(loading_);
            return lists_.kept().count(sprite) > 0 || (next && next->count(sprite) > 0);
        });
    texts_->end_frame();

#ifndef __EMSCRIPTEN__
    if (!options_.paced) return;
    // Frames come about 60 times a second also where the display does not pace them (the
    // browser's animation frames pace a page).
    double spent = double(SDL_GetPerformanceCounter() - frame_start_) / double(SDL_GetPerformanceFrequency());
    if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
#endif
}

}  // namespace platform::sdl
