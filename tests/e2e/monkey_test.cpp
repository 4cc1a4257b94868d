// The monkey on a small fixture scene: what it stops at, that its seed alone decides its run, and
// how it shares the hand with a route.
#include "game/autoplay/monkey.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/physics.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/scenes.h"
#include "engine/services.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/autoplay/player.h"
#include "game/core/pref_keys.h"
#include "platform/headless/headless.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Ref;
using engine::World;

// The fault the fixture's injector makes on its 30th frame (the scene is built at the end of the
// first frame, so that is game time 31/60 s).
enum class Fault { None, Throws, ErrorLine, NegativeCoins, SavesThenFileBreaks, WarningsAndNotices };

// Makes its fault once, on its own 30th update, and keeps every random value it drew so that two
// runs can be compared.
struct Injector : engine::Component {
    Fault fault = Fault::None;
    int frames = 0;
    // One draw of the game's random service every frame, whatever the hands do.
    std::vector<float> draws;

    void update() override {
        // The draw comes before the early return and before the fault, so each update adds exactly
        // one value, even the one that throws.
        draws.push_back(world().random().value());
        // The counter goes on past 30, so the switch is reached on one update only.
        if (++frames != 30) return;
        switch (fault) {
            case Fault::None:
                break;
            case Fault::Throws:
                throw std::runtime_error("the pot boiled over");
            case Fault::ErrorLine:
                engine::log_error("Injector: the pot has no lid");
                break;
            case Fault::NegativeCoins:
                world().prefs().set_int(game::pref::TotalCoin, -3);
                break;
            // This only causes a save. The after-frame hook in play() watches for that save and
            // then spoils the file.
            case Fault::SavesThenFileBreaks:
                world().prefs().set_int("Score", 1);
                break;
            case Fault::WarningsAndNotices:
                engine::log_warning("Injector: no sound device; playing silently");
                engine::log_line("Injector: a notice");
                break;
        }
    }
};

// The expected messages below spell this name out, so a change here has to be made there too.
constexpr const char* kScene = "Monkey_Fixture";

// A camera, a button and two colliders to touch, and the injector.
void build_fixture(World& w, Fault fault) {
    auto camera = w.create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().set_local_position({0, 0, -10});
    camera->add_component<engine::Camera>();
    for (auto [name, x] : {std::pair{"Pot", -3.0f}, std::pair{"Spoon", 3.0f}}) {
        auto item = w.create(name);
        item->transform().set_local_position({x, 0, 0});
        item->add_component<engine::BoxCollider>()->is_trigger = true;
    }
    auto canvas = w.create("Canvas");
    canvas->add_component<engine::Canvas>();
    auto button = w.create("Stir_Btn", canvas);
    auto rect = button->add_component<engine::RectTransform>();
    rect->size = {200, 200};
    button->add_component<engine::Image>();
    button->add_component<engine::Button>();
    // The fault is set while the scene is being built, before the injector has had an update.
    w.create("Injector")->add_component<Injector>()->fault = fault;
}

// Thrown by the fixture's after-frame hook when its time is up.
struct TimeUp {};

// A fixture world with a monkey in it, played until it stops or `seconds` have passed.
struct MonkeyRun {
    std::string broken;  // what() of the monkey's Broken; empty when it did not stop
    std::vector<std::string> trace;
    std::vector<float> draws;
    double time = 0;
};

// Gives each test a directory of its own and a sink that drops log lines; both are undone in
// TearDown, so nothing carries over to the next test.
class MonkeyFixture : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(testing::TempDir()) / ("pk_monkey_" + std::to_string(::getpid()) + "_" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        engine::set_log_sink([](std::string_view) {});
    }
    void TearDown() override {
        engine::set_log_sink(nullptr);
        fs::remove_all(dir_);
    }
    std::string prefs_path() const { return (dir_ / "prefs.json").string(); }

    // Runs the monkey in a fresh world and reports how it ended. A Broken leaves its message in
    // the result, while TimeUp leaves it empty, so an empty message means that no fault was found.
    // The limit is in game time, not in real seconds.
    MonkeyRun play(Fault fault, std::uint64_t seed, double seconds = 5) {
        // Runs within one test share this path, so an earlier run's settings, such as a balance of
        // -3 or a spoilt file, must go first.
        fs::remove(prefs_path());
        MonkeyRun run;
        engine::FakeServices services;
        World world({.prefs_path = prefs_path()});
        world.set_services(&services);
        world.set_trace([&](std::string_view line) { run.trace.emplace_back(line); });
        world.scenes().add(kScene, [fault](World& w) { build_fixture(w, fault); });
        world.scenes().load(kScene);
        world.step(platform::headless::kFrameSeconds);

        // The hook has to be in the options before the player exists, and the monkey needs the
        // player. The pointer closes that circle and must be set before the first frame the player
        // runs, as the hook uses it unchecked.
        game::Monkey* monkey = nullptr;
        bool file_broken = false;
        game::PlayerOptions po;
        po.after_frame = [&] {
            // Someone else writes over the file just after the game saved it.
            if (fault == Fault::SavesThenFileBreaks && world.prefs().saves() > 0 && !file_broken) {
                // The text breaks off after a key, so it cannot parse as JSON. The flag beside it
                // keeps this to a single write.
                std::ofstream(prefs_path(), std::ios::trunc) << "{\"values\": {\"Score\": ";
                file_broken = true;
            }
            // The check follows the spoiling of the file, so it can see the damage on the same
            // frame, and precedes the time limit, so a fault on the last frame is reported as a
            // fault and not as time running out.
            monkey->check();
            if (world.time() >= seconds) throw TimeUp{};
        };
        game::Player player(world, po);
        game::Monkey the_monkey(player, seed);
        monkey = &the_monkey;
        try {
            the_monkey.play();
        } catch (const game::Broken& broken) {
            run.broken = broken.what();
        } catch (const TimeUp&) {
        }
        run.time = world.time();
        // The draws are copied out here because the injector goes away with the world when this
        // function returns.
        if (auto injector = world.find_component<Injector>()) run.draws = injector->draws;
        return run;
    }

    fs::path dir_;
};

// Each fault must stop the monkey on the very frame it happens. One frame builds the scene and 30
// updates follow, so the time is 31/60 = 0.5167 s, printed as 0.52. Warnings and notices must not
// stop it at all.
TEST_F(MonkeyFixture, StopsAtTheFirstFaultNamingItTheSeedTheSceneAndTheTime) {
    struct Case {
        Fault fault;
        std::string says;  // empty: the monkey plays on to the end
    };
    const Case cases[] = {
        {Fault::Throws, "a script fault: 'Injector' update: the pot boiled over"},
        {Fault::ErrorLine, "an error in the log: Injector: the pot has no lid"},
        {Fault::NegativeCoins, "the coin balance TotalCoin is -3"},
        {Fault::SavesThenFileBreaks, "the settings file " + prefs_path() + " does not parse as JSON after a save"},
        {Fault::WarningsAndNotices, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says.empty() ? "warnings and notices" : c.says);
        MonkeyRun run = play(c.fault, 7);
        if (c.says.empty()) {
            EXPECT_EQ(run.broken, "");
            // Reaching the default limit of 5 s shows that the run ended by TimeUp and did not
            // stop early without a message.
            EXPECT_GE(run.time, 5.0);
            continue;
        }
        EXPECT_EQ(run.broken, c.says + " (seed 7, scene Monkey_Fixture, game time 0.52 s)");
    }
}

TEST_F(MonkeyFixture, TheSeedAloneDecidesTheRunAndTheGamesOwnDrawsStayAsTheyAre) {
    MonkeyRun first = play(Fault::None, 11, 20);
    MonkeyRun again = play(Fault::None, 11, 20);
    MonkeyRun other = play(Fault::None, 12, 20);
    // A run cut short by a fault would make the comparisons below say little, so this is settled
    // first.
    ASSERT_EQ(first.broken, "");
    auto actions = std::count_if(first.trace.begin(), first.trace.end(),
                                 [](const std::string& l) { return l.starts_with("monkey "); });
    // Without a fair number of actions, two runs in which the monkey did nothing would count as
    // equal.
    EXPECT_GT(actions, 10);
    EXPECT_EQ(first.trace, again.trace);
    EXPECT_NE(first.trace, other.trace);
    // Another monkey, the same game: the game's random service never served the monkey.
    EXPECT_EQ(first.draws, other.draws);
}

TEST_F(MonkeyFixture, BetweenARoutesMovesItNeverCutsIntoThePressTheRouteHolds) {
    engine::FakeServices services;
    World world;
    world.set_services(&services);
    std::vector<std::string> trace;
    world.set_trace([&](std::string_view line) { trace.emplace_back(line); });
    world.scenes().add(kScene, [](World& w) { build_fixture(w, Fault::None); });
    world.scenes().load(kScene);
    world.step(platform::headless::kFrameSeconds);

    game::Player player(world);
    game::Monkey monkey(player, 3);
    // Here the route leads and the monkey gets its turns between the player's frames; its own
    // play() is not called.
    player.set_between_frames([&] { monkey.between_frames(); });
    game::Route route = [](game::Player& p, const game::RouteOptions&) {
        // Each step leaves an "autoplay ..." line in the trace, and these lines mark off the
        // stretches that are counted below.
        p.step("hold the spoon");
        p.press("Spoon");
        p.advance(8);
        p.step("let go");
        p.release();
        p.step("look around");
        p.advance(20);
    };
    ASSERT_EQ(game::play_route(player, route, {}), 0);

    // Gives the index of a line, or the size of the trace when the line is missing. That is why
    // looked is checked against the size before it starts a range.
    auto at = [&](const std::string& line) { return std::find(trace.begin(), trace.end(), line) - trace.begin(); };
    auto monkeys_between = [&](std::ptrdiff_t from, std::ptrdiff_t to) {
        return std::count_if(trace.begin() + from, trace.begin() + to,
                             [](const std::string& l) { return l.starts_with("monkey "); });
    };
    auto held = at("autoplay hold the spoon"), let_go = at("autoplay let go"), looked = at("autoplay look around");
    ASSERT_LT(looked, static_cast<std::ptrdiff_t>(trace.size()));
    EXPECT_EQ(monkeys_between(held, let_go), 0);
    // The monkey has to act again once the hand is free; otherwise a monkey that never moved would
    // pass the check above.
    EXPECT_GT(monkeys_between(looked, static_cast<std::ptrdiff_t>(trace.size())), 3);
}

TEST_F(MonkeyFixture, ARouteWhoseObjectGoesAwayUnderItEndsStuckInsteadOfCrashing) {
    engine::FakeServices services;
    World world;
    world.set_services(&services);
    std::vector<std::string> trace;
    world.set_trace([&](std::string_view line) { trace.emplace_back(line); });
    world.scenes().add(kScene, [](World& w) { build_fixture(w, Fault::None); });
    world.scenes().load(kScene);
    world.step(platform::headless::kFrameSeconds);

    game::Player player(world);
    // Another hand took the pot away while the route was looking at it.
    game::Route route = [](game::Player& p, const game::RouteOptions&) {
        p.step("watch the pot");
        Ref<GameObject> pot = p.wait_for("Pot");
        p.world().destroy(pot);
        // The fixture puts the pot at height 0 and nothing raises it, so the wait could not
        // succeed anyway. What ends it is reading through a Ref whose object is gone, which must
        // give exit code 1 and a last trace line naming the step, the reason and the scene.
        p.wait_until("pot boils", [&] { return pot->transform().position().y > 1; });
    };
    EXPECT_EQ(game::play_route(player, route, {}), 1);
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), "autoplay stuck: watch the pot (what it was using is gone) in Monkey_Fixture");
}

}  // namespace
