#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/core/game_manager.h"
#include "game/kitchens/toppings/controller.h"
#include "game/kitchens/toppings/grids.h"
#include "game/kitchens/toppings/pop_handler.h"
#include "game/kitchens/toppings/topping_drag.h"
#include "game/serving/book_checking_controller.h"
#include "game/serving/donut_controller_comparison_kx.h"
#include "kitchen/kitchen_fixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

enum class Mode { Free, Order, Book };

class Toppings : public kitchen_test::KitchenTest {
protected:
    // The scene on a plate of shape 2 with the first boiling ingredient, in the mode asked for;
    // the order and the book bring their record holders along, as their scenes would.
    void open(Mode mode = Mode::Free) {
        game::GameManager& game = game::GameManager::Instance();
        game.G_Pasta_Shape = 2;
        game.G_Ingrediants = 1;
        game.set_mode(mode == Mode::Free ? game::Mode::Free : mode == Mode::Order ? game::Mode::Order : game::Mode::Book);
        if (mode == Mode::Order) keep(world.create("Donut_Controller"))->add_component<game::Donut_Controller_Comparison_KX>();
        if (mode == Mode::Book) {
            Ref<GameObject> holder = keep(world.create("Order_Book"));
            holder->add_component<game::Book_Checking_Controller>()->Hint_Hand_Item = world.create("Hint_Hand_Item", holder);
        }
        load("9_Pasta_Toppings");
    }
    Ref<GameObject> keep(Ref<GameObject> holder) {
        world.keep_across_loads(*holder);
        return holder;
    }
    game::Topping_Drag_Pasta& source() { return game::Topping_Drag_Pasta::_inst.get(); }
    game::Shape_Select_Small_Grid_Topping& choices() {
        return game::Topping_Main_Scene::_inst.get().Main_Grid->component<game::Shape_Select_Small_Grid_Topping>().get();
    }
    float plate_x() { return find("Topping_Plate")->transform().local_position().x; }

    // Chooses topping button `btn` the way a child does: its category, then the button.
    void choose(int category, int btn) {
        player.tap("Category_Btn_" + std::to_string(category));
        player.tap("Topping_Btn_" + std::to_string(btn));
    }
    // A topping that needs no cooking, ready on the plate.
    void ready(int category, int btn) {
        choose(category, btn);
        player.wait_until("plate back", [&] { return plate_x() == 0 && shown("Main_Grid"); });
    }
    // Presses a piece out of the bowl and lets it go `from_middle` away from the pasta's middle.
    void place(Vec3 from_middle = {}) {
        player.drag("Topping_Source", find("Pasta_Area")->transform().position() + from_middle, 4);
        player.frames(1);
    }
    int order_of(const Ref<GameObject>& piece) { return piece->component<engine::SpriteRenderer>()->order; }
    // Until the meat's progress has ended the pop-up, flipping it when it asks.
    void cook_meat() {
        player.wait_for("Beef_Hand");
        player.tap("Beef_Btn");
        player.wait_until("meat cooked", [&] { return !shown("Beef_Bake_Pop_Up"); });
    }
};

TEST_F(Toppings, PiecesDrawInOrderFrom51AndDeletingOneNeverLowersTheCounter) {
    open();
    ready(6, 17);
    place({-0.8f, 0, 0});
    place();
    place({0.8f, 0, 0});
    const auto& pieces = source().Pop_Topping_List;
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(order_of(pieces[0]), 51);
    EXPECT_EQ(order_of(pieces[1]), 52);
    EXPECT_EQ(order_of(pieces[2]), 53);
    EXPECT_TRUE(shown("Dell_Btn"));

    Ref<GameObject> newest = pieces.back();
    player.tap("Dell_Btn");
    EXPECT_FALSE(newest);
    ASSERT_EQ(pieces.size(), 2u);
    place();
    EXPECT_EQ(order_of(pieces.back()), 54);

    // The delete button on an empty dish does nothing.
    player.tap("Dell_Btn");
    player.tap("Dell_Btn");
    player.tap("Dell_Btn");
    player.tap("Dell_Btn");
    EXPECT_TRUE(pieces.empty());
}

TEST_F(Toppings, TheHundredAndFirstPieceTakesTheOldestAway) {
    open();
    ready(2, 7);
    for (int i = 0; i < 100; ++i) place({0.02f * float(i % 40) - 0.4f, 0, 0});
    const auto& pieces = source().Pop_Topping_List;
    ASSERT_EQ(pieces.size(), 100u);
    Ref<GameObject> oldest = pieces.front(), second = pieces[1];

    place();
    EXPECT_EQ(pieces.size(), 100u);
    EXPECT_FALSE(oldest);
    EXPECT_EQ(pieces.front(), second);
    EXPECT_EQ(order_of(pieces.back()), 151);
}

// A piece let go beside the pasta vanishes, but the record made at the press stays, in both
// modes that keep one; a piece placed before does not make the next one stick.
TEST_F(Toppings, APieceBesideThePastaVanishesButItsRecordStays) {
    // Above the bowl, on a path that never crosses the pasta.
    const Vec3 beside{3.8f, 1.6f, 0};
    for (Mode mode : {Mode::Order, Mode::Book}) {
        SCOPED_TRACE(mode == Mode::Order ? "order" : "book");
        open(mode);
        ready(2, 8);
        place();
        ASSERT_EQ(source().Pop_Topping_List.size(), 1u);
        place(beside);
        EXPECT_EQ(source().Pop_Topping_List.size(), 1u);
        EXPECT_EQ(source().Pop_Topping_List.front()->transform().parent()->name, "Topping_Pieces");

        ready(6, 18);
        place(beside);
        EXPECT_EQ(source().Pop_Topping_List.size(), 1u);
        if (mode == Mode::Order) {
            const game::Donut_Creat& dish = game::Donut_Controller_Comparison_KX::_inst.get().order_taking.order_making;
            EXPECT_EQ(dish.Carrot, "carrot_slice");
            EXPECT_EQ(dish.Tomato, "tomato_slice");
        } else {
            const game::Order_Making& dish =
                game::Book_Checking_Controller::_inst.get()._inst_order_select._inst_order_making;
            EXPECT_EQ(dish.Carrot, "carrot_slice");
            EXPECT_EQ(dish.Tomato, "tomato_slice");
        }
    }
}

// Buttons 13 and 16 are the red onion and the whole tomato, in the pop-up and on the dish alike,
// whatever was chosen before them: a whole meat leaves its cut kind behind.
TEST_F(Toppings, TheRedOnionAndTheWholeTomatoComeWhateverCameBefore) {
    struct Case {
        std::vector<int> before;
        int btn;
        std::vector<Ref<GameObject>> game::Shape_Select_Small_Grid_Topping::*pieces;
        std::string picture;
    };
    const Case cases[] = {
        {{14}, 13, &game::Shape_Select_Small_Grid_Topping::Onion_sprite_in_Anim_Object, "onion_red"},
        {{17}, 16, &game::Shape_Select_Small_Grid_Topping::Tomato_sprite_in_Anim_Object, "tomato_full"},
        {{15}, 13, &game::Shape_Select_Small_Grid_Topping::Onion_sprite_in_Anim_Object, "onion_red"},
        {{14, 1}, 13, &game::Shape_Select_Small_Grid_Topping::Onion_sprite_in_Anim_Object, "onion_red"},
        {{17, 3}, 16, &game::Shape_Select_Small_Grid_Topping::Tomato_sprite_in_Anim_Object, "tomato_full"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.btn);
        for (int btn : c.before) choices().Active_Array(btn);
        EXPECT_NE((choices().*c.pieces)[0]->component<engine::SpriteRenderer>()->sprite, c.picture);
        choices().Active_Array(c.btn);
        for (const auto& piece : choices().*c.pieces)
            EXPECT_EQ(piece->component<engine::SpriteRenderer>()->sprite, c.picture);
        EXPECT_EQ(source().Select_Prefab->component<engine::SpriteRenderer>()->sprite, c.picture);
        EXPECT_EQ(game::GameManager::Instance().G_Topping_Shape, 0);
    }
}

// Every topping opens its own preparation: the pop-up its choice names is the one built for its
// category, and it is the only pop-up shown.
TEST_F(Toppings, EachToppingOpensItsOwnPreparation) {
    const std::pair<int, const char*> cases[] = {
        {1, "Beef_Bake_Pop_Up"},          {3, "Sauce_Bake_Pop_Up"},      {5, "Corn_Bake_Pop_Up"},
        {8, "Carrot_Cutting_Pop_up"},     {11, "Capsicum_Cutting_Pop_up"}, {15, "Onion_Cutting_Pop_up"},
        {17, "Tomato_Cutting_Pop_up"},
    };
    open();
    for (const auto& [btn, pop_up] : cases) {
        SCOPED_TRACE(btn);
        for (const Ref<GameObject>& each : choices().Pop_Up) each->set_active(false);
        choices().Active_Array(btn);
        player.frames(1);
        for (const Ref<GameObject>& each : choices().Pop_Up) EXPECT_EQ(each->active_self(), each->name == pop_up) << each->name;
    }
}

// A meat cut in pieces goes on to the cutting pop-up and the plate comes 3.5 s after the meat is
// done; a whole one needs no cutting and the plate comes after 0.5 s.
TEST_F(Toppings, AMeatChoiceReturnsThePlateAfterItsCut) {
    struct Case {
        int btn;
        bool cutting;
        double plate_leaves, grid_back;
    };
    for (const Case& c : {Case{2, true, 3.5, 4.0}, Case{1, false, 0.5, 1.2}}) {
        SCOPED_TRACE(c.btn);
        open();
        choose(1, c.btn);
        cook_meat();
        EXPECT_EQ(shown("Beef_Cutting_Pop_up"), c.cutting);
        EXPECT_EQ(game::GameManager::Instance().G_Topping_Shape, c.cutting ? 0 : 1);
        player.advance(c.plate_leaves - 0.05);
        EXPECT_EQ(plate_x(), 2);
        player.advance(0.6);
        EXPECT_EQ(plate_x(), 0);
        EXPECT_EQ(shown("Main_Grid"), c.grid_back <= c.plate_leaves + 0.55);
        player.advance(c.grid_back - c.plate_leaves);
        EXPECT_TRUE(shown("Main_Grid"));
        EXPECT_TRUE(shown("Plate_Hand"));
        EXPECT_FALSE(shown("Beef_Cutting_Pop_up"));
    }
}

// The dish never leaves the screen, and a hand shows the way from the first moments: to a
// category, then to a topping of the open grid. While the topping is prepared the dish waits
// beside its pop-up, and the bowl gives nothing; Next with a grid open ends on the dish.
TEST_F(Toppings, TheDishStaysInViewAndAHandShowsTheWayFromTheStart) {
    auto dish_in_view = [&] {
        Ref<GameObject> dish = find("Topping_Pasta_All_Items");
        if (!dish) return false;
        // The plate is 4.4 wide; the screen shows x from -6.4 to 6.4.
        float x = dish->transform().position().x;
        return x - 2.2f >= -6.4f && x + 2.2f <= 6.4f;
    };
    open();
    player.advance(0.5);
    EXPECT_TRUE(shown("Category_Hint_Hand"));
    EXPECT_TRUE(dish_in_view());

    player.tap("Category_Btn_1");
    EXPECT_TRUE(dish_in_view());
    EXPECT_FALSE(shown("Category_Hint_Hand"));
    player.advance(0.5);
    EXPECT_TRUE(shown("Topping_Hint_1_Hand"));

    player.tap("Topping_Btn_1");
    for (int i = 0; i < 8; ++i) {
        player.advance(0.25);
        EXPECT_TRUE(dish_in_view()) << i;
    }
    // The card lies left of the plate, clear of it.
    float card_right = find("Beef_Bake_Pop_Up")->transform().position().x + 4 * find("Beef_Bake_Pop_Up")->transform().lossy_scale().x;
    EXPECT_LT(card_right, find("Topping_Pasta_All_Items")->transform().position().x - 2.2f);
    player.press("Topping_Source");
    player.release();
    EXPECT_TRUE(source().Pop_Topping_List.empty());
    cook_meat();
    player.wait_until("plate back", [&] { return plate_x() == 0 && shown("Main_Grid"); });
    EXPECT_TRUE(dish_in_view());
    place();
    EXPECT_EQ(source().Pop_Topping_List.size(), 1u);
    // With pieces on the dish the first category's hand has done its work.
    player.advance(0.5);
    EXPECT_FALSE(shown("Category_Hint_Hand"));

    player.tap("Category_Btn_2");
    player.advance(1.6);
    player.tap("Next_Btn");
    player.frames(2);
    EXPECT_TRUE(shown("Level_Cmp_Pop_Up"));
    EXPECT_TRUE(dish_in_view());
}

// In the book the recipe book's hand leads: the scene's own category hand stays away.
TEST_F(Toppings, InTheBookTheCategoryHandLeavesTheWayToTheBooksHand) {
    open(Mode::Book);
    player.advance(0.5);
    EXPECT_FALSE(shown("Category_Hint_Hand"));
    player.tap("Category_Btn_1");
    player.advance(0.5);
    EXPECT_FALSE(shown("Topping_Hint_1_Hand"));
}

// No recipe of the book asks for the white onion, so the book hides its button, and only its;
// the other modes show all three onions.
TEST_F(Toppings, TheBookHidesTheWhiteOnionAndNothingElse) {
    for (Mode mode : {Mode::Free, Mode::Book}) {
        SCOPED_TRACE(mode == Mode::Book ? "book" : "free");
        open(mode);
        player.tap("Category_Btn_5");
        player.frames(2);
        EXPECT_TRUE(shown("Topping_Btn_13"));
        EXPECT_EQ(shown("Topping_Btn_14"), mode != Mode::Book);
        EXPECT_TRUE(shown("Topping_Btn_15"));
    }
}

// The first piece brings the Next button in: to the top of the screen, lower in the book where
// the points bar is. Next then finishes the dish the mode's way.
TEST_F(Toppings, TheNextButtonComesWithTheFirstPieceAndFinishesTheDishByMode) {
    struct Case {
        Mode mode;
        float y;
    };
    for (Case c : {Case{Mode::Free, 672}, Case{Mode::Order, 672}, Case{Mode::Book, 543}}) {
        SCOPED_TRACE(c.y);
        open(c.mode);
        ready(3, 6);
        place();
        player.advance(1.6);
        auto rect = find("Next_Btn")->component<engine::RectTransform>();
        EXPECT_EQ(rect->anchored_position.x, -620);
        EXPECT_EQ(rect->anchored_position.y, c.y);

        int finished = world.prefs().get_int("FreeModePref");
        player.tap("Next_Btn");
        player.frames(2);
        if (c.mode == Mode::Order) {
            EXPECT_TRUE(traced("scene 11_Decoration_Scene_KX"));
            Ref<GameObject> dish = find("Topping_Pasta_All_Items");
            ASSERT_TRUE(dish);
            EXPECT_EQ(dish->transform().find_child("Topping_Pieces")->transform().child_count(), 1u);
        } else {
            EXPECT_TRUE(shown("Level_Cmp_Pop_Up"));
            player.advance(1.6);
            EXPECT_EQ(rect->anchored_position.x, 540);
        }
        EXPECT_EQ(world.prefs().get_int("FreeModePref") - finished, c.mode == Mode::Free ? 1 : 0);
    }
}

}  // namespace

// The dish's Next opens the level-complete stars over the plate, with the coin counter and the
// skill bar on screen: three stars in free mode, and in the book the stars its points bar gives,
// with their Next lower down. Free mode's stars lead on to the coin shower.
TEST_F(Toppings, TheDishEndsInTheStarsOfItsMode) {
    struct Case {
        Mode mode;
        float fill;
        const char* stars;
        float next_y;
    };
    for (Case c : {Case{Mode::Free, 0, "stars 3", 672}, Case{Mode::Book, 0.5f, "stars 2", 543}}) {
        SCOPED_TRACE(c.stars);
        trace.clear();
        open(c.mode);
        if (c.mode == Mode::Book) {
            // The book's points bar, and a recipe with the corn the dish gets.
            auto bar = world.create("front_Loading_bar", world.find("Order_Book"));
            bar->add_component<engine::RectTransform>();
            auto& book = game::Book_Checking_Controller::_inst.get();
            book.Front_Bar = bar->add_component<engine::Image>();
            book.Front_Bar->fill_amount = c.fill;
            book.Level_Failed_Pop_Up = world.create("Level_Failed_Pop_Up", world.find("Order_Book"));
            game::Order_Making recipe;
            recipe.Corn = "corn_beans";
            book._inst_order_select.order_make.push_back(recipe);
        }
        EXPECT_TRUE(shown("Coin_Wallet"));
        EXPECT_TRUE(shown("Skill_Bar_Group"));
        ready(3, 6);
        place();
        player.advance(1.6);
        // The Next button, come to rest, leaves the counter and the bar in sight.
        engine::Rect next_at = engine::ui_screen_rect(*find("Next_Btn"));
        for (const char* part : {"Coin_Pill", "Skill_Bar_Back", "Skill_Star"}) {
            engine::Rect r = engine::ui_screen_rect(*find(part));
            EXPECT_TRUE(r.max.x <= next_at.min.x || r.min.x >= next_at.max.x || r.max.y <= next_at.min.y ||
                        r.min.y >= next_at.max.y)
                << part << " lies under the Next button";
        }
        player.tap("Next_Btn");
        player.advance(4);
        EXPECT_TRUE(traced(c.stars));
        auto next = find("Level_Cmp_Next_Btn");
        ASSERT_TRUE(next);
        EXPECT_EQ(next->component<engine::RectTransform>()->anchored_position, (engine::Vec2{-620, c.next_y}));
        if (c.mode == Mode::Free) {
            player.tap("Level_Cmp_Next_Btn");
            player.advance(1.5);
            EXPECT_TRUE(shown("LevelComplete_CoinPopUp"));
            EXPECT_TRUE(shown("Big_Coin_Face"));
        }
        EXPECT_TRUE(log.empty()) << log.front();
    }
}
namespace {

// In order mode the last meat taken is the one the judges see: variant 1, then variant 3.
TEST_F(Toppings, TheLastMeatTakenIsTheOneRecorded) {
    open(Mode::Order);
    const game::Donut_Creat& dish = game::Donut_Controller_Comparison_KX::_inst.get().order_taking.order_making;
    // The meatball and the mini sausages each bake on their own pan, flipped once.
    for (auto [btn, pan] : {std::pair{1, "Beef"}, std::pair{3, "Sauce"}}) {
        choose(1, btn);
        player.wait_for(std::string(pan) + "_Hand");
        player.tap(std::string(pan) + "_Btn");
        player.wait_until("meat cooked", [&] { return !shown(std::string(pan) + "_Bake_Pop_Up"); });
        player.wait_until("plate back", [&] { return plate_x() == 0 && shown("Main_Grid"); });
        place();
    }
    EXPECT_TRUE(traced("dish Beef=meatball"));
    EXPECT_TRUE(traced("dish Beef=sausage_mini"));
    EXPECT_EQ(dish.Beef, "sausage_mini");
}

}  // namespace
