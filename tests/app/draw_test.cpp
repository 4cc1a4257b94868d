// What the window draws for the scene data: sorting, the camera, mirroring, fills and canvases.
// Drawn into memory with SDL's software renderer, 160 x 90 pixels (12.5 pixels per world unit).
#include "platform/sdl/draw.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render.h"
#include "engine/world.h"
#include "platform/sdl/sprites.h"
#include "platform/sdl/text.h"
#include "run_app.h"

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

struct Rgb {
    int r, g, b;
};
constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kCream{255, 243, 222};

// Each case is drawn both ways the backend draws: rectangles as copies (the software
// renderer's fast path) and everything as triangles (as on a graphics card).
class Drawing : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        dir_ = app_test::temp_dir();
        auto svg = [&](const char* name, const char* body) {
            std::ofstream(dir_ + "/" + name + ".svg")
                << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="-100 -100 200 200">)"
                << body << "</svg>";
        };
        svg("red", R"(<rect x="-100" y="-100" width="200" height="200" fill="#ff0000"/>)");
        svg("blue", R"(<rect x="-100" y="-100" width="200" height="200" fill="#0000ff"/>)");
        svg("red_left", R"(<rect x="-100" y="-100" width="100" height="200" fill="#ff0000"/>)"
                        R"(<rect x="0" y="-100" width="100" height="200" fill="#0000ff"/>)");
        svg("red_corner", R"(<rect x="-100" y="-100" width="200" height="200" fill="#0000ff"/>)"
                          R"(<rect x="-100" y="-100" width="100" height="100" fill="#ff0000"/>)");
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 160, 90, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        sprites_ = std::make_unique<platform::sdl::SpriteCache>(renderer_, dir_, 0.125f);
        texts_ = std::make_unique<platform::sdl::TextCache>(renderer_);
        fresh_world();
    }
    void TearDown() override {
        world_.reset();
        sprites_.reset();
        texts_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        std::filesystem::remove_all(dir_);
    }

    // An empty world with its camera, for each case of a table.
    void fresh_world() {
        world_ = std::make_unique<engine::World>(engine::WorldConfig{"", 1, {160, 90}});
        auto cam = world_->create("Main Camera");
        cam->tag = "MainCamera";
        cam->add_component<engine::Camera>();
    }
    engine::Ref<engine::SpriteRenderer> sprite(const char* art, Vec3 at, const char* layer, int order) {
        auto o = world_->create(art);
        o->transform().set_local_position(at);
        auto sr = o->add_component<engine::SpriteRenderer>();
        sr->sprite = art;
        sr->sorting_layer = layer;
        sr->order = order;
        return sr;
    }
    engine::Ref<engine::GameObject> canvas(int sort_order) {
        auto o = world_->create("Canvas");
        o->add_component<engine::Canvas>()->sort_order = sort_order;
        return o;
    }
    // A plain coloured image over the whole canvas.
    engine::Ref<engine::Image> full_image(engine::Ref<engine::GameObject> parent, Color color) {
        auto o = world_->create("Image", parent);
        o->add_component<engine::RectTransform>()->size = {1280, 720};
        auto img = o->add_component<engine::Image>();
        img->color = color;
        return img;
    }
    void draw() {
        platform::sdl::SceneDrawer drawer(renderer_, *sprites_, *texts_);
        drawer.batch().set_prefer_copies(GetParam());
        drawer.draw(*world_, {0, 0, 160, 90});
        SDL_RenderFlush(renderer_);
    }
    Rgb at(int x, int y) const {
        const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    static bool near(Rgb a, Rgb b) {
        return std::abs(a.r - b.r) < 12 && std::abs(a.g - b.g) < 12 && std::abs(a.b - b.b) < 12;
    }

    std::string dir_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<platform::sdl::SpriteCache> sprites_;
    std::unique_ptr<platform::sdl::TextCache> texts_;
    std::unique_ptr<engine::World> world_;
};

TEST_P(Drawing, SortingLayerComesBeforeOrderAndOrderBeforeBuildOrder) {
    sprite("blue", {-3, 0, 0}, "Default_2", 0);
    sprite("red", {-3, 0, 0}, "Default", 10);
    sprite("red", {3, 0, 0}, "Default", 1);
    sprite("blue", {3, 0, 0}, "Default", 0);
    draw();
    EXPECT_TRUE(near(at(80 - 37, 45), kBlue));  // the upper layer wins over a higher order
    EXPECT_TRUE(near(at(80 + 37, 45), kRed));   // the higher order wins over a later build
}

TEST_P(Drawing, SpritesSitWhereTheCameraSeesThemAtTheirSizeAndMirrored) {
    // Two units wide, centred 2 units right of and 1 unit above the camera.
    auto sr = sprite("red_left", {2, 1, 0}, "Default", 0);
    draw();
    EXPECT_TRUE(near(at(80 + 25 - 6, 45 - 12), kRed));
    EXPECT_TRUE(near(at(80 + 25 + 6, 45 - 12), kBlue));
    EXPECT_TRUE(near(at(80 + 25 + 14, 45 - 12), kCream));  // just past its right edge
    EXPECT_TRUE(near(at(80, 45), kCream));

    sr->flip_x = true;
    draw();
    EXPECT_TRUE(near(at(80 + 25 - 6, 45 - 12), kBlue));
    EXPECT_TRUE(near(at(80 + 25 + 6, 45 - 12), kRed));
}

TEST_P(Drawing, ASpriteTurnedAQuarterShowsItsLeftHalfWhereTheTurnTakesIt) {
    // Turned a quarter either way, and a quarter either way mirrored: the software renderer takes a
    // quad that lies square on the screen for a plain rectangle and once drew some of these turns
    // mirrored.
    struct Case {
        float degrees;
        bool flip_x;
        int red_dy;  // where the red left half goes: -1 above the middle, +1 below
    };
    for (Case c : {Case{90, false, +1}, Case{-90, false, -1}, Case{270, false, -1}, Case{90, true, -1},
                   Case{-90, true, +1}}) {
        SCOPED_TRACE(testing::Message() << c.degrees << (c.flip_x ? " mirrored" : ""));
        fresh_world();
        auto sr = sprite("red_left", {2, 1, 0}, "Default", 0);
        sr->flip_x = c.flip_x;
        sr->game_object().transform().set_local_euler({0, 0, c.degrees});
        draw();
        EXPECT_TRUE(near(at(80 + 25, 45 - 12 + 6 * c.red_dy), kRed));
        EXPECT_TRUE(near(at(80 + 25, 45 - 12 - 6 * c.red_dy), kBlue));
    }
}

TEST_P(Drawing, ASpriteTurnedAnyAngleShowsEachCornerWhereTheTurnTakesIt) {
    // The software renderer draws turned pictures with its turning copy: the angle's sign, the
    // mirrors and a mirroring scale must come out as the triangles draw them.
    struct Case {
        float degrees;
        bool flip_x, flip_y;
        float scale_x;
    };
    for (Case c : {Case{30, false, false, 1}, Case{150, false, false, 1}, Case{-60, false, false, 1},
                   Case{30, true, false, 1}, Case{-60, false, true, 1}, Case{200, true, true, 1},
                   Case{45, false, false, -1}, Case{-120, false, true, -1}}) {
        SCOPED_TRACE(testing::Message() << c.degrees << (c.flip_x ? " mirrored" : "") << (c.flip_y ? " upside down" : "")
                                        << " scale " << c.scale_x);
        fresh_world();
        auto sr = sprite("red_corner", {0, 0, 0}, "Default", 0);
        sr->flip_x = c.flip_x;
        sr->flip_y = c.flip_y;
        sr->game_object().transform().set_local_euler({0, 0, c.degrees});
        sr->game_object().transform().set_local_scale({c.scale_x, 1, 1});
        draw();
        // The middle of the red top-left quarter, half a unit from the pivot each way, mirrored
        // and turned as the sprite is.
        float x = (c.flip_x ? 0.5f : -0.5f) * c.scale_x, y = c.flip_y ? -0.5f : 0.5f;
        float a = c.degrees * 3.14159265f / 180;
        float dx = (x * std::cos(a) - y * std::sin(a)) * 12.5f, dy = -(x * std::sin(a) + y * std::cos(a)) * 12.5f;
        int px = int(std::lround(dx)), py = int(std::lround(dy));
        EXPECT_TRUE(near(at(80 + px, 45 + py), kRed));
        EXPECT_TRUE(near(at(80 - px, 45 - py), kBlue));
    }
}

TEST_P(Drawing, FillsCoverTheFilledPartFromTheirOrigin) {
    struct Case {
        const char* name;
        engine::FillMethod method;
        int origin;
        float amount;
        std::vector<std::pair<int, int>> filled, empty;
    };
    using M = engine::FillMethod;
    const Case cases[] = {
        {"horizontal from the left", M::Horizontal, 0, 0.5f, {{40, 45}}, {{120, 45}}},
        {"horizontal from the right", M::Horizontal, 1, 0.25f, {{150, 45}}, {{100, 45}}},
        {"vertical from the top", M::Vertical, 1, 0.5f, {{80, 20}}, {{80, 70}}},
        {"radial from the top, clockwise", M::Radial360, 2, 0.25f, {{120, 20}}, {{40, 20}, {120, 70}, {40, 70}}},
        {"radial three quarters from the bottom", M::Radial360, 0, 0.75f, {{40, 70}, {40, 20}, {120, 20}}, {{120, 70}}},
        {"empty", M::Radial360, 0, 0, {}, {{80, 45}, {40, 20}}},
    };
    for (const Case& c : cases) {
        world_->clear_scene();
        world_->step(0);
        auto img = full_image(canvas(0), {1, 0, 0, 1});
        img->fill_method = c.method;
        img->fill_origin = c.origin;
        img->fill_amount = c.amount;
        draw();
        for (auto [x, y] : c.filled) EXPECT_TRUE(near(at(x, y), kRed)) << c.name << " at " << x << "," << y;
        for (auto [x, y] : c.empty) EXPECT_TRUE(near(at(x, y), kCream)) << c.name << " at " << x << "," << y;
    }
}

TEST_P(Drawing, CanvasesDrawBySortOrderOverTheWorld) {
    sprite("red", {0, 0, 0}, "Default_2", 100);
    full_image(canvas(5), {0, 0, 1, 1});
    full_image(canvas(1), {1, 0, 0, 1});
    draw();
    EXPECT_TRUE(near(at(80, 45), kBlue));
}

TEST_P(Drawing, AnOpaquePictureOverTheWholeViewLeavesWhatItHidesUndrawn) {
    // A loading screen: an opaque picture over the whole screen, a label over it. What lies
    // beneath is not drawn, so its textures are not touched while it is hidden.
    sprite("red", {0, 0, 0}, "Default", 0);
    auto low = canvas(1);
    full_image(low, {1, 1, 1, 1})->sprite = "red_left";
    auto high = canvas(2);
    full_image(high, {1, 1, 1, 1})->sprite = "blue";
    auto label = world_->create("Label", high);
    label->add_component<engine::RectTransform>()->size = {200, 200};
    label->add_component<engine::Image>()->sprite = "red_corner";
    sprites_->prepare("blue");  // a picture is known to be opaque once it has been rasterised
    draw();
    EXPECT_TRUE(near(at(2, 2), kBlue));
    EXPECT_TRUE(near(at(74, 39), kRed));  // the label's red corner, over the cover
    EXPECT_TRUE(sprites_->cached("red_corner"));
    EXPECT_FALSE(sprites_->cached("red"));
    EXPECT_FALSE(sprites_->cached("red_left"));

    // The same in the world: an opaque room over the kitchen.
    sprites_->clear();
    fresh_world();
    sprite("red", {0, 0, 0}, "Default", 0);
    auto room = sprite("blue", {0, 0, 0}, "Default", 5);
    room->transform().set_local_scale({10, 10, 1});
    sprite("red_corner", {0, 0, 0}, "Default", 6);
    sprites_->prepare("blue");
    draw();
    EXPECT_TRUE(near(at(2, 2), kBlue));
    EXPECT_TRUE(sprites_->cached("red_corner"));
    EXPECT_FALSE(sprites_->cached("red"));

    // Turned a little, or see-through, it covers nothing: everything beneath is drawn.
    for (auto change : {+[](engine::Image& i) { i.game_object().transform().set_local_euler({0, 0, 10}); },
                        +[](engine::Image& i) { i.color.a = 0.5f; }}) {
        sprites_->clear();
        fresh_world();
        sprite("red", {0, 0, 0}, "Default", 0);
        auto cover = full_image(canvas(2), {1, 1, 1, 1});
        cover->sprite = "blue";
        sprites_->prepare("blue");
        change(*cover);
        draw();
        EXPECT_TRUE(sprites_->cached("red"));
    }
}

INSTANTIATE_TEST_SUITE_P(BothWays, Drawing, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Copies" : "Triangles"; });

}  // namespace

namespace {

// The software renderer draws a picture of one plain colour stretched over a rect as a filled
// rect, and a fully opaque picture at its own size without blending: each must leave every
// pixel exactly as the blended copy of the picture would.
TEST(DrawingShortcuts, PlainAndOpaquePicturesLandPixelForPixelAsBlendedCopies) {
    std::string dir = app_test::temp_dir();
    auto svg = [&](const char* name, const char* body) {
        std::ofstream(dir + "/" + name + ".svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80" viewBox="-40 -40 80 80">)" << body
            << "</svg>";
    };
    svg("plain", R"(<rect x="-40" y="-40" width="80" height="80" fill="#ffffff"/>)");
    svg("plain_wood", R"(<rect x="-40" y="-40" width="80" height="80" fill="#c98b4f"/>)");
    svg("two_halves", R"(<rect x="-40" y="-40" width="40" height="80" fill="#ff0000"/>)"
                      R"(<rect x="0" y="-40" width="40" height="80" fill="#5bb55a"/>)");
    struct Case {
        const char* sprite;
        SDL_FRect at;
        SDL_Color tint;
    };
    const Case cases[] = {
        {"plain", {-500, -500, 2000, 2000}, {255, 255, 255, 140}},  // the dimmed screen behind a pop-up
        {"plain", {10, 10, 70, 30}, {40, 40, 40, 255}},
        {"plain_wood", {30, 5, 97, 61}, {200, 120, 250, 77}},
        {"two_halves", {60, 20, 40, 40}, {255, 255, 255, 255}},  // at its own size
        {"two_halves", {61.3f, 20.6f, 40, 40}, {180, 255, 90, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        std::vector<Uint32> pixels[2];
        for (int way = 0; way < 2; ++way) {
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 160, 90, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            {
                // 2 pixels a unit: the pictures are 40 pixels square.
                platform::sdl::SpriteCache sprites(renderer, dir, 0.5f);
                platform::sdl::GeometryBatch batch(renderer);
                batch.set_prefer_copies(true);
                // Something to blend over: a red, a cream and a half-dark band.
                for (auto [x, color] : {std::pair{0, SDL_Color{255, 0, 0, 255}}, {55, SDL_Color{255, 243, 222, 255}},
                                        {110, SDL_Color{20, 90, 200, 120}}}) {
                    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
                    SDL_Rect band{x, 0, 55, 90};
                    SDL_RenderFillRect(renderer, &band);
                }
                const platform::sdl::Sprite& s = sprites.get(c.sprite);
                EXPECT_TRUE(std::string(c.sprite) == "two_halves" ? s.pixels.opaque && !s.pixels.solid : s.pixels.solid);
                SDL_FPoint p[4] = {{c.at.x, c.at.y}, {c.at.x + c.at.w, c.at.y}, {c.at.x + c.at.w, c.at.y + c.at.h},
                                   {c.at.x, c.at.y + c.at.h}};
                const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                batch.quad(s.texture, p, uv, c.tint, way == 0 ? s.pixels : platform::sdl::PixelTraits{});
                batch.flush();
                SDL_RenderFlush(renderer);
            }
            for (int y = 0; y < 90; ++y)
                for (int x = 0; x < 160; ++x)
                    pixels[way].push_back(
                        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch)[x]);
            SDL_DestroyRenderer(renderer);
            SDL_FreeSurface(surface);
        }
        int differ = 0;
        for (std::size_t i = 0; i < pixels[0].size(); ++i) differ += pixels[0][i] != pixels[1][i];
        EXPECT_EQ(differ, 0);
    }
    std::filesystem::remove_all(dir);
}

TEST(Letterbox, TheViewIsTheLargestCentred16By9Rectangle) {
    struct Case {
        int w, h;
        SDL_Rect view;
    };
    const Case cases[] = {
        {1280, 720, {0, 0, 1280, 720}},    // exactly 16:9
        {1600, 720, {160, 0, 1280, 720}},  // wider: bars left and right
        {1280, 900, {0, 90, 1280, 720}},   // taller: bars above and below
        {0, 0, {0, 0, 1, 1}},              // a window with no size yet
    };
    for (const Case& c : cases) {
        SDL_Rect v = platform::sdl::letterbox(c.w, c.h);
        EXPECT_EQ(v.x, c.view.x) << c.w << "x" << c.h;
        EXPECT_EQ(v.y, c.view.y) << c.w << "x" << c.h;
        EXPECT_EQ(v.w, c.view.w) << c.w << "x" << c.h;
        EXPECT_EQ(v.h, c.view.h) << c.w << "x" << c.h;
    }
}

}  // namespace
