// Loading the sprite art: sizes and pivots from the SVGs, and a visible placeholder with a log
// line naming the file for anything that cannot be drawn.
#include "platform/sdl/sprites.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log.h"
#include "platform/sdl/text.h"
#include "run_app.h"
#include "support/log_capture.h"

namespace {

using platform::sdl::Sprite;
using platform::sdl::SpriteCache;

// A drawing target in memory: no window needed.
struct Canvas {
    Canvas() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Canvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

using test_support::LogCapture;

class Sprites : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = app_test::temp_dir();
        write("red_square",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="-50 -50 100 100">)"
              R"(<rect x="-50" y="-50" width="100" height="100" fill="#ff0000"/></svg>)");
        write("low_pivot",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="-100 -75 200 100">)"
              R"(<rect x="-100" y="-75" width="200" height="100" fill="#00ff00"/></svg>)");
        write("not_svg", "PNG? no, just some bytes \x01\x02\x03");
        write("no_size", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="10" height="10"/></svg>)");
        // One side given, the other from proportions that take it past a float.
        write("endless", R"(<svg width="100" viewBox="-50 -50 100 3.3e38"><circle r="40"/></svg>)");
        // Zero bytes in the text: the rasteriser stops reading at the first one.
        using namespace std::string_literals;
        write("nul_after_tag", "<svg width=\"100\" height=\"100\">\0\0\0\0<rect width=\"100\" height=\"100\"/></svg>"s);
        write("nul_in_tag",
              "<svg xmlns=\"htt\0\0\0\0www.w3.org/2000/svg\" viewBox=\"-50 -50 100 100\"><circle r=\"40\"/></svg>"s);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    void write(const std::string& name, const std::string& text) { std::ofstream(dir_ + "/" + name + ".svg") << text; }
    std::string dir_;
};

TEST_F(Sprites, AnSvgKeepsItsSizeInWorldUnitsAndItsPivot) {
    Canvas c;
    SpriteCache cache(c.renderer, dir_, 0.5f);
    const Sprite& red = cache.get("red_square");
    EXPECT_FALSE(red.placeholder);
    ASSERT_NE(red.texture, nullptr);
    EXPECT_FLOAT_EQ(red.size.x, 1);
    EXPECT_FLOAT_EQ(red.size.y, 1);
    EXPECT_EQ(red.pixel_width, 50);  // rasterised at the asked scale
    EXPECT_FLOAT_EQ(red.pivot.x, 0.5f);
    EXPECT_FLOAT_EQ(red.pivot.y, 0.5f);

    const Sprite& low = cache.get("low_pivot");
    EXPECT_FLOAT_EQ(low.size.x, 2);
    EXPECT_FLOAT_EQ(low.size.y, 1);
    // The SVG's origin is three quarters down the picture: a quarter up from its bottom.
    EXPECT_FLOAT_EQ(low.pivot.x, 0.5f);
    EXPECT_FLOAT_EQ(low.pivot.y, 0.25f);
}

TEST_F(Sprites, WhatCannotBeDrawnLogsTheFileAndShowsAPlaceholder) {
    struct Case {
        std::string name;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"nowhere", dir_ + "/nowhere.svg"},
        {"not_svg", dir_ + "/not_svg.svg"},
        {"no_size", dir_ + "/no_size.svg"},
        {"endless", dir_ + "/endless.svg"},              // else an endless sprite
        {"nul_after_tag", dir_ + "/nul_after_tag.svg"},  // else drawn blank, without a line
        {"nul_in_tag", dir_ + "/nul_in_tag.svg"},        // else SDL2_image leaks what it parsed
        {"../red_square", "../red_square"},
    };
    for (const Case& k : cases) {
        Canvas c;
        LogCapture log;
        SpriteCache cache(c.renderer, dir_, 1);
        const Sprite& s = cache.get(k.name);
        EXPECT_TRUE(s.placeholder) << k.name;
        ASSERT_NE(s.texture, nullptr) << k.name;
        EXPECT_TRUE(log.mentions(k.logged)) << k.name << ": " << (log.lines.empty() ? "" : log.lines[0]);
        // It is logged once, not on every frame that draws it.
        cache.get(k.name);
        EXPECT_EQ(log.lines.size(), 1u) << k.name;
        // A broken or missing sprite is a fault worth fixing, not a passing notice.
        EXPECT_EQ(log.errors, log.lines) << k.name;

        // The placeholder is a loud magenta checker.
        SDL_RenderCopy(c.renderer, s.texture, nullptr, nullptr);
        SDL_RenderFlush(c.renderer);
        const Uint8* px = static_cast<const Uint8*>(c.surface->pixels);
        EXPECT_EQ(px[0], 255);
        EXPECT_EQ(px[1], 0);
        EXPECT_EQ(px[2], 255);
    }
}

TEST(SvgFrame, PivotIsTheOriginWhenItLiesInsideThePicture) {
    struct Case {
        const char* svg;
        float px, py;
    };
    const Case cases[] = {
        {R"(<svg width="100" height="50" viewBox="-50 -25 100 50">)", 0.5f, 0.5f},
        {R"(<svg width="100" height="50" viewBox="0 0 100 50">)", 0.5f, 0.5f},
        {R"(<svg width="100" height="100" viewBox="-20,-80,100,100">)", 0.2f, 0.2f},
        {R"(<svg width="100" height="100">)", 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        engine::Vec2 p = platform::sdl::svg_pivot(c.svg);
        EXPECT_FLOAT_EQ(p.x, c.px) << c.svg;
        EXPECT_FLOAT_EQ(p.y, c.py) << c.svg;
    }
    EXPECT_FALSE(platform::sdl::svg_size("<!-- <svg width='1' height='1'> --> nothing"));
    // A side worked out from the box's proportions must stay a usable size.
    EXPECT_FALSE(platform::sdl::svg_size(R"(<svg height="1e-30" viewBox="0 0 1e-30 1">)"));
    EXPECT_FALSE(platform::sdl::svg_size(R"(<svg width="100" viewBox="0 0 100 3.3e38">)"));
    auto tall = platform::sdl::svg_size(R"(<svg width="100" viewBox="0 0 50 200">)");
    ASSERT_TRUE(tall);
    EXPECT_FLOAT_EQ(tall->y, 400);
}

TEST(Font, AMissingFontNamesTheDebianPackage) {
    Canvas c;
    LogCapture log;
    platform::sdl::TextCache texts(c.renderer);
    EXPECT_FALSE(texts.open_font({"/nonexistent/Comfortaa-Bold.ttf"}));
    EXPECT_TRUE(log.mentions("fonts-comfortaa"));
    // The machine lacks a package; the game runs on without texts.
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(log.warnings.size(), 1u);
    EXPECT_EQ(texts.get("Hello", 20, 0, 1, false), nullptr);
}

TEST(Font, ACounterRunningThroughValuesLeavesOnlyABudgetOfOldTexturesBehind) {
    Canvas c;
    if (!TTF_WasInit()) {
        ASSERT_EQ(TTF_Init(), 0);
    }
    platform::sdl::TextCache texts(c.renderer);
    if (!texts.open_font(platform::sdl::font_candidates(PK_SOURCE_DIR "/assets"))) GTEST_SKIP() << "no Comfortaa here";
    // The judges' marks count up a tenth every few frames; the title is drawn every frame.
    constexpr std::size_t kBudget = 64 * 1024;
    std::size_t most = 0;
    for (int i = 0; i < 100; ++i) {
        ASSERT_NE(texts.get("Pasta Kitchen", 60, 0, 1, true), nullptr);
        ASSERT_NE(texts.get(std::to_string(i / 10) + "." + std::to_string(i % 10), 180, 0, 1, true), nullptr);
        texts.end_frame(300, kBudget);
        most = std::max(most, texts.size());
    }
    // The title and the newest value stay, with a few old values within the budget.
    EXPECT_LT(most, 20u);
    EXPECT_NE(texts.get("Pasta Kitchen", 60, 0, 1, true), nullptr);
    // Without the budget every value would have stayed for its 300 frames.
    platform::sdl::TextCache unbounded(c.renderer);
    ASSERT_TRUE(unbounded.open_font(platform::sdl::font_candidates(PK_SOURCE_DIR "/assets")));
    for (int i = 0; i < 100; ++i) {
        unbounded.get(std::to_string(i), 180, 0, 1, true);
        unbounded.end_frame(300, SIZE_MAX);
    }
    EXPECT_EQ(unbounded.size(), 100u);
}

}  // namespace
