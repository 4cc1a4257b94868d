/*
 * Switches scenes in a World and checks when builders run, which objects survive and what is
 * reported. The fixture registers three builders and collects trace lines, log lines and lifecycle
 * events in separate lists. A load call only records a request; the switch happens in a later
 * frame(), so the tests ask, step and then look. Background loads add a handle that reports
 * progress and holds the switch back until preparation is finished and activation is allowed.
 */
#include "engine/scenes.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

#include "engine/log.h"
#include "engine/world.h"

using namespace engine;

namespace {

// The builders set events after add_component() has returned, so this relies on awake() being
// called later than that; both callbacks dereference the pointer unchecked.
struct Lifecycle : Component {
    std::vector<std::string>* events = nullptr;
    void awake() override { events->push_back(game_object().name + " awake"); }
    void on_destroy() override { events->push_back(game_object().name + " destroyed"); }
};

// Three small scenes: a menu with a kept holder, a kitchen, and one whose builder breaks halfway.
class SceneLoading : public testing::Test {
protected:
    void SetUp() override {
        w.set_trace([this](std::string_view l) { trace.emplace_back(l); });
        // The sink is global and captures this fixture, so TearDown() has to clear it before the
        // fixture goes away.
        set_log_sink([this](std::string_view l) { log.emplace_back(l); });
        // The order of the add() calls sets the build indices the tests use: Menu 0, Kitchen 1,
        // Broken 2.
        w.scenes().add("Menu", [this](World& world) {
            ++built["Menu"];
            auto holder = world.create("Holder");
            world.create("Holder_Child", holder);
            // Only the holder is marked. Its child must survive through the parent link alone.
            world.keep_across_loads(*holder);
            world.create("Menu_Panel")->add_component<Lifecycle>()->events = &events;
        });
        w.scenes().add("Kitchen", [this](World& world) {
            ++built["Kitchen"];
            world.create("Pot")->add_component<Lifecycle>()->events = &events;
        });
        w.scenes().add("Broken", [this](World& world) {
            world.create("Half")->add_component<Lifecycle>()->events = &events;
            // Thrown after "Half" exists, so a test can tell whether a failed build is rolled back
            // or left in place.
            throw std::runtime_error("missing sprite");
        });
    }
    void TearDown() override { set_log_sink(nullptr); }
    void frame() { w.step(1.0 / 60); }
    // A destroyed object does not count, even if the world's list still holds it.
    bool has(const char* name) const {
        for (auto& o : w.objects())
            if (o->name == name && !o->destroyed()) return true;
        return false;
    }

    World w;
    std::vector<std::string> trace, log, events;
    std::map<std::string, int> built;
};

}  // namespace

TEST_F(SceneLoading, LoadsByNameAndByBuildIndexAtTheEndOfTheFrame) {
    EXPECT_EQ(w.scenes().count(), 3);
    EXPECT_EQ(w.scenes().index_of("Kitchen"), 1);
    EXPECT_EQ(w.scenes().index_of("Garden"), -1);
    EXPECT_EQ(w.scenes().name_at(2), "Broken");
    // One past the last index gives an empty name rather than a failure.
    EXPECT_EQ(w.scenes().name_at(3), "");

    EXPECT_TRUE(w.scenes().load(0));
    EXPECT_TRUE(w.scenes().pending());
    EXPECT_FALSE(has("Menu_Panel")) << "built before the frame ended";
    // The request is traced at once under the scene's name, even when asked for by index. The
    // matching "scene Menu" line comes with the switch.
    EXPECT_EQ(trace, std::vector<std::string>{"load Menu"});
    frame();
    EXPECT_TRUE(has("Menu_Panel"));
    EXPECT_FALSE(w.scenes().pending());
    EXPECT_EQ(w.scenes().active_name(), "Menu");
    EXPECT_EQ(w.scenes().active_index(), 0);

    EXPECT_TRUE(w.scenes().load("Kitchen"));
    frame();
    EXPECT_TRUE(has("Pot"));
    EXPECT_EQ(w.scenes().active_name(), "Kitchen");
    EXPECT_EQ(w.scenes().active_index(), 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"load Menu", "scene Menu", "load Kitchen", "scene Kitchen"}));
}

// A bad request is refused at the call, leaves one line in both trace and log, and does not
// disturb the running scene.
TEST_F(SceneLoading, AnUnknownSceneKeepsTheCurrentOneAndReportsIt) {
    w.scenes().load("Menu");
    frame();
    struct Case {
        std::function<bool()> ask;
        std::string line;
    };
    // Covers a wrong name, wrong case, the index just past the end, a negative index and the
    // background variant.
    const Case cases[] = {
        {[&] { return w.scenes().load("Garden"); }, "error: no scene named Garden"},
        {[&] { return w.scenes().load("menu"); }, "error: no scene named menu"},
        {[&] { return w.scenes().load(3); }, "error: no scene at index 3"},
        {[&] { return w.scenes().load(-1); }, "error: no scene at index -1"},
        {[&] { return w.scenes().load_async("Garden")->failed(); }, "error: no scene named Garden"},
    };
    for (const Case& c : cases) {
        trace.clear();
        log.clear();
        c.ask();
        frame();
        EXPECT_EQ(trace, std::vector<std::string>{c.line});
        EXPECT_EQ(log, std::vector<std::string>{c.line});
        EXPECT_TRUE(has("Menu_Panel")) << c.line;
        EXPECT_EQ(w.scenes().active_name(), "Menu");
    }
    EXPECT_FALSE(w.scenes().load("Garden"));
    EXPECT_TRUE(w.scenes().load_async(7)->failed());
    // Still the single build from the start: none of the refused requests rebuilt the current
    // scene.
    EXPECT_EQ(built["Menu"], 1);
}

// There is one slot for the next scene, so the earlier request is dropped without its builder ever
// running.
TEST_F(SceneLoading, ALaterRequestInTheSameFrameReplacesTheEarlierOne) {
    w.scenes().load("Menu");
    w.scenes().load("Kitchen");
    frame();
    EXPECT_EQ(built["Menu"], 0);
    EXPECT_EQ(built["Kitchen"], 1);
    EXPECT_EQ(w.scenes().active_name(), "Kitchen");
}

TEST_F(SceneLoading, KeptObjectsSurviveAndTheRestAreDestroyed) {
    w.scenes().load("Menu");
    frame();
    Ref<GameObject> holder = w.find("Holder");
    Ref<GameObject> child = w.find("Holder_Child");
    Ref<GameObject> panel = w.find("Menu_Panel");
    ASSERT_TRUE(holder && child && panel);
    // Drops the "Menu_Panel awake" event of the first load, so that the list below holds only what
    // the switch causes.
    events.clear();

    w.scenes().load("Kitchen");
    frame();
    // A Ref to a destroyed object compares equal to null, which lets the test ask about the panel
    // after it is gone.
    EXPECT_TRUE(panel == nullptr);
    EXPECT_TRUE(holder != nullptr);
    EXPECT_TRUE(child != nullptr);
    EXPECT_EQ(child->transform().parent(), holder.try_get());
    // The old scene is gone before the new one wakes.
    EXPECT_EQ(events, (std::vector<std::string>{"Menu_Panel destroyed", "Pot awake"}));
}

// The exception does not leave the step. The broken scene becomes active with its partial content,
// and that content still wakes.
TEST_F(SceneLoading, ABuilderThatThrowsIsLoggedAndWhatItBuiltStays) {
    w.scenes().load("Broken");
    frame();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("'Broken'"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("missing sprite"), std::string::npos) << log[0];
    EXPECT_TRUE(has("Half"));
    EXPECT_EQ(events, std::vector<std::string>{"Half awake"});
    EXPECT_EQ(w.scenes().active_name(), "Broken");
    // Shows that a failed build does not block later loads.
    w.scenes().load("Kitchen");
    frame();
    EXPECT_TRUE(has("Pot"));
}

// Progress is 0.9 times the prepared fraction, so quarters give 0.225, 0.45, 0.675 and 0.9. The
// last tenth is reached only with the switch itself.
TEST_F(SceneLoading, ABackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    w.scenes().load("Menu");
    frame();
    auto load = w.scenes().load_async("Kitchen");
    EXPECT_EQ(load->progress(), 0);
    std::vector<float> seen;
    // Preparation needs four frames; the other 26 show that the load waits with the old scene
    // intact for as long as activation is withheld.
    for (int i = 0; i < 30; ++i) {
        frame();
        seen.push_back(load->progress());
        ASSERT_LE(load->progress(), 0.9f);
        ASSERT_FALSE(load->done());
        ASSERT_TRUE(has("Menu_Panel"));
    }
    // The default preparation counts a quarter per frame.
    EXPECT_EQ(std::vector<float>(seen.begin(), seen.begin() + 5),
              (std::vector<float>{0.9f * 0.25f, 0.9f * 0.5f, 0.9f * 0.75f, 0.9f, 0.9f}));

    load->allow_activation = true;
    // One frame is enough here because preparation ended long ago.
    frame();
    EXPECT_TRUE(load->done());
    EXPECT_EQ(load->progress(), 1);
    EXPECT_TRUE(has("Pot"));
    EXPECT_FALSE(has("Menu_Panel"));
    EXPECT_EQ(w.scenes().active_name(), "Kitchen");
    EXPECT_EQ(built["Kitchen"], 1);
    // A finished load must not build its scene again.
    frame();
    EXPECT_EQ(built["Kitchen"], 1);
}

TEST_F(SceneLoading, ActivationWaitsForTheBackendToFinishPreparing) {
    std::vector<float> steps{0.1f, 0.1f, 0.6f, 1.0f};
    std::vector<std::string> asked;
    w.scenes().set_preparer([&](const std::string& scene) {
        asked.push_back(scene);
        // The call count picks the step: the first call reads 0.1, the fourth 1.0. The min() keeps
        // further calls on the last entry instead of running past the end.
        float f = steps[std::min(asked.size(), steps.size()) - 1];
        return f;
    });
    auto load = w.scenes().load_async(1);
    // Allowed from the start, so only the unfinished preparation can hold the switch back.
    load->allow_activation = true;
    for (int i = 0; i < 3; ++i) {
        frame();
        EXPECT_FALSE(load->done()) << "frame " << i;
        EXPECT_LE(load->progress(), 0.9f);
    }
    EXPECT_FLOAT_EQ(load->progress(), 0.9f * 0.6f);
    // The fourth answer is 1.0, and the switch follows in that same frame.
    frame();
    EXPECT_TRUE(load->done());
    EXPECT_TRUE(has("Pot"));
    frame();
    // Called once per preparing frame, and no more once done.
    EXPECT_EQ(asked, std::vector<std::string>(4, "Kitchen"));
}

TEST_F(SceneLoading, ANewerBackgroundLoadReplacesAnUnfinishedOne) {
    auto first = w.scenes().load_async("Menu");
    frame();
    auto second = w.scenes().load_async("Kitchen");
    // Allowing the replaced load must have no effect: its handle stays readable but reports
    // failure, never completion.
    first->allow_activation = true;
    second->allow_activation = true;
    // Six frames exceed the four that default preparation takes, so the second load has time to
    // finish.
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_TRUE(first->failed());
    EXPECT_FALSE(first->done());
    EXPECT_TRUE(second->done());
    EXPECT_EQ(built["Menu"], 0);
    EXPECT_EQ(w.scenes().active_name(), "Kitchen");
}
