// The pasta-kitchen command line, run headless on the engine test scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/options.h"
#include "run_app.h"

using app_test::AppRun;
using app_test::run_app;

namespace {

// Gives each test its own temporary folder, so settings saved by one test never reach another.
// Within a test, runs share one prefs file unless the test removes it in between.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override { dir_ = app_test::temp_dir(); }
    void TearDown() override {
        // With an error code, a failed removal does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string prefs() const { return dir_ + "/prefs.json"; }
    AppRun headless(std::vector<std::string> args) {
        // The common flags go in front: {"--seed", "7"} runs as --headless --trace --prefs
        // <dir_>/prefs.json --seed 7.
        args.insert(args.begin(), {"--headless", "--trace", "--prefs", prefs()});
        return run_app(args);
    }
    std::string dir_;
};

// Gives lines.size() when the line is absent, so a missing line sorts after every line that is
// there.
std::size_t index_of(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

// Exit code 3 means that the time limit ended the run; the other tests here rely on the same code.
TEST_F(CommandLine, TracesTheSceneLoadAndStopsAtMaxSecondsWithExitThree) {
    AppRun run = headless({"--scene", "Engine_Test_Scene", "--max-seconds", "1"});
    EXPECT_EQ(run.exit_code, 3) << run.err;
    auto lines = run.lines();
    ASSERT_GE(lines.size(), 2u) << run.out;
    EXPECT_EQ(lines[0], "load Engine_Test_Scene");
    EXPECT_EQ(lines[1], "scene Engine_Test_Scene");
}

TEST_F(CommandLine, ASettingsFileNestedFiftyThousandDeepIsMovedAsideAndTheGameStarts) {
    const std::string text = R"({"format": 1, "values": {"TotalCoin": )" + std::string(50000, '[') +
                             std::string(50000, ']') + "}}";
    std::ofstream(prefs()) << text;
    AppRun run = headless({"--scene", "Engine_Test_Scene", "--max-seconds", "1"});
    EXPECT_EQ(run.exit_code, 3) << run.err;
    EXPECT_TRUE(run.has_line("scene Engine_Test_Scene")) << run.out;
    std::ifstream aside(prefs() + ".corrupt-1");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), text);
}

TEST_F(CommandLine, AnUnknownStartSceneIsRefusedAndTheFirstSceneComes) {
    AppRun run = headless({"--scene", "No_Such_Scene", "--max-seconds", "0.5"});
    // The refusal does not end the run: it goes on in another scene until the limit, hence 3 and
    // not an error code.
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
    // This bound makes the order checks below prove presence too. A missing line has the index
    // lines.size(), so it could not come before done.
    ASSERT_LT(done, lines.size()) << run.out;
    EXPECT_LT(tap, pref);
    EXPECT_LT(pref, refused);
    EXPECT_LT(refused, done);
    // Nothing was loaded after the refusal: the test scene stayed.
    for (std::size_t i = refused + 1; i < lines.size(); ++i) EXPECT_FALSE(lines[i].starts_with("scene ")) << lines[i];
    EXPECT_EQ(lines.back(), "autoplay done");

    // The tap's preference reached the file named by --prefs.
    std::ifstream in(prefs());
    // Read only after run_app has returned with the exit code, when the game has finished writing.
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Test_Button_Clicks"), std::string::npos);
}

TEST_F(CommandLine, AutoplayStuckExitsOneNamingTheStepAndTheScene) {
    AppRun run = headless({"--autoplay", "engine_test_stuck"});
    EXPECT_EQ(run.exit_code, 1) << run.err;
    // The whole line is compared: the step's description, the object it waits for in brackets,
    // then the scene it was in.
    EXPECT_EQ(run.lines().back(), "autoplay stuck: wait for what never comes (No_Such_Object) in Engine_Test_Scene");
}

TEST_F(CommandLine, MaxSecondsEndsAnAutoplayThatWouldWaitLonger) {
    // The same route exits with 1 when left to itself. The 2 second limit comes before the route
    // gives up, so the code is 3 and no stuck line is printed.
    AppRun run = headless({"--autoplay", "engine_test_stuck", "--max-seconds", "2"});
    EXPECT_EQ(run.exit_code, 3) << run.err;
    EXPECT_FALSE(run.out.find("autoplay stuck") != std::string::npos) << run.out;
}

TEST_F(CommandLine, TheSameSeedPlaysTheSameTrace) {
    AppRun a = headless({"--autoplay", "engine_test", "--seed", "7"});
    // The first run saved its button count. Left in place, it would be part of the second run's
    // starting state, and equal seeds would no longer mean equal runs.
    std::filesystem::remove(prefs());
    AppRun b = headless({"--autoplay", "engine_test", "--seed", "7"});
    EXPECT_EQ(a.out, b.out);
}

TEST_F(CommandLine, TheMonkeyReplaysItsSeedExactly) {
    AppRun a = headless({"--monkey", "6", "--max-seconds", "60"});
    std::filesystem::remove(prefs());
    AppRun b = headless({"--monkey", "6", "--max-seconds", "60"});
    std::filesystem::remove(prefs());
    AppRun other = headless({"--monkey", "7", "--max-seconds", "60"});
    EXPECT_EQ(a.exit_code, 3) << a.err;
    auto lines = a.lines();
    auto actions = std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.starts_with("monkey "); });
    EXPECT_GT(actions, 20) << a.out;
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out, other.out);
}

// The trace goes to standard output, but the fault line is looked for on standard error. Each case
// sets up one fault and checks the exit code, the number of fault lines and how the line begins.
TEST_F(CommandLine, TheMonkeyStopsAtAFaultWithExitFourAndOneLineNamingItTheSeedAndTheTime) {
    struct Case {
        std::vector<std::string> args;
        std::string prefs_text;  // the settings file it starts with; empty: none
        std::string line_begins;
    };
    // The first case pins the whole line with its time, as the bad balance is there from the
    // start. The second stops after "game time ", because the moment when the monkey hits the
    // button is left open.
    const Case cases[] = {
        // A coin balance below 0, however it came about.
        {{"--monkey", "2"},
         R"({"format": 1, "values": {"TotalCoin": {"type": "int", "value": -5}}})",
         "monkey fault: the coin balance TotalCoin is -5 (seed 2, scene 0_Splash_Scene, game time 0.02 s)"},
        // The test scene's button asks for a scene the game does not have: an error line.
        {{"--monkey", "3", "--scene", "Engine_Test_Scene"},
         "",
         "monkey fault: an error in the log: error: no scene named No_Such_Scene (seed 3, scene Engine_Test_Scene, "
         "game time "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line_begins);
        // Without this the second case would start with the first one's balance of -5 and stop at
        // that fault instead.
        std::filesystem::remove(prefs());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the game starts.
        if (!c.prefs_text.empty()) std::ofstream(prefs()) << c.prefs_text;
        std::vector<std::string> args = c.args;
        // A bound for a run that meets no fault: it would end with 3 and fail the check for 4
        // instead of going on.
        args.insert(args.end(), {"--max-seconds", "120"});
        AppRun run = headless(args);
        EXPECT_EQ(run.exit_code, 4) << run.err;
        std::istringstream err(run.err);
        std::vector<std::string> faults;
        for (std::string line; std::getline(err, line);)
            if (line.starts_with("monkey fault: ")) faults.push_back(line);
        // Asserted, since faults[0] is read next; it also fails if one fault is reported twice.
        ASSERT_EQ(faults.size(), 1u) << run.err;
        EXPECT_TRUE(faults[0].starts_with(c.line_begins)) << faults[0];
    }
}

TEST_F(CommandLine, TheMonkeyRunEndsWithExitZeroWhenTheExitPanelsYesQuits) {
    // On the main menu the back key opens the "leave the game?" pop-up; some seeds find its Yes
    // (fewer now that the privacy panel keeps the back key and its Accept asks a grown-up).
    int quits = 0;
    for (int seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        std::filesystem::remove(prefs());
        AppRun run = headless({"--monkey", std::to_string(seed), "--max-seconds", "120"});
        ASSERT_TRUE(run.exit_code == 0 || run.exit_code == 3) << run.exit_code << run.err;
        if (run.exit_code != 0) continue;
        ++quits;
        // A long soak reads how long the game played before it quit, to start it again.
        EXPECT_NE(run.err.find("monkey: the game quit after "), std::string::npos) << run.err;
        std::vector<std::string> actions;
        for (auto& line : run.lines())
            if (line.starts_with("monkey ")) actions.push_back(line);
        ASSERT_FALSE(actions.empty());
        // Only the back key brings the pop-up; mostly a touch right on the Yes button ends it.
        EXPECT_NE(std::find(actions.begin(), actions.end(), "monkey back"), actions.end());
        if (actions.back().find(" Exit_Panel_Yes_Btn") != std::string::npos) ++quits;
    }
    EXPECT_GE(quits, 1);
}

TEST_F(CommandLine, TheMonkeyLeavesThePlayersOwnSettingsAlone) {
    // No --prefs: a person's game would keep its settings in the user's data folder.
    std::string home = dir_ + "/home";
    // The data folder lies inside home, and the test itself never creates home. One look at
    // whether home exists therefore covers both variables.
    std::vector<std::string> env{"HOME=" + home, "XDG_DATA_HOME=" + home + "/data"};
    // Calls run_app directly, because headless would add --prefs and hide where the game keeps
    // settings by default.
    AppRun monkey = run_app({"--headless", "--monkey", "1", "--max-seconds", "30"}, env);
    EXPECT_EQ(monkey.exit_code, 3) << monkey.err;
    EXPECT_FALSE(std::filesystem::exists(home));
    // The same run without the monkey does keep them there.
    AppRun game = run_app({"--headless", "--autoplay", "engine_test", "--scene", "Engine_Test_Scene"}, env);
    EXPECT_EQ(game.exit_code, 0) << game.err;
    // Shows that the check above means something: with the same environment, an ordinary run does
    // write below home.
    EXPECT_TRUE(std::filesystem::exists(home + "/data/PastaKitchen/pasta-kitchen/prefs.json"));
}

// Each row is a command line and a part of the message it must give on standard error. The rows
// cover unknown flags, missing or malformed values, values out of range, flags that exclude each
// other and a route that does not exist.
TEST_F(CommandLine, MistakesExitTwoWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // In the --mistakes row only the wrong word is named: "shape" is accepted and "tomatoe" is
    // quoted. PREFS stands for a path that is known only once the fixture has its folder.
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--size", "12"}, "--size needs WIDTHxHEIGHT"},
        {{"--max-seconds", "-1"}, "--max-seconds needs a number above 0"},
        {{"--seed", "x"}, "--seed needs a whole number"},
        {{"--ingredient", "0"}, "--ingredient needs a whole number of 1 or more"},
        {{"--page", "7"}, "--page needs a page of the recipe book, 1 to 6"},
        {{"--mistakes", "shape,tomatoe"}, "\"tomatoe\" is not one of shape,boil,"},
        {{"--scene"}, "--scene needs a scene name"},
        {{"--headless", "--gallery"}, "--gallery needs a window"},
        {{"--monkey", "many"}, "--monkey needs a whole number"},
        {{"--monkey", "1", "--gallery"}, "--monkey plays the game; it cannot run with --gallery"},
        {{"--headless", "--autoplay", "no_such_route", "--prefs", "PREFS"}, "error: no route named no_such_route"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        // Taken by reference, so the swap changes the copied arguments that are passed to run_app
        // below.
        for (auto& a : args)
            if (a == "PREFS") a = prefs();
        AppRun run = run_app(args);
        EXPECT_EQ(run.exit_code, 2) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

TEST(Options, ReadsEveryFlagOfTheContract) {
    std::vector<std::string_view> args{
        "--headless",     "--trace", "--autoplay", "free",   "--monkey",      "9",   "--shape",        "3",
        "--seed",         "42",      "--prefs",    "p.json", "--max-seconds", "2.5", "--size=800x600", "--fullscreen",
        "--screenshots",  "shots",   "--scene",    "S",      "--assets",      "a",   "--ingredient",   "5",
        "--ad-test-panel", "--page",  "5",          "--mistakes", "boil,onion", "--hurry"};
    std::string error;
    auto o = app::parse_options(args, &error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless && o->trace && o->fullscreen && o->ad_test_panel && o->hurry);
    EXPECT_EQ(o->autoplay, "free");
    EXPECT_EQ(o->monkey, 9u);
    EXPECT_EQ(o->shape, 3);
    EXPECT_EQ(o->ingredient, 5);
    EXPECT_EQ(o->page, 5);
    EXPECT_EQ(o->mistakes, "boil,onion");
    EXPECT_EQ(o->seed, 42u);
    EXPECT_TRUE(o->seed_given);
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
    EXPECT_FALSE(defaults->monkey);
    EXPECT_FALSE(defaults->hurry);
    EXPECT_FALSE(defaults->seed_given);
    EXPECT_EQ(defaults->ingredient, 1);
    EXPECT_EQ(defaults->page, 1);
    EXPECT_EQ(defaults->mistakes, "");
    EXPECT_EQ(defaults->assets, app::default_assets_dir());
}

}  // namespace
