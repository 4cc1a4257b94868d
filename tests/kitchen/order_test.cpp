#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "engine/render.h"
#include "game/autoplay/route_order.h"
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
    EXPECT_EQ(game::GameManager::Instance().G_Order_Mode, 1);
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
