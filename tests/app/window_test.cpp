// The game in a real window (the X server of xvfb-run, or SDL's offscreen driver when there is
// none): the test scene's screenshot shows its sprites, its text and its filled bar.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/render.h"
#include "engine/scenes.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/core/scene_names.h"
#include "game/game.h"
#include "platform/sdl/backend.h"
#include "run_app.h"

namespace {

struct Rgb {
    int r, g, b;
};

class Screenshot {
public:
    explicit Screenshot(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Screenshot() { SDL_FreeSurface(surface_); }
    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Rgb at(int x, int y) const {
        const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

std::vector<std::string> window_env() {
    std::vector<std::string> env{"SDL_AUDIODRIVER=dummy"};
    // The system libraries a window brings (X11, D-Bus) keep some memory to the end, which a
    // sanitizer build's leak checker would report as the game's.
    const char* asan = std::getenv("ASAN_OPTIONS");
    env.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":detect_leaks=0");
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) env.push_back("SDL_VIDEODRIVER=offscreen");
    return env;
}

TEST(Window, TheTestSceneScreenshotShowsItsSpritesTextAndFill) {
    std::string dir = app_test::temp_dir();
    std::vector<std::string> env = window_env();
    auto run = app_test::run_app({"--scene", "Engine_Test_Scene", "--screenshots", dir, "--max-seconds", "3.5",
                                  "--size", "640x360", "--prefs", dir + "/prefs.json"},
                                 env);
    EXPECT_EQ(run.exit_code, 3) << run.err;

    Screenshot shot(dir + "/Engine_Test_Scene.png");
    ASSERT_TRUE(shot.loaded()) << run.err;
    ASSERT_EQ(shot.width(), 640);
    ASSERT_EQ(shot.height(), 360);

    // Not blank: a drawn kitchen has many colours.
    std::set<int> colours;
    for (int y = 0; y < 360; y += 3)
        for (int x = 0; x < 640; x += 3) {
            Rgb c = shot.at(x, y);
            colours.insert(c.r << 16 | c.g << 8 | c.b);
        }
    EXPECT_GT(colours.size(), 200u);

    // The bowl (a world sprite) is blue where it stands.
    Rgb bowl = shot.at(140, 250);
    EXPECT_GT(bowl.b, bowl.r + 40) << bowl.r << "," << bowl.g << "," << bowl.b;

    // The bar is green up to 60 % of its length and pale after.
    Rgb filled = shot.at(250, 315), unfilled = shot.at(420, 315);
    EXPECT_GT(filled.g, filled.r + 30) << filled.r << "," << filled.g << "," << filled.b;
    EXPECT_GT(unfilled.r, 200);
    EXPECT_GT(unfilled.b, 150);

    // The title is white lettering over the cream wall.
    int white = 0;
    for (int y = 15; y < 55; ++y)
        for (int x = 120; x < 520; ++x) {
            Rgb c = shot.at(x, y);
            if (c.r > 245 && c.g > 245 && c.b > 245) ++white;
        }
    EXPECT_GT(white, 300);
    std::filesystem::remove_all(dir);
}

TEST(Window, TheGalleryPagesThroughEverySprite) {
    // Sixteen sprites, fifteen to a page: two pages, the second with one sprite on it.
    std::string dir = app_test::temp_dir();
    std::filesystem::create_directories(dir + "/assets/sprites");
    for (int i = 0; i < 16; ++i)
        std::ofstream(dir + "/assets/sprites/dot_" + std::to_string(i) + ".svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="-50 -50 100 100">)"
            << R"(<circle r="40" fill="#e8503a"/></svg>)";
    auto run =
        app_test::run_app({"--gallery", "--assets", dir + "/assets", "--screenshots", dir + "/pages"}, window_env());
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(dir + "/pages/gallery_01.png"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/pages/gallery_02.png"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/pages/gallery_03.png"));
    std::filesystem::remove_all(dir);
}

// How much of a row of the screen is one colour: a plain band of the clear colour is all of it.
double plain_share(const Screenshot& shot, int y) {
    Rgb first = shot.at(0, y);
    int same = 0;
    for (int x = 0; x < shot.width(); ++x) {
        Rgb c = shot.at(x, y);
        same += std::abs(c.r - first.r) + std::abs(c.g - first.g) + std::abs(c.b - first.b) < 12;
    }
    return double(same) / shot.width();
}

// The view fills the window from the very first frame at every window shape: the splash's first
// picture is the whole window, the main menu's background reaches its top and bottom edges on the
// frame it first shows, and the loading screen's picture keeps its red edge strips out of view.
TEST(Window, EveryShapeIsFittedToTheWholeWindowFromTheFirstFrame) {
    struct Shape {
        const char* size;
        int w, h;
    };
    for (Shape shape : {Shape{"1024x768", 1024, 768}, Shape{"1280x720", 1280, 720}, Shape{"844x390", 844, 390}}) {
        SCOPED_TRACE(shape.size);
        std::string dir = app_test::temp_dir();
        auto run = app_test::run_app({"--autoplay", "free", "--screenshots", dir, "--max-seconds", "4", "--size",
                                      shape.size, "--prefs", dir + "/prefs.json"},
                                     window_env());
        EXPECT_EQ(run.exit_code, 3) << run.err;

        // Each picture is taken as its step begins, on the first frame of the splash and of the
        // main menu.
        Screenshot splash(dir + "/step_001_splash.png"), menu(dir + "/step_002_main_menu.png"),
            loading(dir + "/step_003_main_menu_loading.png");
        for (const Screenshot* shot : {&splash, &menu, &loading}) {
            ASSERT_TRUE(shot->loaded()) << run.err;
            EXPECT_EQ(shot->width(), shape.w);
            EXPECT_EQ(shot->height(), shape.h);
        }
        for (int y : {2, shape.h / 20, shape.h - 1 - shape.h / 20, shape.h - 3})
            EXPECT_LT(plain_share(menu, y), 0.9) << "the main menu's row " << y << " is a plain band";
        for (int y : {2, shape.h - 3}) {
            Rgb edge = loading.at(shape.w / 2, y);
            EXPECT_FALSE(edge.r > 200 && edge.g < 110 && edge.b < 90)
                << "the loading screen's row " << y << " is red: " << edge.r << "," << edge.g << "," << edge.b;
        }
        std::filesystem::remove_all(dir);
    }
}

// A window the player resizes while playing: the very frame after, the camera, the canvases'
// screen and the background fit the new shape, and the background still reaches every edge.
TEST(Window, AWindowResizedWhilePlayingIsFittedAgainOnTheNextFrame) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::FakeServices services;
    engine::World world;
    world.set_services(&services);
    game::register_scenes(world);
    world.scenes().load(std::string(game::scene::Main_Menu));
    std::string dir = app_test::temp_dir();
    platform::sdl::WindowOptions wo;
    wo.audio = false;
    wo.paced = false;
    wo.assets_dir = std::string(PK_SOURCE_DIR) + "/assets";
    {
        platform::sdl::Window window(world, wo);
        auto frame = [&] {
            window.begin_frame();
            world.step(1.0 / 60);
            window.end_frame();
        };
        for (int i = 0; i < 5; ++i) frame();
        struct Shape {
            int w, h;
            float half_height;
        };
        for (Shape shape : {Shape{1024, 768, 4.8f}, Shape{844, 390, 3.6f}, Shape{1280, 720, 3.6f}}) {
            SCOPED_TRACE(testing::Message() << shape.w << "x" << shape.h);
            SDL_SetWindowSize(window.window(), shape.w, shape.h);
            std::string path = dir + "/" + std::to_string(shape.w) + ".png";
            window.request_screenshot(path);
            frame();
            EXPECT_EQ(window.view().w, shape.w);
            EXPECT_EQ(window.view().h, shape.h);
            EXPECT_EQ(world.screen_size().x, float(shape.w));
            EXPECT_EQ(world.screen_size().y, float(shape.h));
            ASSERT_NE(world.main_camera(), nullptr);
            EXPECT_FLOAT_EQ(world.main_camera()->half_height, shape.half_height);
            Screenshot shot(path);
            ASSERT_TRUE(shot.loaded());
            EXPECT_EQ(shot.width(), shape.w);
            for (int y : {2, shape.h - 3}) EXPECT_LT(plain_share(shot, y), 0.9) << "row " << y << " is a plain band";
        }
    }
    std::filesystem::remove_all(dir);
    SDL_Quit();
}

// On a machine with no network the game plays on: the window's game clock runs past the ten
// seconds after which the no-internet check would have stopped it. The game runs in a network
// namespace of its own that has nothing but the loopback device.
TEST(Window, WithoutANetworkTheGameClockRunsOn) {
    if (std::system("/usr/bin/unshare -rn /bin/true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no network namespace can be made here";
    std::string dir = app_test::temp_dir();
    auto run = app_test::run_app({"--scene", std::string(game::scene::Main_Menu), "--max-seconds", "11", "--size",
                                  "640x360", "--prefs", dir + "/prefs.json", "--trace"},
                                 window_env(), {"/usr/bin/timeout", "60", "/usr/bin/unshare", "-rn"});
    EXPECT_EQ(run.exit_code, 3) << run.err;
    EXPECT_TRUE(run.has_line("scene " + std::string(game::scene::Main_Menu))) << run.out;
    std::filesystem::remove_all(dir);
}

}  // namespace
