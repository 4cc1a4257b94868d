/*
 * Plays the pasta boiling scene with taps and drags, and checks after each wait what is shown,
 * what can be touched and what has been recorded. Each test loads the scene through open(), then
 * either plays on from the stove or jumps ahead by putting the plate or the grid where the earlier
 * steps would have left it. The shape, the mode and the chosen ingredient live in the GameManager
 * singleton, so a test sets the shape and mode before loading and reads the ingredient back
 * afterwards. The waits add up, so changing one shifts the moment of the checks below it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/core/game_manager.h"
#include "game/interaction/knob_press.h"
#include "game/kitchens/boiling/controller.h"
#include "game/kitchens/boiling/grid.h"
#include "game/kitchens/boiling/receivers.h"
#include "game/serving/book_checking_controller.h"
#include "game/serving/donut_controller_comparison_kx.h"
#include "kitchen/kitchen_fixture.h"

namespace {

using engine::GameObject;
using engine::Ref;

class Boiling : public kitchen_test::KitchenTest {
protected:
    // The shape has to be in the GameManager before the load, so that the scene finds it while it
    // starts up.
    void open(int shape = 1) {
        game::GameManager::Instance().G_Pasta_Shape = shape;
        load("5_Pasta_Boiling");
    }
    // Looked up at each call instead of being kept, because a test may load the scene several
    // times.
    game::Boiling_Pasta_Main& c() { return game::Boiling_Pasta_Main::_inst.get(); }
    // False for an item that isn't found as well as for one whose collider is off, so a misspelt
    // name would pass an EXPECT_FALSE. An item that is found must have a BoxCollider.
    bool touchable(std::string_view item) {
        auto found = find(item);
        return found && found->component<engine::BoxCollider>()->enabled();
    }
    void light_stove() {
        player.tap("Stove_Btn");
        player.advance(0.1);
    }
    // Needs the stove lit first, since the jug can't be touched before that. The drag brings the
    // jug to the pot, the tap starts the pouring, and the six seconds let it run out.
    void pour_jug_by_tap() {
        player.drag("jug_All_Items", "Pot");
        player.frames(2);
        player.tap("jug_All_Items");
        player.advance(6);
    }
    // Slides a waiting utensil straight in, as its step's predecessor would.
    void bring_in(const Ref<GameObject>& group) {
        group->transform().set_local_position({0, 0, 0});
        player.frames(1);
    }
    // The grid as the stirring leaves it: down on the screen.
    game::Grid_Ingrediant_Script& land_grid() {
        // The spoon's receiver holds the reference to the grid, so the grid is reached through it
        // without any stirring. The reference returned is good only while this scene stays loaded.
        auto spoon = find("Spoon_Boiling")->component<game::Coll_Spoon_Pasta_Boiling>();
        spoon->Ingrediant_Grid->set_active(true);
        spoon->Ingrediant_Grid->component<engine::RectTransform>()->anchored_position.y = -231;
        player.frames(2);
        return *spoon->Ingrediant_Grid->component<game::Grid_Ingrediant_Script>();
    }
};

TEST_F(Boiling, TheJugWaitsForTheStoveAndTheSaltForTheWater) {
    open();
    EXPECT_FALSE(touchable("jug_All_Items"));
    // A try before the stove is lit carries nothing.
    player.drag("jug_All_Items", "Pot");
    player.advance(1);
    EXPECT_FALSE(c().till_check);

    light_stove();
    EXPECT_TRUE(touchable("jug_All_Items"));
    EXPECT_TRUE(shown("Fire"));
    EXPECT_FALSE(c().Stove_Btn->component<game::Knob_Press>()->enabled());
    EXPECT_FALSE(touchable("Salt_Bottle"));

    // The same early try for the salt: the stove is lit but there is no water yet, so the drag
    // must not start the pouring.
    player.drag("Salt_Bottle", "Pot");
    player.advance(1);
    EXPECT_FALSE(shown("Salt_Pour_Anim"));

    pour_jug_by_tap();
    EXPECT_TRUE(touchable("Salt_Bottle"));
    EXPECT_TRUE(shown("Hand_Salt"));
    EXPECT_EQ(find("Water_In_Bowl")->transform().local_scale().y, 1);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // log.
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(Boiling, TheSecondBottleBoilsTheWaterAndBringsThePlate) {
    open();
    light_stove();
    pour_jug_by_tap();
    player.drag("Salt_Bottle", "Pot");
    player.advance(3);
    // Salt alone must not start the boiling; the oil, dropped a second later, does.
    EXPECT_FALSE(shown("Water_Boiling_Particle"));
    player.advance(1);
    player.drag("Oil_Bottle", "Pot");
    player.advance(5);
    EXPECT_TRUE(shown("Water_Boiling_Particle"));
    EXPECT_TRUE(shown("Smoke_Particle"));
    EXPECT_EQ(find("Water_In_Bowl")->component<engine::SpriteRenderer>()->sprite, "pot_water_boiling");
    player.advance(3.5);
    // Read 8.5 seconds after the oil was dropped (5 + 3.5); x 0 is the place where bring_in()
    // would put the plate by hand.
    EXPECT_EQ(c().Shape_Plate_Main->transform().local_position().x, 0);
    EXPECT_TRUE(shown("Hand_Plate"));
}

// The chosen shape lands in the pot and cooks there; with no shape chosen the plate is empty and
// the scene goes on without a fault.
TEST_F(Boiling, ThePlateTipsTheChosenShapeInAndTheSpoonCooksIt) {
    for (int shape : {6, 2, 0}) {
        SCOPED_TRACE(shape);
        open(shape);
        bring_in(c().Shape_Plate_Main);
        // With shape 6 only Shape_In_Plate_6 may show; with shape 0 the comparison is false for
        // all six, so the plate must be empty. The raw and cooked pasta are checked the same way.
        for (int s = 1; s <= 6; ++s) EXPECT_EQ(shown("Shape_In_Plate_" + std::to_string(s)), s == shape);

        player.drag("Plate_Pasta", "Pot");
        player.advance(4);
        for (int s = 1; s <= 6; ++s) EXPECT_EQ(shown("Raw_Pasta_" + std::to_string(s)), s == shape);
        EXPECT_EQ(c().Spoon_Main->transform().local_position().x, 0);

        // The salt and oil were skipped here, so the boiling is switched on by hand; otherwise the
        // later check that the spoon ends it would prove nothing.
        c().Water_Boiling_Particle->set_active(true);
        player.drag("Spoon_Boiling", "Pot");
        player.advance(5.2);
        for (int s = 1; s <= 6; ++s) EXPECT_EQ(shown("Cooked_Pasta_" + std::to_string(s)), s == shape);
        EXPECT_FALSE(shown("Water_Boiling_Particle"));
        player.advance(6);
        EXPECT_TRUE(shown("Ingrediant_Grid"));
        EXPECT_TRUE(log.empty()) << log.front();
        // Emptied so that a line logged for one shape isn't reported again under the next.
        log.clear();
    }
}

TEST_F(Boiling, OneChoiceOnTheGridAndItsPacketGoesIntoThePot) {
    open();
    game::Grid_Ingrediant_Script& grid = land_grid();
    player.tap("Grid_Btn_2");
    EXPECT_EQ(game::GameManager::Instance().G_Ingrediants, 2);
    EXPECT_EQ(grid.Main_Grid->transform().local_scale().x, 0);
    // The grid is gone: a second tap where a button was chooses nothing more.
    // Where the spinach button stood: 170 right of the middle, 231 below the top of the screen.
    player.tap_at(player.world_to_screen({1.7f, 3.6f - 2.31f, 0}));
    // Gives the packet time to become touchable, and a wrongly accepted second tap time to show
    // its effect.
    player.advance(0.7);
    EXPECT_EQ(game::GameManager::Instance().G_Ingrediants, 2);
    EXPECT_EQ(grid.Grid_Btn, 1);
    EXPECT_FALSE(shown("Active_Grid_Spinach"));
    EXPECT_TRUE(touchable("Packet_Peas"));
    EXPECT_FALSE(touchable("Packet_Broccoli"));

    player.drag("Packet_Peas", "Pot");
    player.advance(4.5);
    for (int piece = 1; piece <= 6; ++piece) EXPECT_TRUE(shown("Peas_In_Pot_" + std::to_string(piece)));
    EXPECT_EQ(c().Next_Btn->component<engine::RectTransform>()->anchored_position.x, -620);
    player.tap("Next_Btn");
    player.frames(2);
    EXPECT_EQ(world.scenes().active_name(), "6_Vegetable_Cutting");
}

// The choice is written into the order's dish when it is made, and into the book's dish when the
// packet reaches the pot; free mode writes neither.
TEST_F(Boiling, TheChoiceGoesIntoTheRecordOfItsModeOnly) {
    struct Case {
        const char* mode;
        int order, book;
        const char* order_topping;
        const char* book_topping;
    };
    // Each row gives the mode and the topping expected in either record. In the order row the text
    // is there from the tap on; in the book row it is there only after the packet is dropped.
    for (Case m : {Case{"free", 0, 0, "", ""}, Case{"order", 1, 0, "packet_mushroom", ""},
                   Case{"book", 0, 1, "", "packet_mushroom"}}) {
        SCOPED_TRACE(m.mode);
        auto order = world.create("Donut_Controller")->add_component<game::Donut_Controller_Comparison_KX>();
        auto book = world.create("Order_Book")->add_component<game::Book_Checking_Controller>();
        // Kept from the order scene on, as the holders are.
        world.keep_across_loads(order->game_object());
        player.frames(1);
        game::GameManager& gm = game::GameManager::Instance();
        // The order flag is tested first, then the book flag; the free row has neither and falls
        // through to Mode::None.
        gm.set_mode(m.order ? game::Mode::Order : m.book ? game::Mode::Book : game::Mode::None);
        open();
        land_grid();
        player.tap("Grid_Btn_3");
        player.advance(0.7);
        // Both records are fetched after the load, and the same references are read before and
        // after the drop, which shows which of the two moments wrote the text.
        auto& made = game::Donut_Controller_Comparison_KX::_inst.get().order_taking.order_making;
        auto& dish = game::Book_Checking_Controller::_inst.get()._inst_order_select._inst_order_making;
        EXPECT_EQ(made.Boil_Toppimg, m.order_topping);
        // Empty in all three modes, book mode included, because the packet has not reached the pot
        // yet.
        EXPECT_EQ(dish.Boiling_Topping, "");
        player.drag("Packet_Mushroom", "Pot");
        player.advance(1);
        EXPECT_EQ(dish.Boiling_Topping, m.book_topping);
        EXPECT_EQ(made.Boil_Toppimg, m.order_topping);
        // Both holders go before the next row creates its own, so no topping carries over; made
        // and dish must not be used past this point.
        engine::destroy(order->game_object().ref());
        engine::destroy(book->game_object().ref());
        player.frames(1);
    }
}

}  // namespace
