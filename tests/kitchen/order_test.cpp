#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <string>

#include "engine/audio.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "game/core/scene_names.h"
#include "game/kitchens/order/holder.h"
#include "game/autoplay/route_order.h"
#include "game/kitchens/decoration/controller.h"
#include "game/kitchens/decoration/judges.h"
#include "game/kitchens/order/random_order_generated.h"
#include "game/kitchens/order/variants.h"
#include "game/serving/donut_controller_comparison_kx.h"
#include "kitchen/kitchen_fixture.h"

namespace {

using engine::GameObject;
using engine::Ref;

class Order : public kitchen_test::KitchenTest {
protected:
    game::Donut_Creat& order() {
        return game::Donut_Controller_Comparison_KX::_inst.get().order_taking.donut_order_generate.at(0);
    }
    // The decoration scene with an order holder whose order is `ordered` and whose dish is made
    // as ordered in the fields of `match`, and something else in the rest; then Next serves it.
    void serve(game::MatchFields match) {
        load(game::scene::Decoration);
        game::GameManager::Instance().set_mode(game::Mode::Order);
        game::scenes::build_order_holder(world, nullptr);
        player.frames(1);
        game::Order_Taking& taking = game::Donut_Controller_Comparison_KX::_inst.get().order_taking;
        game::Donut_Creat& ordered = taking.donut_order_generate.at(0);
        std::string game::Donut_Creat::*fields[] = {
            &game::Donut_Creat::Shape, &game::Donut_Creat::Boil_Toppimg,   &game::Donut_Creat::Beef,
            &game::Donut_Creat::Carrot, &game::Donut_Creat::Corn,          &game::Donut_Creat::Green_Capsicim,
            &game::Donut_Creat::Onion,  &game::Donut_Creat::Tomato};
        for (int i = 0; i < 8; ++i) {
            ordered.*fields[i] = "ordered_" + std::to_string(i);
            taking.order_making.*fields[i] = (match >> i) & 1u ? ordered.*fields[i] : "other_" + std::to_string(i);
        }
        find("Next_Btn")->component<engine::Button>()->click();
    }
    std::string picture(std::string_view name) {
        Ref<GameObject> o = find(name);
        if (auto s = o->component<engine::SpriteRenderer>()) return s->sprite;
        return o->component<engine::Image>()->sprite;
    }
};

// The call is answered, the eight drawn fields are written into the order and onto the
// reminder panel (the sauce too, as the scene sets it), and the dish selection comes.
TEST_F(Order, TheCallWritesTheDrawnOrderAndTheReminderShowsItWithTheScenesSauce) {
    load("Order_Generate_Pasta");
    ASSERT_TRUE(game::Donut_Controller_Comparison_KX::_inst);
    const game::Donut_Creat& o = order();
    EXPECT_EQ(o.Toppings.size(), 8u);
    EXPECT_EQ(o.Toppings[0], o.Shape);
    EXPECT_EQ(o.Toppings[7], o.Tomato);
    EXPECT_TRUE(traced("order Shape=" + o.Shape));
    EXPECT_TRUE(traced("order Green_Capsicim=" + o.Green_Capsicim));
    EXPECT_EQ(picture("Pasta_Shape_R"), o.Shape);
    EXPECT_EQ(picture("Souce_R"), std::string(game::order_variants::Souce));
    game::play_order_scene(player);
    EXPECT_TRUE(shown("Donut_Controller"));
    EXPECT_EQ(game::GameManager::Instance().G_Order_Mode(), 1);
}

// The decoration and the judges end to end: a dish made as ordered scores 10 and three stars,
// one matching nothing 0 and one star, shape, beef, carrot and corn 5.5 and two; the order-mode
// progress rises once, and the coins lead back to the mode selection, which clears the order.
TEST_F(Order, TheJudgesMarkTheDishAgainstTheOrderAndTheStarsFollow) {
    struct Case {
        const char* match;
        const char* marks;
        const char* stars;
    };
    for (const Case& c : {Case{"all", "judge marks 10", "stars 3"}, Case{"none", "judge marks 0", "stars 1"},
                          Case{"shape,beef,carrot,corn", "judge marks 5.5", "stars 2"}}) {
        trace.clear();
        std::optional<game::MatchFields> match = game::parse_match(c.match);
        ASSERT_TRUE(match);
        game::play_decoration_route(player, *match);
        EXPECT_TRUE(traced(c.marks)) << c.match;
        EXPECT_TRUE(traced(c.stars)) << c.match;
        player.frames(2);
        EXPECT_FALSE(shown("Donut_Controller")) << c.match;
        EXPECT_FALSE(shown("Topping_Pasta_All_Items")) << c.match;
    }
    EXPECT_TRUE(traced("pref OrderModePref=3"));
    EXPECT_FALSE(game::parse_match("shape,cheese"));
}

// The verdict follows the total at its edges, and the lips turn from 6 up and down to 5; the
// shape alone is worth 2 whatever else was cooked.
TEST_F(Order, TheVerdictAndTheLipsFollowTheTotalAtTheirEdges) {
    auto& audio = dynamic_cast<engine::SilentAudio&>(world.audio());
    struct Case {
        const char* match;
        const char* marks;
        const char* verdict;
        const char* lips;
    };
    for (const Case& c : {Case{"shape,boil,beef,carrot,corn", "judge marks 7", "vo_better", "Ch_1a_Happy_Lip"},
                          Case{"shape,boil,carrot,corn,capsicum,onion", "judge marks 7.5", "vo_best", "Ch_2b_Happy_Lip"},
                          Case{"shape,carrot,corn", "judge marks 4", "vo_good", "Ch_3_Sad_Lip"},
                          Case{"shape", "judge marks 2", "vo_good", "Ch_1b_Sad_Lip"}}) {
        SCOPED_TRACE(c.match);
        trace.clear();
        audio.clear_history();
        serve(*game::parse_match(c.match));
        player.advance(10);
        EXPECT_TRUE(traced(c.marks));
        std::vector<std::string> verdicts;
        for (const auto& played : audio.history())
            if (played.clip == "vo_good" || played.clip == "vo_better" || played.clip == "vo_best") verdicts.push_back(played.clip);
        EXPECT_EQ(verdicts, std::vector<std::string>{c.verdict});
        EXPECT_TRUE(shown(c.lips));
        EXPECT_FALSE(shown("Ch_1a_Normal_Lip"));
    }
}

// One decoration per row: a second one replaces the first and pops on afresh, Next comes again
// to the same place, and another kind's row leaves the dish as it is.
TEST_F(Order, ASecondDecorationInARowReplacesTheFirst) {
    load(game::scene::Decoration);
    player.advance(1.6);
    player.tap("Kind_Btn_1");
    player.advance(0.6);
    player.tap("Deco_Btn_Cheese_1");
    player.advance(1.6);
    EXPECT_TRUE(shown("Deco_Cheese_1"));
    auto next = find("Next_Btn")->component<engine::RectTransform>();
    EXPECT_FLOAT_EQ(next->anchored_position.x, -620);
    player.tap("Deco_Btn_Cheese_3");
    player.frames(2);
    EXPECT_FALSE(shown("Deco_Cheese_1"));
    ASSERT_TRUE(shown("Deco_Cheese_3"));
    EXPECT_LT(find("Deco_Cheese_3")->transform().local_scale().x, 0.5f);
    player.advance(1.6);
    EXPECT_FLOAT_EQ(find("Deco_Cheese_3")->transform().local_scale().x, 1);
    EXPECT_FLOAT_EQ(next->anchored_position.x, -620);

    player.tap("Kind_Btn_2");
    player.advance(0.6);
    EXPECT_FALSE(shown("Deco_Row_Cheese"));
    EXPECT_TRUE(shown("Deco_Row_Herbs"));
    player.tap("Deco_Btn_Herbs_2");
    player.frames(2);
    EXPECT_TRUE(shown("Deco_Cheese_3"));
    EXPECT_TRUE(shown("Deco_Herbs_2"));
}

// The hint menu: its button opens the panel over the dimmed scene, and a press on the panel closes
// it. The panel is the panel because the scene says so, not by its name: renamed, it still closes.
TEST_F(Order, TheHintButtonOpensThePanelAndAPressOnThePanelClosesIt) {
    load(game::scene::Decoration);
    Ref<GameObject> panel = find("Pop_Up_Menu");
    auto rect = panel->component<engine::RectTransform>();
    player.tap("Hint_Btn");
    player.advance(1.2);
    EXPECT_TRUE(shown("Menu_Black_Bg"));
    EXPECT_FALSE(shown("WatchAd_Canv"));
    EXPECT_FLOAT_EQ(rect->anchored_position.y, 0);

    panel->name = "Help_Card";
    player.tap_at(player.screen_point(*panel));
    player.advance(1.2);
    EXPECT_FALSE(shown("Menu_Black_Bg"));
    EXPECT_TRUE(shown("WatchAd_Canv"));
    EXPECT_FLOAT_EQ(rect->anchored_position.y, game::Menu_Hint_Btn_Script_KX::kParked);
}

// The pepper mill follows the finger only inside its corner of the table: dragged upward it stops
// at the corner's edge, and let go it goes back to its place.
TEST_F(Order, APepperMillDraggedUpwardStopsAtItsEdgeAndSnapsBack) {
    load(game::scene::Decoration);
    Ref<GameObject> mill = find("Pepper_Mill");
    const engine::Vec3 start = mill->transform().position();
    engine::Vec2 at = player.screen_point("Pepper_Mill");
    player.press_at(at);
    float highest = start.y;
    for (int i = 1; i <= 30; ++i) {
        player.move_to({at.x - 2.0f * float(i), at.y - 15.0f * float(i)});
        highest = std::max(highest, mill->transform().position().y);
    }
    EXPECT_GT(highest, start.y + 0.5f);
    EXPECT_LT(highest, -0.4f);
    player.release();
    player.frames(1);
    EXPECT_FLOAT_EQ(mill->transform().position().x, start.x);
    EXPECT_FLOAT_EQ(mill->transform().position().y, start.y);
}

// Back at the main menu the order is gone, so the next call starts a fresh one.
TEST_F(Order, TheMainMenuRemovesTheKeptOrder) {
    load("Order_Generate_Pasta");
    game::play_order_scene(player);
    ASSERT_TRUE(shown("Donut_Controller"));
    game::Donut_Controller_Comparison_KX::Record(&game::Donut_Creat::Beef, "meatball");
    load(game::scene::Main_Menu);
    player.frames(2);
    EXPECT_FALSE(shown("Donut_Controller"));
    EXPECT_FALSE(game::Donut_Controller_Comparison_KX::_inst);
    load("Order_Generate_Pasta");
    int holders = 0;
    for (auto& o : world.objects())
        if (!o->destroyed() && o->name == "Donut_Controller") ++holders;
    EXPECT_EQ(holders, 1);
    EXPECT_EQ(game::Donut_Controller_Comparison_KX::_inst.get().order_taking.order_making.Beef, "");
}

// Each judge's own mark is drawn from a range around the total that never leaves 0 to 10.
TEST_F(Order, TheJudgesOwnMarksStayWithinTheirRanges) {
    using R = std::pair<float, float>;
    EXPECT_EQ(game::No_Count::Mark_Range(0), (R{0, 1}));
    EXPECT_EQ(game::No_Count::Mark_Range(1), (R{0, 2}));
    EXPECT_EQ(game::No_Count::Mark_Range(5.5f), (R{4.5f, 6.5f}));
    EXPECT_EQ(game::No_Count::Mark_Range(9), (R{8, 10}));
    EXPECT_EQ(game::No_Count::Mark_Range(10), (R{9, 10}));
    EXPECT_EQ(game::No_Count::Plain(7.4f), "7.4");
    EXPECT_EQ(game::No_Count::Plain(0), "0");
}

// The order scene and the decoration scene with its judges draw no placeholder and play no
// silent cue: every sprite and clip they name is a file.
TEST_F(Order, EverySpriteAndClipOfTheOrderScenesIsAFile) {
    for (const char* scene : {"Order_Generate_Pasta", "11_Decoration_Scene_KX"}) {
        load(scene);
        for (auto& o : world.objects()) {
            std::string sprite;
            if (auto s = o->component<engine::SpriteRenderer>()) sprite = s->sprite;
            if (auto i = o->component<engine::Image>()) sprite = i->sprite;
            if (auto p = o->component<engine::ParticleSystem>()) sprite = p->sprite;
            if (!sprite.empty()) {
                EXPECT_TRUE(std::ifstream(std::string(PK_SOURCE_DIR) + "/assets/sprites/" + sprite + ".svg").good())
                    << scene << ": " << o->name << " shows " << sprite;
            }
            auto a = o->component<engine::AudioSource>();
            if (a && !a->clip.empty()) {
                EXPECT_TRUE(std::ifstream(std::string(PK_SOURCE_DIR) + "/assets/audio/" + a->clip + ".ogg").good())
                    << scene << ": " << o->name << " plays " << a->clip;
            }
        }
    }
}

}  // namespace

namespace {

// The order's reminder hangs over the dish selection; when the child goes on to cook it is put
// away, so it never covers the first kitchen's things (it opens again with a tap on the note).
TEST_F(Order, TheReminderOverTheDishSelectionIsPutAwayInTheKitchen) {
    game::GameManager::Instance().set_mode(game::Mode::Order);
    load(game::scene::Pasta_Selection);
    game::scenes::build_order_holder(world, nullptr);
    load(game::scene::Pasta_Selection);
    player.advance(0.3);
    Ref<GameObject> reminder = find("Pop_Up_all_Items");
    ASSERT_TRUE(reminder);
    EXPECT_GT(reminder->transform().local_scale().x, 0);
    load(game::scene::Pasta_Making_Ingrediants);
    player.advance(1.5);
    EXPECT_EQ(reminder->transform().local_scale().x, 0);
    EXPECT_FALSE(find("Hint_Hand_Item_Order") && find("Hint_Hand_Item_Order")->active_self());
}

// Hands come at once: one taps the ringing telephone from the scene's first second and goes
// with the answer; on the dish selection one taps the ordered shape's button, in the top row
// or the bottom one, while the note's own hand stays away.
TEST_F(Order, AHandTapsTheRingingPhoneAtOnceAndThenTheOrderedShape) {
    load("Order_Generate_Pasta");
    player.advance(1.0);
    Ref<GameObject> phone_hand = find("Telephone_Hand_Pointer");
    ASSERT_TRUE(phone_hand);
    engine::Vec2 tip = player.screen_point(*phone_hand), phone = player.screen_point("Telephone");
    EXPECT_LT(std::hypot(tip.x - phone.x, tip.y - phone.y), 80);
    player.tap("Telephone");
    EXPECT_FALSE(shown("Telephone_Hand_Pointer"));
    player.wait_scene(game::scene::Pasta_Selection);

    for (int shape : {2, 4, 6}) {
        SCOPED_TRACE(shape);
        order().Shape = "pasta_shape_" + std::to_string(shape);
        load(game::scene::Pasta_Selection);
        player.advance(1.0);
        Ref<GameObject> hand = find("Order_Shape_Hand");
        ASSERT_TRUE(hand);
        engine::Rect button = engine::ui_screen_rect(*find("Mode_Shape_Btn_" + std::to_string(shape)));
        EXPECT_TRUE(button.contains(engine::ui_screen_rect(*hand).center()));
        EXPECT_FALSE(shown("Hint_Hand_Item_Order"));
    }
}

}  // namespace
