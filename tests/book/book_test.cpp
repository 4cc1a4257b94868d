// The recipe-book challenge on the real book scene: the recipe chosen on a page, the child's
// choices written into the dish record as the kitchens write them, and the points bar.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio.h"
#include "engine/render.h"
#include "game/core/rewarded.h"
#include "game/serving/book_checking_controller.h"
#include "game/serving/book_recipes.h"
#include "menus/menu_fixture.h"

namespace {

using game::Book_Checking_Controller;
using game::kBookRecipes;

class BookTest : public menu_test::GameTest {
protected:
    // The book opened and recipe `page` chosen, as a child picks it.
    void choose_recipe(int page) {
        load(game::scene::Book_Selection);
        book().Hint_Hand_Item->set_active(false);
        world.find_component<game::Book_Selection_Scene>()->Book_Element_Function(page);
        frames(2);
    }
    Book_Checking_Controller& book() { return Book_Checking_Controller::_inst.get(); }
    game::Order_Making& dish() { return book()._inst_order_select._inst_order_making; }
    float fill() { return book().Front_Bar->fill_amount; }
    float star_x() { return book().Front_Bar_Star->component<engine::RectTransform>()->anchored_position.x; }
    bool failed_shown() { return book().Level_Failed_Pop_Up->active_self(); }
    void shape(std::string picture) {
        dish().Shape = std::move(picture);
        book().Compare_New_Shape();
    }
    void boil(std::string picture) {
        dish().Boiling_Topping = std::move(picture);
        book().Compare_Topping_Boiling();
    }
    void tomato(std::string picture) {
        dish().Tomato = std::move(picture);
        book().Compare_Tomato();
    }
    // The watch-video button's video, watched to the end.
    void watch_refill_video() {
        auto button = find("Watch_Add_Btn_Book_menu");
        ASSERT_TRUE(button);
        button->component<game::RewardVideoAdCaller_WJ>()->VideoWatches();
    }
};

TEST_F(BookTest, EveryRecipeIsCompleteAndItsPageShowsItsPictures) {
    load(game::scene::Book_Selection);
    const auto& recipes = book()._inst_order_select.order_make;
    ASSERT_EQ(recipes.size(), kBookRecipes.size());
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const game::Order_Making& r = recipes[i];
        for (const std::string* field :
             {&r.Shape, &r.Boiling_Topping, &r.Beef, &r.Carrot, &r.Corn, &r.Green_Capsicum, &r.Onion, &r.Tomato})
            EXPECT_FALSE(field->empty()) << "recipe " << i + 1;
        std::string n = std::to_string(i + 1);
        EXPECT_EQ(any_named("Recipe_Shape_" + n)->component<engine::Image>()->sprite, r.Shape);
        EXPECT_EQ(any_named("Recipe_Boiling_" + n)->component<engine::Image>()->sprite, r.Boiling_Topping);
        EXPECT_EQ(any_named("Recipe_Topping_" + n + "_6")->component<engine::Image>()->sprite, r.Tomato);
    }
}

TEST_F(BookTest, RightChoicesLeaveTheBarFull) {
    choose_recipe(2);
    EXPECT_EQ(book()._inst_order_select.order_Index, 1);
    shape(std::string(kBookRecipes[1].shape));
    boil(std::string(kBookRecipes[1].boiling));
    tomato(std::string(kBookRecipes[1].toppings[5]));
    EXPECT_FLOAT_EQ(fill(), 1);
    EXPECT_FALSE(traced("book bar 0.8"));
}

TEST_F(BookTest, AWrongShapeTwiceChargesOnceAndItsMarkerMovesOnce) {
    choose_recipe(1);
    float full_star = star_x();
    shape("pasta_shape_1");
    shape("pasta_shape_2");
    EXPECT_FLOAT_EQ(fill(), 0.8f);
    EXPECT_NEAR(star_x(), full_star - 91.8f, 1e-3);
    EXPECT_TRUE(traced("book bar 0.8"));
    // The right shape afterwards gives nothing back.
    shape(std::string(kBookRecipes[0].shape));
    EXPECT_FLOAT_EQ(fill(), 0.8f);
}

TEST_F(BookTest, EveryWrongToppingPieceIsChargedAndTheRightOneGivesNothingBack) {
    choose_recipe(1);
    for (int i = 0; i < 3; ++i) tomato("tomato_full");
    EXPECT_FLOAT_EQ(fill(), 0.85f);
    tomato(std::string(kBookRecipes[0].toppings[5]));
    EXPECT_FLOAT_EQ(fill(), 0.85f);
    EXPECT_FLOAT_EQ(Book_Checking_Controller::point_bar_star, 22.95f);
}

TEST_F(BookTest, ALowBarFailsIsRefilledByAVideoAndTheOnceOnlyChargesStayCharged) {
    choose_recipe(1);
    shape("pasta_shape_1");
    boil("packet_beans");
    // 0.6 down to 0.1 in ten wrong pieces: not failed yet at exactly 0.1.
    for (int i = 0; i < 10; ++i) tomato("tomato_full");
    EXPECT_FLOAT_EQ(fill(), 0.1f);
    EXPECT_FALSE(failed_shown());
    tomato("tomato_full");
    EXPECT_FLOAT_EQ(fill(), 0.05f);
    EXPECT_TRUE(failed_shown());
    EXPECT_TRUE(traced("book failed"));
    // The panel says what its video does, and a hand shows where to tap.
    EXPECT_TRUE(find("Level_Failed_Voice")->component<engine::AudioSource>()->is_playing());
    advance(1);
    EXPECT_TRUE(find("Level_Failed_Hand"));
    // A bar at 0.05 is not shortened further.
    tomato("tomato_full");
    EXPECT_FLOAT_EQ(fill(), 0.05f);

    watch_refill_video();
    EXPECT_FLOAT_EQ(fill(), 0.505f);
    EXPECT_FLOAT_EQ(Book_Checking_Controller::points_bar, 0.505f);
    EXPECT_NEAR(star_x(), -32.59995f, 1e-3);
    EXPECT_FALSE(failed_shown());
    // Going back to the shape and the pot charges nothing again.
    shape("pasta_shape_2");
    boil("packet_peas");
    EXPECT_FLOAT_EQ(fill(), 0.505f);
}

TEST_F(BookTest, TheFailedPanelsButtonsActOnlyOnTheButtonsTheirBuilderNames) {
    choose_recipe(1);
    book().Level_Failed_Pop_Up->set_active(true);
    auto retry = find("Retry_Btn_Book_Book_Menu");
    ASSERT_TRUE(retry);
    auto action = retry->component<game::For_Retry_Btn_Watch_Video_Book>();
    // The same action on a button it was not wired for does nothing, whatever that button's name.
    engine::Ref<engine::GameObject> own = action->Retry_Btn;
    action->Retry_Btn = find("Watch_Add_Btn_Book_menu");
    action->Retry();
    EXPECT_TRUE(failed_shown());
    action->Retry_Btn = own;
    retry->name = "Some_Other_Btn";
    action->Retry();
    EXPECT_FALSE(failed_shown());
    EXPECT_TRUE(find("Book_Retry_Loading"));
}

}  // namespace
