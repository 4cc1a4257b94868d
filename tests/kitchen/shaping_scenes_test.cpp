// The shapes 4 and 5 scene and the noodle machine as the game builds them: played by hand where
// a step can go wrong, and by the routes from start to Next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/render.h"
#include "game/autoplay/route_shaping.h"
#include "game/core/scene_names.h"
#include "game/interaction/drag_main_knife.h"
#include "game/interaction/press_hold_button.h"
#include "game/kitchens/shape45/controller.h"
#include "kitchen/kitchen_fixture.h"
#include "support/trace.h"

namespace {

using engine::Vec3;
using kitchen_test::KitchenTest;

class ShapingScenes : public KitchenTest {
protected:
    Vec3 at(std::string_view name) { return find(name)->transform().position(); }
    bool start_button_on() { return find("Machine_on_btn")->component<game::Press_Hold_Button>()->enabled(); }
    float next_x() { return find("Next_Btn")->component<engine::RectTransform>()->anchored_position.x; }
    void expect_no_fault() {
        for (const auto& line : log)
            if (line.find("is not built yet") == std::string::npos) ADD_FAILURE() << line;
    }
};

// Beside the machine, on the counter or short of the slot, the sheet goes back where it was
// picked up and the start button stays off; in the slot it is fed in and the noodles follow.
TEST_F(ShapingScenes, OnlyTheMachinesSlotTakesTheSheet) {
    game::GameManager::Instance().G_Pasta_Shape = 6;
    load("4c_Pasta_making_Shape6");
    Vec3 start = at("Full_Dough");
    Vec3 slot = at("Machine_Feed");
    for (Vec3 beside : {Vec3{slot.x + 3.2f, slot.y, 0}, Vec3{slot.x, slot.y - 2.4f, 0}, Vec3{0, -2.5f, 0}}) {
        player.drag("Full_Dough", beside);
        player.advance(1.5);
        EXPECT_EQ(at("Full_Dough"), start);
        EXPECT_FALSE(start_button_on());
    }
    player.drag("Full_Dough", "Machine_Feed");
    player.advance(1.2);
    EXPECT_TRUE(start_button_on());
    EXPECT_TRUE(shown("Machine_Btn_Hand"));
    player.tap("Machine_on_btn");
    // The machine runs 10.6 s from the press to the Next button.
    player.advance(10.4);
    EXPECT_FLOAT_EQ(next_x(), 300);
    player.advance(1.8);
    EXPECT_FLOAT_EQ(next_x(), -620);
    player.tap("Next_Btn");
    player.frames(1);
    EXPECT_TRUE(traced(test_support::load_line(game::scene::Pasta_Boiling)));
    expect_no_fault();
}

// The penne's knife: the Next button comes with the second cut, not the first, and the knife
// still shows a third bar then.
TEST_F(ShapingScenes, PenneAreDoneAtTheSecondCut) {
    game::GameManager::Instance().G_Pasta_Shape = 5;
    load("4b_Pasta_Dough_Shape45");
    game::GameManager& gm = game::GameManager::Instance();
    // Straight to the knife stage, as the second strip stroke brings it.
    auto& c = game::Glaze_Donut_Making_3_KX::_inst.get();
    c.Active_Dough_2_For_Shape->set_active(true);
    player.frames(1);
    for (const char* strip : {"Dough_Strip_1", "Dough_Strip_2"})
        player.drag(strip, at(strip) + Vec3{2, 0, 0}, 8);
    player.advance(1.5);
    EXPECT_EQ(gm.loading_task, 1);
    ASSERT_TRUE(shown("Knife_Indication"));
    // The strips asked to be rolled up.
    int roll_it_up = 0;
    for (const auto& p : dynamic_cast<engine::SilentAudio&>(world.audio()).history()) roll_it_up += p.clip == "vo_roll_it_up";
    EXPECT_EQ(roll_it_up, 1);

    auto stroke = [&](int bar) {
        game::Knife_Drag_Core::Task task =
            find("Penne_Knife")->component<game::Drag_Main_Knife>()->Task_Of(bar);
        // Taken up, the knife has its tip under the finger.
        Vec3 first = task.pieces->front()->transform().position() + Vec3{0, 0.35f, 0};
        Vec3 last = task.pieces->back()->transform().position() - Vec3{0, 0.35f, 0};
        engine::Vec2 from = player.screen_point("Penne_Knife");
        player.press_at(from);
        player.move_along(from, player.world_to_screen(first), 8);
        player.move_along(player.world_to_screen(first), player.world_to_screen(last), 30);
        player.release();
        player.advance(0.3);
    };
    stroke(1);
    EXPECT_EQ(gm.loading_task, 2);
    EXPECT_TRUE(shown("Penne_Tube_1_Cut"));
    EXPECT_FALSE(shown("Penne_Tube_1"));
    player.advance(2);
    EXPECT_FLOAT_EQ(next_x(), 300);
    stroke(2);
    EXPECT_EQ(gm.loading_task, 3);
    EXPECT_TRUE(shown("Penne_Tube_2_Cut"));
    EXPECT_TRUE(shown("Penne_Bar_3"));
    player.advance(1.6);
    EXPECT_FLOAT_EQ(next_x(), -620);
    expect_no_fault();
}

// Every shape's route, headless, from where it comes in to the boiling scene: shapes 4 and 5
// straight into their scene, shape 6 from the splash through the ingredients and the machine (the
// book route cooks its first page, a shape-6 recipe).
TEST_F(ShapingScenes, EveryShapingRouteEndsInTheBoilingScene) {
    struct Case {
        const char* route;
        int shape;
        std::string_view shaping;
    };
    for (const Case& c : {Case{"shape45", 4, game::scene::Pasta_Dough_Shape45}, Case{"shape45", 5, game::scene::Pasta_Dough_Shape45},
                          Case{"free", 6, game::scene::Pasta_Making_Shape6}, Case{"book", 6, game::scene::Pasta_Making_Shape6}}) {
        SCOPED_TRACE(std::string(c.route) + " shape " + std::to_string(c.shape));
        trace.clear();
        world.scenes().load(0);
        world.step(platform::headless::kFrameSeconds);
        const game::Route* route = game::find_route(c.route);
        ASSERT_TRUE(route);
        ASSERT_EQ(game::play_route(player, *route, {c.shape, 1}), 0) << trace.back();
        EXPECT_TRUE(test_support::traced_in_order(
            trace, {test_support::load_line(c.shaping), test_support::scene_line(c.shaping),
                    test_support::load_line(game::scene::Pasta_Boiling), test_support::scene_line(game::scene::Pasta_Boiling)}));
    }
    // The only line in the log is the book's price asked of a child who has not earned its coins
    // yet: every scene on the way is built.
    for (const auto& line : log) EXPECT_EQ(line, "Not Enough Coin");
}

}  // namespace
