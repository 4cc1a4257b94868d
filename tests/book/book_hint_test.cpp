// The recipe book's hint hand in the kitchen: at every choice it points at what the chosen
// recipe asks for, follows it, and is the only hand on the screen while it does.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/physics.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "game/autoplay/route_boiling.h"
#include "game/core/game_manager.h"
#include "game/core/scene_names.h"
#include "game/kitchens/boiling/receivers.h"
#include "game/menus/recipe_book/controller.h"
#include "game/serving/book_checking_controller.h"
#include "game/serving/book_hint_hand.h"
#include "game/serving/book_recipes.h"
#include "kitchen/kitchen_fixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using game::kBookRecipes;

class BookHint : public kitchen_test::KitchenTest {
protected:
    BookHint() {
        // Never two hint hands on the screen, on any frame the player steps.
        player.set_between_frames([this] {
            int shown = hands_shown();
            if (shown > 1) ++frames_with_two_hands;
        });
    }
    void TearDown() override { EXPECT_EQ(frames_with_two_hands, 0) << "frames with two hint hands shown"; }

    // Recipe `page` chosen in the book, as a child picks it: the dish selection comes next.
    void choose_recipe(int page) {
        load(game::scene::Book_Selection);
        world.find_component<game::Book_Selection_Scene>()->Book_Element_Function(page);
        player.wait_scene(game::scene::Pasta_Selection);
        player.frames(2);
    }
    const game::Book_Recipe& recipe(int page) { return kBookRecipes[page - 1]; }
    Ref<GameObject> book_hand() { return game::Book_Checking_Controller::_inst.get().Hint_Hand_Item; }
    // The object the book hand points at, checked against where its fingertip is drawn.
    std::string pointed_at() {
        Ref<GameObject> hand = book_hand();
        if (!hand->active_in_hierarchy()) return "(hidden)";
        auto pointer = world.find_component<game::Book_Hint_Hand>();
        Ref<GameObject> target = pointer ? pointer->Pointing_At() : Ref<GameObject>{};
        if (!target) return "(nothing)";
        engine::Vec2 tip = engine::ui_screen_rect(*hand).center();
        engine::Rect on = engine::ui_screen_rect(*target);
        if (!on.contains(tip)) return target->name + " (but the fingertip is beside it)";
        return target->name;
    }
    // Every hint hand picture in sight, the book's and the scene's.
    int hands_shown() {
        int n = 0;
        engine::Rect screen{{0, 0}, world.screen_size()};
        for (auto& o : world.objects()) {
            if (o->destroyed() || !o->active_in_hierarchy()) continue;
            auto sprite = o->component<engine::SpriteRenderer>();
            auto image = o->component<engine::Image>();
            if (sprite && sprite->sprite == "hint_hand" && screen.contains(player.world_to_screen(o->transform().position())))
                ++n;
            if (image && image->sprite == "hint_hand" && screen.contains(engine::ui_screen_rect(*o).center())) ++n;
        }
        return n;
    }
    // A moment after the finger is lifted the hand is back.
    void look() { player.advance(1); }

    int frames_with_two_hands = 0;
};

TEST_F(BookHint, TheDishSelectionPointsAtTheRecipesShape) {
    choose_recipe(2);
    EXPECT_EQ(pointed_at(), "Mode_Shape_Btn_" + std::to_string(recipe(2).shape_number));
    // It never takes the tap: the shape under it is chosen.
    player.tap("Mode_Shape_Btn_" + std::to_string(recipe(2).shape_number));
    EXPECT_EQ(game::GameManager::Instance().G_Pasta_Shape, recipe(2).shape_number);
}

TEST_F(BookHint, BoilingPointsOnlyAtTheRecipesPacketAndOnlyWhileTheGridIsThere) {
    choose_recipe(1);
    game::GameManager::Instance().G_Pasta_Shape = recipe(1).shape_number;
    load(game::scene::Pasta_Boiling);
    // The whole scene as a child plays it, the hand looked at on every frame: hidden through the
    // stove, the jug, the bottles, the plate and the spoon, on the packet (following it as the
    // grid drops in) until it is chosen, and hidden again while it is carried to the pot.
    std::set<std::string> seen;
    std::string packet = "Grid_Btn_" + std::to_string(recipe(1).boiling_number);
    bool pointed_before_the_choice = false;
    player.set_between_frames([&] {
        if (hands_shown() > 1) ++frames_with_two_hands;
        seen.insert(pointed_at());
        if (pointed_at() == packet && game::GameManager::Instance().G_Ingrediants == 0) pointed_before_the_choice = true;
    });
    game::GameManager::Instance().G_Ingrediants = 0;
    game::play_boiling(player, recipe(1).boiling_number, recipe(1).shape_number);
    EXPECT_EQ(seen, (std::set<std::string>{"(hidden)", packet}));
    EXPECT_TRUE(pointed_before_the_choice);
}

class BookHintToppings : public BookHint {
protected:
    void SetUp() override {
        choose_recipe(1);
        game::GameManager::Instance().G_Pasta_Shape = recipe(1).shape_number;
        game::GameManager::Instance().G_Ingrediants = recipe(1).boiling_number;
        load(game::scene::Pasta_Toppings);
        look();
    }
    std::string topping_btn(int category) {
        return "Topping_Btn_" + std::to_string(recipe(1).topping_buttons[category - 1]);
    }
    // The preparation done (a meat flipped when it asks), the plate back with the topping.
    void plate_back() {
        player.wait_until("plate back", [&] {
            for (std::string_view flip : {"Beef_Btn", "Sauce_Btn"})
                if (auto b = find(flip); b && b->component<engine::BoxCollider>()->enabled()) player.tap(flip);
            return shown("Main_Grid") && find("Topping_Plate")->transform().local_position().x == 0;
        });
        look();
    }
    // A topping chosen in its category, ready in the bowl.
    void ready(int category, std::string button) {
        player.tap("Category_Btn_" + std::to_string(category));
        player.tap(button);
        plate_back();
    }
    void place_piece() {
        player.drag("Topping_Source", find("Pasta_Area")->transform().position(), 8);
        look();
    }
    bool plate_hand_shown() { return shown("Plate_Hand_Pointer"); }
};

TEST_F(BookHintToppings, LeadsFromTheFirstMissingCategoryToItsToppingAndOn) {
    EXPECT_EQ(pointed_at(), "Category_Btn_1");

    player.tap("Category_Btn_1");
    look();
    EXPECT_EQ(pointed_at(), topping_btn(1));

    // The meat cooks in its pop-up: the pop-up's own hand shows the flip, the book hand waits.
    player.tap(topping_btn(1));
    look();
    EXPECT_EQ(pointed_at(), "(hidden)");
    plate_back();
    // The recipe's meat is in the bowl: the plate's hand shows where it goes.
    EXPECT_EQ(pointed_at(), "(hidden)");
    EXPECT_TRUE(plate_hand_shown());

    // Taken: on to the carrot, though the meat's grid is still open.
    place_piece();
    EXPECT_EQ(pointed_at(), "Category_Btn_2");

    // The dish is finished before the recipe is: the level-complete puts the hand away for good.
    player.wait_for("Next_Btn");
    player.advance(1.5);
    player.tap("Next_Btn");
    player.advance(3);
    EXPECT_EQ(pointed_at(), "(hidden)");
}

TEST_F(BookHintToppings, AWrongToppingInTheBowlGetsTheRecipesButtonShownInsteadOfThePlate) {
    // Carrot slices, where the recipe has round carrots.
    ASSERT_EQ(topping_btn(2), "Topping_Btn_7");
    ready(2, "Topping_Btn_8");
    EXPECT_EQ(pointed_at(), "Topping_Btn_7");
    EXPECT_FALSE(plate_hand_shown());

    // The wrong piece taken changes nothing; the right one moves the hand on to the first
    // category still missing.
    place_piece();
    EXPECT_EQ(pointed_at(), "Topping_Btn_7");
    ready(2, "Topping_Btn_7");
    EXPECT_TRUE(plate_hand_shown());
    place_piece();
    EXPECT_EQ(pointed_at(), "Category_Btn_1");
}

TEST_F(BookHint, FreeModeKeepsTheBookHandAway) {
    choose_recipe(1);
    game::GameManager& game = game::GameManager::Instance();
    game.set_mode(game::Mode::Free);
    book_hand()->set_active(false);
    load(game::scene::Pasta_Selection);
    look();
    EXPECT_FALSE(book_hand()->active_self());
    load(game::scene::Pasta_Toppings);
    look();
    EXPECT_FALSE(book_hand()->active_self());
}

}  // namespace
