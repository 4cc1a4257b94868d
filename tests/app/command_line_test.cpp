// The pasta-kitchen command line, run headless on the engine test scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/options.h"
#include "run_app.h"

using app_test::AppRun;
using app_test::run_app;

namespace {

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override { dir_ = app_test::temp_dir(); }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string prefs() const { return dir_ + "/prefs.json"; }
    AppRun headless(std::vector<std::string> args) {
        args.insert(args.begin(), {"--headless", "--trace", "--prefs", prefs()});
        return run_app(args);
    }
    std::string dir_;
};

std::size_t index_of(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

TEST_F(CommandLine, TracesTheSceneLoadAndStopsAtMaxSecondsWithExitThree) {
    AppRun run = headless({"--scene", "Engine_Test_Scene", "--max-seconds", "1"});
    EXPECT_EQ(run.exit_code, 3) << run.err;
    auto lines = run.lines();
    ASSERT_GE(lines.size(), 2u) << run.out;
    EXPECT_EQ(lines[0], "load Engine_Test_Scene");
    EXPECT_EQ(lines[1], "scene Engine_Test_Scene");
}

TEST_F(CommandLine, AnUnknownStartSceneIsRefusedAndTheFirstSceneComes) {
    AppRun run = headless({"--scene", "No_Such_Scene", "--max-seconds", "0.5"});
    EXPECT_EQ(run.exit_code, 3) << run.err;
    auto lines = run.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "error: no scene named No_Such_Scene");
    EXPECT_FALSE(run.has_line("scene No_Such_Scene"));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](auto& l) { return l.starts_with("scene "); })) << run.out;
}

TEST_F(CommandLine, AutoplayDoneExitsZeroAndAnUnknownLoadKeepsTheCurrentScene) {
    AppRun run = headless({"--autoplay", "engine_test"});
    EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
    auto lines = run.lines();
    std::size_t tap = index_of(lines, "autoplay tap the button");
    std::size_t pref = index_of(lines, "pref Test_Button_Clicks=1");
    std::size_t refused = index_of(lines, "error: no scene named No_Such_Scene");
    std::size_t done = index_of(lines, "autoplay done");
    ASSERT_LT(done, lines.size()) << run.out;
    EXPECT_LT(tap, pref);
    EXPECT_LT(pref, refused);
    EXPECT_LT(refused, done);
    // Nothing was loaded after the refusal: the test scene stayed.
    for (std::size_t i = refused + 1; i < lines.size(); ++i) EXPECT_FALSE(lines[i].starts_with("scene ")) << lines[i];
    EXPECT_EQ(lines.back(), "autoplay done");

    // The tap's preference reached the file named by --prefs.
    std::ifstream in(prefs());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Test_Button_Clicks"), std::string::npos);
}

TEST_F(CommandLine, AutoplayStuckExitsOneNamingTheStepAndTheScene) {
    AppRun run = headless({"--autoplay", "engine_test_stuck"});
    EXPECT_EQ(run.exit_code, 1) << run.err;
    EXPECT_EQ(run.lines().back(), "autoplay stuck: wait for what never comes (No_Such_Object) in Engine_Test_Scene");
}

TEST_F(CommandLine, MaxSecondsEndsAnAutoplayThatWouldWaitLonger) {
    AppRun run = headless({"--autoplay", "engine_test_stuck", "--max-seconds", "2"});
    EXPECT_EQ(run.exit_code, 3) << run.err;
    EXPECT_FALSE(run.out.find("autoplay stuck") != std::string::npos) << run.out;
}

TEST_F(CommandLine, TheSameSeedPlaysTheSameTrace) {
    AppRun a = headless({"--autoplay", "engine_test", "--seed", "7"});
    std::filesystem::remove(prefs());
    AppRun b = headless({"--autoplay", "engine_test", "--seed", "7"});
    EXPECT_EQ(a.out, b.out);
}

TEST_F(CommandLine, MistakesExitTwoWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--size", "12"}, "--size needs WIDTHxHEIGHT"},
        {{"--max-seconds", "-1"}, "--max-seconds needs a number above 0"},
        {{"--seed", "x"}, "--seed needs a whole number"},
        {{"--scene"}, "--scene needs a scene name"},
        {{"--headless", "--gallery"}, "--gallery needs a window"},
        {{"--headless", "--autoplay", "no_such_route", "--prefs", "PREFS"}, "error: no route named no_such_route"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        for (auto& a : args)
            if (a == "PREFS") a = prefs();
        AppRun run = run_app(args);
        EXPECT_EQ(run.exit_code, 2) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

TEST(Options, ReadsEveryFlagOfTheContract) {
    std::vector<std::string_view> args{"--headless",     "--trace",
                                       "--autoplay",     "free",
                                       "--shape",        "3",
                                       "--seed",         "42",
                                       "--prefs",        "p.json",
                                       "--max-seconds",  "2.5",
                                       "--size=800x600", "--fullscreen",
                                       "--screenshots",  "shots",
                                       "--scene",        "S",
                                       "--assets",       "a"};
    std::string error;
    auto o = app::parse_options(args, &error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless && o->trace && o->fullscreen);
    EXPECT_EQ(o->autoplay, "free");
    EXPECT_EQ(o->shape, 3);
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->prefs, "p.json");
    EXPECT_DOUBLE_EQ(o->max_seconds, 2.5);
    EXPECT_EQ(o->width, 800);
    EXPECT_EQ(o->height, 600);
    EXPECT_EQ(o->screenshots, "shots");
    EXPECT_EQ(o->scene, "S");
    EXPECT_EQ(o->assets, "a");

    auto defaults = app::parse_options({}, &error);
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->headless);
    EXPECT_EQ(defaults->assets, app::default_assets_dir());
}

}  // namespace
