// The sauce-on-pasta scene: the plate shows the chosen pasta and ingredient, the pan pours into
// the bowl and the bowl over the pasta, each with its Next button 4.02 s after the pour starts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "game/core/game_manager.h"
#include "game/kitchens/sauce_on_pasta/sauce_pours.h"
#include "game/kitchens/sauce_on_pasta/controller.h"
#include "kitchen/kitchen_fixture.h"

namespace {

using engine::Vec3;

class SauceOnPasta : public kitchen_test::KitchenTest {
protected:
    void open(int shape, int ingredient) {
        game::GameManager& gm = game::GameManager::Instance();
        gm.G_Pasta_Shape = shape;
        gm.G_Ingrediants = ingredient;
        load("8_Sauce_On_Pasta");
    }
    engine::Ref<engine::GameObject> any(std::string_view name) {
        for (auto& o : world.objects())
            if (!o->destroyed() && o->name == name) return o->ref();
        return {};
    }
    bool touchable(std::string_view name) { return any(name)->component<engine::BoxCollider>()->enabled(); }
    float anchored_x(std::string_view button) {
        return any(button)->component<engine::RectTransform>()->anchored_position.x;
    }
    // Carries the item to the place, a little each frame, and lets go. Returns the game time of
    // the frame the pour began (the item's touch area went off), or -1 when none did.
    double carry(std::string_view item, std::string_view place) {
        return carry(item, any(place)->transform().position());
    }
    double carry(std::string_view item, Vec3 target) {
        engine::Vec2 from = player.screen_point(item);
        engine::Vec2 to = player.world_to_screen(target);
        player.press_at(from);
        double poured_at = -1;
        for (int i = 1; i <= 24; ++i) {
            float t = i / 24.0f;
            player.move_to({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            if (poured_at < 0 && !touchable(item)) poured_at = world.time();
        }
        player.release();
        return poured_at;
    }
    // Steps frames until the condition holds; the game time then.
    double when(const std::function<bool()>& done) {
        for (int f = 0; f < 60 * 20 && !done(); ++f) player.frames(1);
        return world.time();
    }
};

// The plate shows the chosen shape's pasta and the chosen ingredient and nothing else; no shape
// chosen leaves it empty, and an ingredient it has no picture for leaves the pasta plain.
TEST_F(SauceOnPasta, ThePlateShowsTheChosenPastaAndIngredient) {
    struct Case {
        int shape, ingredient;
        int shown_shape, shown_ingredient;
        bool warns;
    };
    for (Case c : {Case{1, 1, 1, 1, false}, Case{6, 5, 6, 5, false}, Case{3, 4, 3, 4, false}, Case{0, 2, 0, 0, false},
                   Case{4, 0, 4, 0, false}, Case{2, 9, 2, 0, true}}) {
        SCOPED_TRACE("shape " + std::to_string(c.shape) + " ingredient " + std::to_string(c.ingredient));
        log.clear();
        open(c.shape, c.ingredient);
        auto plate = world.find_component<game::Sauce_Add_On_Pasta_Main>();
        ASSERT_TRUE(plate);
        for (int n = 1; n <= 6; ++n) EXPECT_EQ(plate->Shapes[n - 1]->active_self(), n == c.shown_shape) << "shape " << n;
        for (int n = 1; n <= static_cast<int>(plate->Active_Ingrediants.size()); ++n)
            EXPECT_EQ(plate->Active_Ingrediants[n - 1]->active_self(), n == c.shown_ingredient) << "ingredient " << n;
        EXPECT_EQ(log.size(), c.warns ? 1u : 0u);
        if (c.warns) {
            EXPECT_NE(log.front().find("Active_Ingrediants"), std::string::npos) << log.front();
        }
    }
}

TEST_F(SauceOnPasta, ThePanPoursIntoTheBowlAndItsNextComesWhileTheSauceStillGrows) {
    open(2, 3);
    auto layer = any("Sauce_In_Bowl");
    auto filling = any("Filling_s")->component<engine::AudioSource>();
    float flat = layer->transform().local_scale().y;

    double start = carry("Sauce_Pan", "Sauce_Bowl_Place");
    ASSERT_GT(start, 0);
    auto pan = any("Sauce_Pan");
    // The pan no longer follows the finger: it has become its pouring animation.
    EXPECT_FALSE(pan->component<game::Drag_Item_Sauce_Add_in_bowl>());
    EXPECT_EQ(pan->transform().local_scale(), (Vec3{0, 0, 0}));
    EXPECT_TRUE(any("Pan_Pour_Anim")->active_self());
    EXPECT_FALSE(any("Hand_Pan")->active_self());

    double filling_at = when([&] { return filling->is_playing(); });
    EXPECT_NEAR(filling_at - start, 2.01, 1.5 / 60);
    double next_at = when([&] { return anchored_x("Next_Btn_Bowl") < 300; });
    EXPECT_NEAR(next_at - start, 4.02, 2.5 / 60);
    EXPECT_FALSE(filling->is_playing());
    float growing = layer->transform().local_scale().y;
    EXPECT_GT(growing, flat);
    EXPECT_LT(growing, 1);
    player.advance(2.2);
    EXPECT_EQ(layer->transform().local_scale(), (Vec3{1, 1, 0}));
    EXPECT_EQ(anchored_x("Next_Btn_Bowl"), -620);
}

TEST_F(SauceOnPasta, TheBowlWaitsForThePanThenPoursOverThePastaAndNextGoesToTheToppings) {
    open(6, 1);
    // Before the pan is poured the bowl cannot be carried, and the pan let go anywhere but over
    // the bowl (here up by the window) only goes back to where it was.
    EXPECT_FALSE(touchable("Sauce_Bowl"));
    Vec3 pan_at = any("Sauce_Pan")->transform().position();
    EXPECT_LT(carry("Sauce_Pan", Vec3{-4.3f, 2.0f, 0}), 0);
    EXPECT_EQ(any("Sauce_Pan")->transform().position(), pan_at);
    EXPECT_TRUE(touchable("Sauce_Pan"));

    ASSERT_GT(carry("Sauce_Pan", "Sauce_Bowl_Place"), 0);
    when([&] { return anchored_x("Next_Btn_Bowl") == -620; });
    player.tap("Next_Btn_Bowl");
    when([&] { return touchable("Sauce_Bowl"); });
    EXPECT_FALSE(any("Pan_Side")->active_self());
    EXPECT_EQ(any("Plate_Side")->transform().local_position(), (Vec3{0, 0, 0}));

    auto sauce = any("Sauce_On_Pasta");
    auto filling = any("Filling_s")->component<engine::AudioSource>();
    double start = carry("Sauce_Bowl", "Pasta_Plate_Place");
    ASSERT_GT(start, 0);
    // The bowl keeps its drag, but shrunk and with its touch area off nobody can take it again.
    auto bowl = any("Sauce_Bowl");
    EXPECT_TRUE(bowl->component<game::Drag_Item_Sauce_Add_Shape>());
    EXPECT_EQ(bowl->transform().local_scale(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(sauce->active_self());

    double shown_at = when([&] { return sauce->active_self(); });
    EXPECT_NEAR(shown_at - start, 2.01, 1.5 / 60);
    // No filling sound for this pour.
    EXPECT_FALSE(filling->is_playing());
    double next_at = when([&] { return anchored_x("Next_Btn") < 300; });
    EXPECT_NEAR(next_at - start, 4.02, 2.5 / 60);
    EXPECT_LT(sauce->transform().local_scale().y, 1);

    when([&] { return anchored_x("Next_Btn") == -620; });
    player.tap("Next_Btn");
    player.frames(2);
    EXPECT_TRUE(traced("load 9_Pasta_Toppings"));
}

}  // namespace
