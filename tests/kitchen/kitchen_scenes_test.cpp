/*
 * Loads whole scenes and checks that the references their controllers and components hold are set,
 * and that a drifting bubble does not take a press meant for the stove. Each test loads a scene by
 * its name constant, advances simulated time and expects the fixture's log to stay empty, so a
 * complaint raised while the scene runs fails it. The first two tests then read the fields of the
 * scene's controller through its static instance, while the last one places a bubble by hand and
 * taps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween.h"
#include "engine/world.h"
#include "game/effects/bubble_effect.h"
#include "game/core/scene_names.h"
#include "game/kitchens/ingredients/controller.h"
#include "game/minigames/shelf/controller.h"
#include "game/minigames/shelf/placed_item_coll.h"
#include "kitchen/kitchen_fixture.h"

namespace {

using kitchen_test::KitchenTest;

class KitchenScenes : public KitchenTest {};

TEST_F(KitchenScenes, TheIngredientsSceneWiresEveryPieceItsControllerUses) {
    load(game::scene::Pasta_Making_Ingrediants);
    // Ten simulated seconds give delayed work time to run, so a line logged well after loading is
    // caught too.
    player.advance(10);
    // gtest evaluates the streamed message only when the check fails, so front() is never called
    // on an empty log.
    EXPECT_TRUE(log.empty()) << log.front();

    game::Donut_Making_2_Main_KX& c = controller();
    // Each reference is paired with its field's name because the loop below could not otherwise
    // say which one is null. A field added to the controller is covered only once it is listed
    // here.
    const std::vector<std::pair<const char*, engine::Ref<engine::GameObject>>> objects = {
        {"till_indication", c.till_indication},
        {"Milk_Pack", c.Milk_Pack},
        {"Milk_Particle", c.Milk_Particle},
        {"Milk_in_Bowl", c.Milk_in_Bowl},
        {"Sugar_Main", c.Sugar_Main},
        {"Sugar_Coll", c.Sugar_Coll},
        {"Sugar_Particle", c.Sugar_Particle},
        {"Sugar_in_Pot", c.Sugar_in_Pot},
        {"Sugar_Layer_in_Blenbder", c.Sugar_Layer_in_Blenbder},
        {"Flour_Main", c.Flour_Main},
        {"Flour_Spoon", c.Flour_Spoon},
        {"Flour_Particle", c.Flour_Particle},
        {"Flour_In_Spoon", c.Flour_In_Spoon},
        {"Flour_Layer_In_bowl", c.Flour_Layer_In_bowl},
        {"Baking_Soda_Main", c.Baking_Soda_Main},
        {"Baking_Soda_Coll", c.Baking_Soda_Coll},
        {"Baking_Soda_Particle", c.Baking_Soda_Particle},
        {"Baking_Soda_In_Box", c.Baking_Soda_In_Box},
        {"Baking_Soda_In_Bowl", c.Baking_Soda_In_Bowl},
        {"Flour_Box_Main", c.Flour_Box_Main},
        {"Flour_Box_Coll", c.Flour_Box_Coll},
        {"Flour_Box_Particle", c.Flour_Box_Particle},
        {"Flour_Box_In_Bowl", c.Flour_Box_In_Bowl},
        {"Peanut_Bottle_Main", c.Peanut_Bottle_Main},
        {"Peanut_Bottle_Coll", c.Peanut_Bottle_Coll},
        {"Peanut_In_Bottle", c.Peanut_In_Bottle},
        {"Peanut_In_Bowl", c.Peanut_In_Bowl},
        {"Peanut_Particle", c.Peanut_Particle},
        {"Butter_Board", c.Butter_Board},
        {"Butter_Anim", c.Butter_Anim},
        {"Butter_Active", c.Butter_Active},
        {"Egg_Main_Plate", c.Egg_Main_Plate},
        {"Egg_Anim_1", c.Egg_Anim_1},
        {"Egg_Anim_2", c.Egg_Anim_2},
        {"Hand_Egg_Btn", c.Hand_Egg_Btn},
        {"Hand_Egg_1", c.Hand_Egg_1},
        {"Water_Main", c.Water_Main},
        {"Jug_coll", c.Jug_coll},
        {"Water_Particle", c.Water_Particle},
        {"Water_Full_In_Jug", c.Water_Full_In_Jug},
        {"Water_Half_In_Jug", c.Water_Half_In_Jug},
        {"Water_In_Bowl", c.Water_In_Bowl},
        {"Hand_Water_Jug", c.Hand_Water_Jug},
        {"Water_Main_2", c.Water_Main_2},
        {"Jug_coll_2", c.Jug_coll_2},
        {"Water_Particle_2", c.Water_Particle_2},
        {"Water_Full_In_Jug_2", c.Water_Full_In_Jug_2},
        {"Water_Half_In_Jug_2", c.Water_Half_In_Jug_2},
        {"Water_In_Bowl_2", c.Water_In_Bowl_2},
        {"Hand_Water_Jug_2", c.Hand_Water_Jug_2},
        {"Hand_Sugar", c.Hand_Sugar},
        {"Hand_Flour", c.Hand_Flour},
        {"Beater_Machine", c.Beater_Machine},
        {"Beater_Coll", c.Beater_Coll},
        {"All_Item_In_Bowl", c.All_Item_In_Bowl},
        {"Anim_1", c.Anim_1},
        {"First_Loading_Panel", c.First_Loading_Panel},
        {"First_Loading_Bar_Front", c.First_Loading_Bar_Front},
        {"Second_Loading_Panel", c.Second_Loading_Panel},
        {"Second_Loading_Bar_Front", c.Second_Loading_Bar_Front},
        {"Next_Btn", c.Next_Btn}};
    // EXPECT carries on after a failure, so one run reports all the unset fields and not just the
    // first.
    for (auto& [name, ref] : objects) EXPECT_TRUE(ref) << name;
    const std::vector<std::pair<const char*, engine::Ref<engine::AudioSource>>> sounds = {
        {"milk_s", c.milk_s},
        {"sugar_s", c.sugar_s},
        {"flour_s", c.flour_s},
        {"baking_soda_s", c.baking_soda_s},
        {"egg_break_s", c.egg_break_s},
        {"peanut_drop_s", c.peanut_drop_s},
        {"beater_s", c.beater_s},
        {"vo_add_sugar", c.vo_add_sugar},
        {"v_Add_flour", c.v_Add_flour},
        {"v_add_baking_soda", c.v_add_baking_soda},
        {"v_add_Grain_flour", c.v_add_Grain_flour},
        {"v_add_butter", c.v_add_butter},
        {"v_add_salt", c.v_add_salt},
        {"v_add_egg", c.v_add_egg},
        {"v_add_water", c.v_add_water}};
    // The reference is tested before it is followed, so an unset source fails by name instead of
    // being dereferenced. A source that is set but has an empty clip fails as well.
    for (auto& [name, ref] : sounds) EXPECT_TRUE(ref && !ref->clip.empty()) << name;
    EXPECT_EQ(c.Egg_in_bowl.size(), 3u);
    EXPECT_EQ(c.Egg_in_plate.size(), 3u);
    EXPECT_EQ(c.All_Particle.size(), 8u);
}

TEST_F(KitchenScenes, EveryShelfLayoutPairsFourGroceriesWithPlacesBesideThem) {
    load(game::scene::Mini_Game_Place_Items);
    player.advance(5);
    EXPECT_TRUE(log.empty()) << log.front();

    game::Shelf_Mini_Game_Main& main = game::Shelf_Mini_Game_Main::_inst.get();
    ASSERT_EQ(main.Array_Active.size(), 5u);
    EXPECT_TRUE(main.Next_Btn);
    for (auto& layout : main.Array_Active) {
        SCOPED_TRACE(layout->name);
        auto places = layout->components_in_children<game::Placed_Item_Coll>(true);
        // ASSERT leaves the whole test, not just this layout; the scoped trace tells which layout
        // had the wrong count.
        ASSERT_EQ(places.size(), 4u);
        for (auto& place : places) {
            // Has to stop the test here, because the next line follows the reference.
            ASSERT_TRUE(place->col_game_obj);
            // A place and its grocery must be siblings. A reference to a grocery under some other
            // parent is still set, so the check above would pass it and only this comparison
            // catches it.
            EXPECT_EQ(place->col_game_obj->transform().parent(), place->transform().parent());
        }
    }
}

TEST_F(KitchenScenes, CoinBubblesRiseInTheStoveKitchensAndLeaveTheKnobItsPress) {
    for (std::string_view scene : {game::scene::Pasta_Boiling, game::scene::Sauce_Making}) {
        SCOPED_TRACE(scene);
        load(scene);
        player.advance(2);
        EXPECT_TRUE(shown("Coin_Wallet"));
        // Declared inside the loop so that the second scene has to supply its own bubble and
        // cannot reuse the first one's.
        engine::Ref<engine::GameObject> bubble;
        // The bubble is found by its component, not by name. Destroyed objects are skipped, and if
        // several bubbles are up the last one in the list is used.
        for (auto& o : world.objects())
            if (!o->destroyed() && o->component<game::BubbleBtn>()) bubble = o->ref();
        ASSERT_TRUE(bubble);
        // Drifted right over the knob as the child reaches for it: the stove still lights.
        engine::kill_tweens(bubble);
        engine::Vec3 knob = find("Stove_Btn")->transform().position();
        // Only x and y come from the knob. The bubble keeps its own z, so it overlaps the knob at
        // the depth it would have had on drifting there, and with its tweens killed it is not
        // carried off before the tap.
        bubble->transform().set_position({knob.x, knob.y, bubble->transform().position().z});
        player.tap("Stove_Btn");
        player.advance(0.1);
        EXPECT_TRUE(shown("Fire"));
        // The fire shows that the tap reached the knob; this shows that the same tap did not pop
        // the bubble as well.
        EXPECT_FALSE(bubble->component<game::BubbleBtn>()->popped());
        EXPECT_TRUE(log.empty()) << log.front();
    }
}

}  // namespace
