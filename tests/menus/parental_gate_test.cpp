// The parental gate's question: new on every start, so taps copied from a grown-up do not pass
// it next time; the same again only for a run that asks for it by its seed.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "engine/scenes.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/core/scene_parts.h"
#include "game/core/parental_gate.h"
#include "platform/headless/headless.h"

namespace {

// The question and the keys' places the gate shows in a fresh world: what a child would have
// to copy.
std::string first_question(std::optional<std::uint64_t> guard_seed) {
    engine::World world;
    if (guard_seed) world.guard_random().seed(*guard_seed);
    world.scenes().add("Gate", [](engine::World& w) {
        game::scenes::common::camera(w);
        game::scenes::add_parental_gate(w);
    });
    world.scenes().load("Gate");
    world.step(platform::headless::kFrameSeconds);
    world.step(platform::headless::kFrameSeconds);
    auto& gate = game::ParentalGate::instance.get();
    gate.Ask("a test", [] {});
    std::string seen = gate.Question->text;
    for (auto& key : gate.Keys) {
        engine::Vec2 at = key->component<engine::RectTransform>()->anchored_position;
        seen += " " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y));
    }
    return seen;
}

TEST(ParentalGate, EachStartAsksAnewWhileTheGameSeedStaysTheSame) {
    // Every world here has the game's default seed; only the gate's draw may differ. Three
    // digits and ten keys give hundreds of thousands of gates: five starts that all look alike
    // mean the gate follows the game's seed again.
    std::set<std::string> asked;
    for (int start = 0; start < 5; ++start) asked.insert(first_question(std::nullopt));
    EXPECT_GT(asked.size(), 1u);
}

TEST(ParentalGate, AGivenSeedAsksTheSameAgainAndAnotherSeedAsksOtherwise) {
    EXPECT_EQ(first_question(7), first_question(7));
    EXPECT_NE(first_question(7), first_question(8));
}

}  // namespace
