// pasta-kitchen: the game in a window, or headless for tests and tools.
#include <cctype>
#include <SDL.h>
#include <sys/resource.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "app/test_scene.h"
#include "app/url_options.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/prefs.h"
#include "engine/scenes.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/autoplay/monkey.h"
#include "game/autoplay/player.h"
#include "game/ads/test_panel.h"
#include "game/core/settings.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "platform/sdl/backend.h"
#include "platform/sdl/gallery.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/web/web_platform.h"
#else
#include "platform/desktop/desktop_platform.h"
#endif

namespace {

using Clock = std::chrono::steady_clock;
#ifdef __EMSCRIPTEN__
using Platform = platform::web::WebPlatform;
#else
using Platform = platform::desktop::DesktopPlatform;
#endif

// In a browser: how many game frames a route playing by itself steps per animation frame, and
// whether its touches come from the page's own touch events (?touch=1).
int frames_per_draw = 1;
[[maybe_unused]] bool page_touches = false;

constexpr int kExitDone = 0;
constexpr int kExitStuck = 1;
constexpr int kExitUsage = 2;
constexpr int kExitMaxSeconds = 3;
constexpr int kExitFault = 4;
// In a browser: the game goes on in the page's animation frames after main returns.
[[maybe_unused]] constexpr int kRunsInPage = -1;

// Thrown out of the autoplayer's frames when --max-seconds is reached.
struct OutOfTime {};

void print_line(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The user's data folder of the game, ending in '/'; empty when there is none.
std::string user_data_dir() {
#ifdef __EMSCRIPTEN__
    return platform::web::storage_dir();
#endif
    char* dir = SDL_GetPrefPath("PastaKitchen", "pasta-kitchen");
    if (!dir) {
        engine::log_warning(std::string("prefs: no user data folder (") + SDL_GetError() + "); settings are not kept");
        return "";
    }
    std::string path(dir);
    SDL_free(dir);
    return path;
}

std::string default_prefs_path() {
    std::string dir = user_data_dir();
    return dir.empty() ? "" : dir + "prefs.json";
}

void report_peak_memory() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0) print_line("peak-rss-kb " + std::to_string(usage.ru_maxrss));
}

// Asks for the scene to start in: the one named, else the first of the build. An unknown name
// is refused with "error: no scene named NAME" and the first scene comes instead.
void load_start_scene(engine::World& world, const std::string& name) {
    if (!name.empty() && world.scenes().load(name)) return;
    if (world.scenes().count() > 0) world.scenes().load(0);
}

[[maybe_unused]] std::uint64_t saves_synced = 0;

#ifdef __EMSCRIPTEN__
// What the page's tests may ask the running game (see the exported functions below).
engine::World* page_world = nullptr;
platform::sdl::Window* page_window = nullptr;

// A point of the game's view in the tab's CSS pixels (what touch events and pk.where use).
engine::Vec2 css_point(platform::sdl::Window& window, engine::Vec2 p) {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(window.renderer(), &ow, &oh);
    SDL_GetWindowSize(window.window(), &ww, &wh);
    float sx = ww > 0 ? float(ow) / float(ww) : 1, sy = wh > 0 ? float(oh) / float(wh) : 1;
    return {(p.x + float(window.view().x)) / sx, (p.y + float(window.view().y)) / sy};
}

// A route played by the page's own touches: each touch the player wants is asked for on the
// console ("child touch down X,Y", "child touch move X,Y" in CSS pixels, "child touch up"), each
// tilt as "child tilt X" (in g, for the orientation sensor), and the game waits, without a
// frame, until the browser has delivered it; then the window reads it as any touch.
void play_by_page_touches(game::PlayerOptions& po, platform::sdl::Window& window) {
    // (The browser's finger, not the game's pointer, says what may come next: a press on the
    // bars beside the picture leaves the pointer up while the finger is down.)
    po.real_hand = [&window, asked = 0, down = false, last = std::string()](game::Touch touch,
                                                                            engine::Vec2 at) mutable {
        // A finger lifts or slides only while it is down; a second press slides the first.
        if (!down && touch != game::Touch::Down) return;
        if (down && touch == game::Touch::Down) touch = game::Touch::Move;
        down = touch != game::Touch::Up;
        std::string line = "child touch up";
        if (touch != game::Touch::Up) {
            engine::Vec2 css = css_point(window, at);
            char text[48];
            std::snprintf(text, sizeof text, "%.2f,%.2f", css.x, css.y);
            // The browser sends no move that goes nowhere.
            if (touch == game::Touch::Move && last == text) return;
            last = text;
            line = (touch == game::Touch::Down ? "child touch down " : "child touch move ") + last;
        }
        print_line(line);
        platform::web::wait_page_touches(++asked);
        window.begin_frame();
    };
    po.real_tilt = [&window](float x_g) {
        char line[32];
        std::snprintf(line, sizeof line, "child tilt %.2f", x_g);
        print_line(line);
        platform::web::wait_device_lean(x_g);
        window.begin_frame();
    };
}

// How long the game's own work took in one animation frame, for the page's frame-time figure.
EM_JS(void, pk_page_frame_ms, (double ms), {
    var pk = Module.pk;
    if (!pk) return;
    pk.frameMs = pk.frameMs || [];
    pk.frameMs.push(ms);
    if (pk.frameMs.length > 1200) pk.frameMs.shift();
});
#endif

// A scripted route, the monkey, or the two together (the monkey acting between the route's moves).
int play_by_itself(engine::World& world, const app::Options& o, platform::sdl::Window* window) {
    const game::Route* route = nullptr;
    if (!o.autoplay.empty()) {
        route = game::find_route(o.autoplay);
        if (!route) {
            std::fprintf(stderr, "error: no route named %s\n", o.autoplay.c_str());
            return kExitUsage;
        }
    }
    std::unique_ptr<game::Monkey> monkey;
    game::PlayerOptions po;
    po.after_frame = [&world, &o, &monkey, window, frame = 0]() mutable {
#ifdef __EMSCRIPTEN__
        // Each save reaches the browser's storage at once.
        if (world.prefs().saves() != saves_synced) {
            saves_synced = world.prefs().saves();
            platform::web::sync_storage();
        }
#endif
        if (window && ++frame % frames_per_draw == 0) {
            window->end_frame();
#ifdef __EMSCRIPTEN__
            // The page gets its turn.
            platform::web::wait_next_frame();
#endif
            window->begin_frame();
        }
        // A fault on the last frame still counts as a fault.
        if (monkey) monkey->check();
        if (o.max_seconds > 0 && world.time() >= o.max_seconds) throw OutOfTime{};
    };
#ifdef __EMSCRIPTEN__
    if (page_touches && window) play_by_page_touches(po, *window);
#endif
    game::Player player(world, po);
    if (o.monkey) {
        monkey = std::make_unique<game::Monkey>(player, *o.monkey);
        if (route) player.set_between_frames([&monkey] { monkey->between_frames(); });
    }
    game::RouteOptions ro;
    ro.shape = o.shape;
    ro.toppings = o.toppings;
    ro.match = o.match;
    ro.page = o.page;
    ro.mistakes = o.mistakes;
    ro.seed = o.seed;
    ro.ingredient = o.ingredient;
    ro.hurry = o.hurry;
    try {
        if (!route) monkey->play();
        int code = game::play_route(player, *route, ro);
        // A window closed during the demo is a quit; otherwise the route ended done or stuck.
        if (code == 4) return kExitDone;
        return code == 0 ? kExitDone : kExitStuck;
    } catch (const OutOfTime&) {
        return kExitMaxSeconds;
    } catch (const game::Stopped&) {
        // The monkey found the exit panel's Yes (or the window was closed). A long soak starts
        // the game again for the time that is left, so it says how long this one played.
        if (monkey) std::fprintf(stderr, "monkey: the game quit after %.2f s of game time\n", world.time());
        return kExitDone;
    } catch (const game::Broken& broken) {
        std::fprintf(stderr, "monkey fault: %s\n", broken.what());
        return kExitFault;
    }
}

int run_window(engine::World& world, const app::Options& o, Clock::time_point started, Platform& desktop) {
    platform::sdl::WindowOptions wo;
    wo.width = o.width;
    wo.height = o.height;
    wo.fullscreen = o.fullscreen;
    wo.assets_dir = o.assets;
#ifdef __EMSCRIPTEN__
    // The game's canvas fills the tab (the page refits it when the tab changes shape).
    platform::web::tab_size(&wo.width, &wo.height);
    page_world = &world;
#endif
    std::unique_ptr<platform::sdl::Window> window;
    try {
        window = std::make_unique<platform::sdl::Window>(world, wo);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return kExitUsage;
    }
    if (!o.screenshots.empty()) window->set_screenshot_dir(o.screenshots);
#ifdef __EMSCRIPTEN__
    page_window = window.get();
#endif
    // The share button's picture is this window's next frame.
    desktop.set_screen_capture([w = window.get()](const std::string& path) {
        w->request_screenshot(path);
        return true;
    });
    if (o.report_startup)
        window->on_first_scene_frame([started] {
            auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
            print_line("startup-ms " + std::to_string(ms));
        });
    if (!o.autoplay.empty() || o.monkey) {
        // A demo plays at the game's own pace; the hands on the mouse do not disturb it (unless
        // they are the ones that play it).
        window->set_user_input(page_touches);
        // With --screenshots a route also leaves a picture of the screen at each of its steps,
        // drawn as the step begins, before its first touch: DIR/step_NNN_LABEL.png.
        if (!o.screenshots.empty() && !o.autoplay.empty()) {
            world.set_trace([print = o.trace, dir = o.screenshots, w = window.get(), n = 0](std::string_view line) mutable {
                if (print) print_line(line);
                constexpr std::string_view kStep = "autoplay ";
                if (line.substr(0, kStep.size()) != kStep) return;
                char number[16];
                std::snprintf(number, sizeof number, "%03d", ++n);
                std::string label(line.substr(kStep.size()));
                for (char& ch : label)
                    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                w->request_screenshot(dir + "/step_" + number + "_" + label + ".png");
                w->end_frame();
            });
        }
        window->begin_frame();
        return play_by_itself(world, o, window.get());
    }
#ifdef __EMSCRIPTEN__
    // One frame per animation frame of the browser; the game and its window live on with the page.
    platform::web::run_frames([&world, o, w = window.release()] {
        if (o.max_seconds > 0 && world.time() >= o.max_seconds) return false;
        double dt = w->begin_frame();
        if (w->closed()) {
            world.prefs().flush();
            platform::web::sync_storage();
            platform::web::page_ended(kExitDone);
            return false;
        }
        double work_started = emscripten_get_now();
        world.step(dt);
        w->end_frame();
        pk_page_frame_ms(emscripten_get_now() - work_started);
        if (world.prefs().saves() != saves_synced) {
            saves_synced = world.prefs().saves();
            platform::web::sync_storage();
        }
        return true;
    });
    return kRunsInPage;
#endif
    while (true) {
        if (o.max_seconds > 0 && world.time() >= o.max_seconds) return kExitMaxSeconds;
        double dt = window->begin_frame();
        if (window->closed()) return kExitDone;
        world.step(dt);
        window->end_frame();
    }
}

int run(const app::Options& o, Clock::time_point started) {
    if (o.gallery) {
        platform::sdl::GalleryOptions go;
        go.assets_dir = o.assets;
        go.width = o.width;
        go.height = o.height;
        go.fullscreen = o.fullscreen;
        go.screenshots_dir = o.screenshots;
        return platform::sdl::run_gallery(go);
    }

    engine::WorldConfig config;
    // A monkey run never touches the child's own coins and unlocks: without --prefs its settings
    // live in memory only.
    if (!o.prefs.empty())
        config.prefs_path = o.prefs;
    else if (!o.monkey)
        config.prefs_path = default_prefs_path();
    config.seed = o.seed;
    config.screen_size = {float(o.width), float(o.height)};
    // The monkey taps every button, the menus' outside links too: those stay closed, and it
    // leaves nothing in the user's data folder (no caches, no analytics, no notifications).
    // With --prefs the game's other files go next to that file.
    std::string data_dir;
    if (!o.prefs.empty())
        data_dir = std::filesystem::absolute(o.prefs).parent_path().string() + "/";
    else if (!o.monkey)
        data_dir = user_data_dir();
    if (o.monkey) data_dir.clear();
#ifdef __EMSCRIPTEN__
    auto platform_owned = std::make_unique<Platform>(data_dir, !o.monkey);
#else
    auto platform_owned = std::make_unique<Platform>(data_dir, [&o](const std::vector<std::string>& argv) {
        if (!o.monkey) return engine::spawn_detached(argv);
        engine::log_line("monkey: not opening " + argv.back());
        return false;
    });
#endif
    Platform& desktop = *platform_owned;
    if (o.monkey) {
        desktop.set_fixed_clock(1700000000);
        desktop.set_pictures_off();
    }
    auto world_owned = std::make_unique<engine::World>(config);
    engine::World& world = *world_owned;
    // The gate asks from the system's entropy, so a child cannot learn its taps; a run that names
    // its seed (and the monkey, whose seed replays exactly) asks the same questions again.
    if (o.seed_given || o.monkey) world.guard_random().seed(o.seed);
    if (o.trace) world.set_trace(print_line);
    world.set_services(&desktop);

    // The menus' links and the remote defaults live next to the art the game runs with.
    game::set_settings_path(o.assets + "/settings.json");
    game::set_ad_test_panel(o.ad_test_panel);
    game::register_scenes(world);
    app::register_test_scene(world);
    app::register_test_routes();
    load_start_scene(world, o.scene);

    int code = kExitDone;
    if (o.headless) {
        if (!o.screenshots.empty()) engine::log_warning("--screenshots needs a window; none are taken with --headless");
        platform::headless::load_clip_lengths(world, o.assets + "/audio");
        if (!o.autoplay.empty() || o.monkey)
            code = play_by_itself(world, o, nullptr);
        else
            code = platform::headless::run(world, o.max_seconds);
    } else {
        code = run_window(world, o, started, desktop);
    }
    if (code == kRunsInPage) {
        // The page's frames go on with the game: it lives as long as the page does.
        world_owned.release();
        platform_owned.release();
        return code;
    }
    world.prefs().flush();
#ifdef __EMSCRIPTEN__
    platform::web::sync_storage();
#endif
    return code;
}

}  // namespace

#ifdef __EMSCRIPTEN__
extern "C" {
// Every scene of the build, one name a line (the page's tests take a picture of each).
EMSCRIPTEN_KEEPALIVE const char* pk_page_scene_names() {
    static std::string names;
    names.clear();
    if (!page_world) return "";
    for (int i = 0; i < page_world->scenes().count(); ++i) names += page_world->scenes().name_at(i) + "\n";
    return names.c_str();
}

// Opens a scene by name at the end of the next frame, as --scene does at the start (the page's
// tests take a picture of each); false for a name the build does not have.
EMSCRIPTEN_KEEPALIVE int pk_page_load_scene(const char* name) {
    return page_world && name && page_world->scenes().load(name) ? 1 : 0;
}

// Where a finger would touch the active object of that name, in the page's CSS pixels (the
// page's touch tests tap there with real touch events): 0 when there is none, 1 when it takes a
// touch now, 2 when its collider is off (an ingredient already poured).
EMSCRIPTEN_KEEPALIVE int pk_page_where(const char* name, float* xy) {
    if (!page_world || !page_window || !name) return 0;
    engine::Ref<engine::GameObject> object = page_world->find(name);
    if (!object || !object->active_in_hierarchy()) return 0;
    game::Player player(*page_world);
    engine::Vec2 p = css_point(*page_window, player.screen_point(*object));
    xy[0] = p.x;
    xy[1] = p.y;
    auto box = object->component<engine::BoxCollider>();
    return !box || box->enabled() ? 1 : 2;
}
}

// The page's query ("?autoplay=free&trace=1").
EM_JS(char*, pk_page_query, (), {
    var q = (typeof location !== "undefined" && location.search) ? location.search : "";
    var n = lengthBytesUTF8(q) + 1;
    var p = _malloc(n);
    stringToUTF8(q, p, n);
    return p;
});
#endif

int main(int argc, char** argv) {
    auto started = Clock::now();
#if defined(__GLIBC__)
    // Pictures come and go with the scenes: blocks of their size are mapped apiece and given back
    // to the system when freed, instead of staying in the heap (glibc raises this bound by itself
    // after the first large free, and the heap then keeps what every scene change frees).
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    // The sound's thread allocates a little as it plays: in the one heap, not in an arena of its own.
    mallopt(M_ARENA_MAX, 1);
#endif
    std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string error;
#ifdef __EMSCRIPTEN__
    // In a browser the options come from the page's address; the art is packed with the page.
    char* query = pk_page_query();
    auto from_url = app::url_options(query, &error);
    std::free(query);
    if (!from_url) {
        std::fprintf(stderr, "pasta-kitchen: %s\n", error.c_str());
        platform::web::page_ended(kExitUsage);
        return kExitUsage;
    }
    for (const std::string& key : from_url->ignored)
        engine::log_warning("the page's address option " + key + " is not one the page takes");
    frames_per_draw = from_url->speed;
    page_touches = from_url->touch;
    std::vector<std::string> url_args = {"--assets", "/assets"};
    url_args.insert(url_args.end(), from_url->args.begin(), from_url->args.end());
    args.assign(url_args.begin(), url_args.end());
#endif
    auto options = app::parse_options(args, &error);
    if (!options) {
        std::fprintf(stderr, "pasta-kitchen: %s\n\n%s", error.c_str(), app::usage().c_str());
#ifdef __EMSCRIPTEN__
        platform::web::page_ended(kExitUsage);
#endif
        return kExitUsage;
    }
    if (options->help) {
        std::fputs(app::usage().c_str(), stdout);
        return kExitDone;
    }
    int code = run(*options, started);
    if (code == kRunsInPage) return kExitDone;
    if (options->report_startup) report_peak_memory();
#ifdef __EMSCRIPTEN__
    platform::web::page_ended(code);
#endif
    SDL_Quit();
    return code;
}

// In a sanitizer build: SDL's audio start-up opens a D-Bus connection (for the audio thread's
// priority) when there is a display, and libdbus keeps a small buffer of it for the life of the
// process. That is the system's, not ours; a windowed monkey run under asan would end on it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
