// The kit pieces of the cooking kitchens: the spoon that stirs, the plate that tips its load in,
// and the steps their rows start.
#include <gtest/gtest.h>

#include "game/interaction/kit_stirring_spoon.h"
#include "game/interaction/kit_tipping_plate.h"
#include "game/kitchens/boiling/controller.h"
#include "game/kitchens/sauce/controller.h"
#include "interaction/fixture.h"

namespace {

using namespace engine;
using fixture::Kitchen;
namespace kit = game::scenes::kit;

float x_of(const Ref<GameObject>& o) { return o->transform().local_position().x; }

// A spoon with its strokes counted sways to either side in turn, settles in the middle and goes;
// one without stirs on and on.
TEST(StoveKit, TheSpoonStirsItsStrokesAndGoesOrStirsOn) {
    Kitchen k;
    auto counted = kit::stirring(k.w, {.name = "Counted", .at = {1, 0, 0}, .grip = {0, 0.9f, 0}, .sway = 0.5f, .turn = 10,
                                       .stroke = 1, .strokes = 2, .gone = 2.9f, .seconds = 3});
    auto endless = kit::stirring(k.w, {.name = "Endless", .at = {-1, 0, 0}, .sway = 0.5f, .turn = 10, .stroke = 1});
    EXPECT_FALSE(counted->active_self());
    counted->set_active(true);
    endless->set_active(true);
    k.advance(1);
    EXPECT_NEAR(x_of(counted), 1.5f, 0.05f);
    EXPECT_NEAR(counted->transform().local_euler().z, -10, 0.5f);
    EXPECT_NEAR(x_of(endless), -0.5f, 0.05f);
    k.advance(1.5);
    EXPECT_NEAR(x_of(counted), 1, 0.05f) << "settled in the middle";
    EXPECT_TRUE(counted->active_self());
    k.advance(0.5);
    EXPECT_FALSE(counted->active_self());
    k.advance(8);
    EXPECT_TRUE(endless->active_self());
}

// The plate turns over the pot and its load lands where it should, whether it lies on the plate
// (and turns with it) or beside it; then both are gone.
TEST(StoveKit, TheTippingPlateTurnsAndItsLoadLands) {
    Kitchen k;
    const kit::TippingPlateDef tip{.load_sprite = "onion_sliced", .load_at = {0.6f, 2.5f, 0}, .load_tipped = {0.6f, 2.4f, 0},
                                   .load_lands = {-0.6f, 1, 0}, .angle = 35, .turned = 0.4f, .slid = 1, .load_gone = 1.1f,
                                   .seconds = 1.2f};
    kit::TippingPlateDef rides = tip;
    rides.name = "Rides";
    rides.plate = "Tipping_Plate";
    rides.plate_scale = 0.7f;
    rides.load_rides = true;
    kit::TippingPlateDef beside = tip;
    beside.name = "Beside";
    for (const kit::TippingPlateDef& def : {rides, beside}) {
        SCOPED_TRACE(def.name);
        Ref<GameObject> anim = kit::tipping_plate(k.w, def);
        GameObject* plate = anim->transform().children()[0];
        GameObject* load = def.load_rides ? plate->transform().children()[0] : anim->transform().children()[1];
        EXPECT_EQ(load->name, "Load");
        anim->set_active(true);
        k.advance(1.05);
        EXPECT_NEAR(plate->transform().local_euler().z, 35, 0.5f);
        EXPECT_NEAR(load->transform().local_position().y, 1, 0.02f);
        if (!def.load_rides) {
            EXPECT_NEAR(load->transform().local_position().x, -0.6f, 0.02f);
        }
        k.advance(0.2);
        EXPECT_FALSE(plate->active_self());
        EXPECT_FALSE(load->active_self());
    }
}

// A row's step starts only on a controller of its own class, and is named from that class's list.
TEST(StoveKit, AStepStartsOnlyOnAControllerOfItsClass) {
    Kitchen k;
    auto sauce = k.plain("Sacuce_Making_Main")->add_component<game::Sacuce_Making_Main>();
    const game::Controller_Step water = &game::Boiling_Pasta_Main::Water_Fill;
    EXPECT_EQ(water.name(), "Water_Fill");
    EXPECT_FALSE(water.is_step_of(*sauce));
    EXPECT_FALSE(sauce->start_step(water));
    EXPECT_TRUE(game::Controller_Step(&game::Sacuce_Making_Main::Oil_Fill_F).is_step_of(*sauce));
    EXPECT_FALSE(sauce->start_step(game::Controller_Step{}));
}

}  // namespace
