/*
 * Plays the shelf mini-game, where four groceries are dragged onto their outlines. Each
 * Placed_Item_Coll is one outline and names the grocery it accepts in col_game_obj, so the tests
 * find their pairs there and work with whichever shelf was drawn. Right placements raise a static
 * count, and the fourth wins the round and brings in the Next button. The tests also follow the
 * ways out of the scene, the hint hand and the choice of shelf by seed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/core/game_manager.h"
#include "game/interaction/drag_variants.h"
#include "game/minigames/shelf/drag_shelf_mini_game.h"
#include "game/minigames/shelf/placed_item_coll.h"
#include "kitchen/kitchen_fixture.h"

namespace {

using engine::GameObject;
using engine::Ref;

// The places of the shelf that is shown, left to right.
std::vector<Ref<game::Placed_Item_Coll>> shown_places(engine::World& world) {
    std::vector<Ref<game::Placed_Item_Coll>> places;
    for (auto& o : world.objects())
        if (o->active_in_hierarchy())
            if (auto p = o->component<game::Placed_Item_Coll>()) places.push_back(p);
    return places;
}

int shown_layouts(engine::World& world) {
    int shown = 0;
    for (int i = 1; i <= 5; ++i) {
        std::string name = "Shelf_Layout_" + std::to_string(i);
        for (auto& o : world.objects())
            if (o->name == name && o->active_self()) ++shown;
    }
    return shown;
}

class ShelfGame : public kitchen_test::KitchenTest {
protected:
    ShelfGame() { load("Mini_Game_Place_Items"); }

    // Shows whether the button has come in: it stays at its parked x until the win and then moves
    // to -620.
    float next_x() { return find("Next_Btn")->component<engine::RectTransform>()->anchored_position.x; }
    // Drags the grocery to its own outline, the one move that counts as a placement.
    void place(const Ref<game::Placed_Item_Coll>& p) { player.drag(p->col_game_obj->name, p->transform().position()); }
};

TEST_F(ShelfGame, AGroceryOnAnotherGroceryPlaceGoesBackAndThePlaceStaysOpen) {
    auto places = shown_places(world);
    ASSERT_EQ(places.size(), 4u);
    Ref<GameObject> item = places[0]->col_game_obj;
    engine::Vec3 start = item->transform().position();

    player.drag(item->name, places[1]->transform().position());
    player.frames(2);

    EXPECT_EQ(item->transform().position(), start);
    // The drag component is removed by a right placement, so its presence means the grocery can
    // still be picked up.
    EXPECT_TRUE(item->component<game::Drag_Shelf_Mini_Game>());
    EXPECT_TRUE(places[1]->component<engine::SpriteRenderer>()->enabled());
    EXPECT_TRUE(places[1]->component<engine::BoxCollider>()->enabled());
    EXPECT_EQ(game::Placed_Item_Coll::count, 0);

    // Its own place still takes it.
    place(places[0]);
    // The count went from 0 straight to 1, so the wrong drop before it left no mark.
    EXPECT_EQ(game::Placed_Item_Coll::count, 1);
}

TEST_F(ShelfGame, AGrocerySnapsInWhileStillHeldAndStaysWhenLetGo) {
    auto places = shown_places(world);
    Ref<GameObject> item = places[2]->col_game_obj;

    // The finger stays down here, so the snap must come from reaching the outline and not from the
    // release.
    player.drag_and_hold(item->name, places[2]->transform().position());
    EXPECT_EQ(item->transform().local_position(), places[2]->transform().local_position());
    EXPECT_FALSE(places[2]->component<engine::SpriteRenderer>()->enabled());

    player.release();
    player.frames(2);
    EXPECT_EQ(item->transform().local_position(), places[2]->transform().local_position());
    // With the drag component gone, letting go cannot send the grocery back to its start.
    EXPECT_FALSE(item->component<game::Drag_Shelf_Mini_Game>());
}

TEST_F(ShelfGame, TheNextButtonComesExactlyAtTheFourthPlacement) {
    auto places = shown_places(world);
    float parked = next_x();
    for (int i = 0; i < 3; ++i) place(places[i]);
    // Longer than the 1.6 s the button is given after a win, so it would have moved by now if
    // three were enough.
    player.advance(2.0);
    EXPECT_EQ(next_x(), parked);
    EXPECT_FALSE(traced("minigame shelf won"));

    place(places[3]);
    EXPECT_EQ(game::Placed_Item_Coll::count, 4);
    EXPECT_TRUE(traced("minigame shelf won"));
    player.advance(1.6);
    EXPECT_EQ(next_x(), -620);

    player.tap("Next_Btn");
    player.frames(1);
    // Shelf_Played_Alone was not set here, so Next goes on into the dish.
    EXPECT_TRUE(traced("load 2_Pasta_Making_Ingrediants"));
}

// Played from the main menu's game buttons, every way out of the shelf leads back to the main
// menu: the Next at the end, and the home button's dialog on the way (it once led to the mode
// selection, and from there into a whole dish).
TEST_F(ShelfGame, PlayedAloneEveryWayOutLeadsToTheMainMenu) {
    for (bool by_next : {true, false}) {
        SCOPED_TRACE(by_next ? "Next" : "home");
        // Set before each load, so the second way out does not depend on what the first left
        // behind.
        game::GameManager::Instance().Shelf_Played_Alone = true;
        load("Mini_Game_Place_Items");
        // Drops the loads recorded so far; otherwise the second turn would find the first one's
        // return to the main menu and pass on it.
        trace.clear();
        if (by_next) {
            for (auto& p : shown_places(world)) place(p);
            player.advance(1.6);
            player.tap("Next_Btn");
        } else {
            player.tap("Home_Btn");
            player.frames(1);
            ASSERT_TRUE(shown("Leave_Dialog"));
            EXPECT_EQ(find("Leave_Question")->component<engine::Text>()->text, "Leave the game?");
            player.tap("Leave_Yes_Btn");
        }
        player.frames(1);
        EXPECT_TRUE(traced("load 0_0_Main_Scene"));
        EXPECT_FALSE(traced("load 0_Mode_Selection_Scene"));
    }
}

TEST_F(ShelfGame, TheHintHandLeadsFromTheNextGroceryToItsOutlineAndEachPlacementThunks) {
    auto places = shown_places(world);
    // Casting to a reference throws if the world has another kind of audio, so the test fails here
    // and not on a wrong count.
    auto& audio = dynamic_cast<engine::SilentAudio&>(world.audio());
    auto thunks = [&] {
        int n = 0;
        // The history is never cleared, so this is the total so far: after placement i it must be
        // i + 1.
        for (auto& p : audio.history()) n += p.clip == "shelf_place";
        return n;
    };
    // Over one glide the hand rests on the grocery, then on its outline.
    auto glide_touches = [&](const Ref<game::Placed_Item_Coll>& p) {
        // Both ends are read before the hand moves; the grocery must not be dragged while a glide
        // is watched.
        engine::Vec3 from = p->col_game_obj->transform().position(), to = p->transform().position();
        bool on_item = false, on_place = false;
        for (int frame = 0; frame < 150; ++frame) {
            player.frames(1);
            Ref<GameObject> hand = find("Hand_Shelf_Pointer");
            // The hand may be hidden for some of the frames, and those are skipped.
            if (!hand) continue;
            engine::Vec3 at = hand->transform().position();
            auto near = [&](engine::Vec3 b) { return std::abs(at.x - b.x) < 1e-4f && std::abs(at.y - b.y) < 1e-4f; };
            // Each flag stays true once set, so the two touches may fall in different frames.
            on_item |= near(from);
            on_place |= near(to);
        }
        return on_item && on_place;
    };

    // The first hint needs no idle wait, unlike the later ones.
    EXPECT_TRUE(glide_touches(places[0]));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        place(places[i]);
        EXPECT_EQ(thunks(), i + 1);
        EXPECT_FALSE(shown("Hand_Shelf_Pointer"));
        // A placement hides the hand, and it returns only after the child has been idle, so the
        // wait runs just over ten seconds.
        player.advance(10.1);
        // The hint moves on to the next open place; i stops at 2, so the index reaches 3, the last
        // one.
        EXPECT_TRUE(glide_touches(places[i + 1]));
    }

    place(places[3]);
    EXPECT_EQ(thunks(), 4);
    // Longer than the idle wait above, yet with every place filled there is nothing left to point
    // at.
    player.advance(11);
    EXPECT_FALSE(shown("Hand_Shelf_Pointer"));
}

// Uses no fixture, because the seed must be in the world's config before the scene loads, and each
// seed needs a fresh world.
TEST(ShelfLayouts, OneOfTheFiveShelvesIsShownDrawnFromTheSeed) {
    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        engine::WorldConfig config;
        config.seed = seed;
        engine::World world(config);
        game::register_scenes(world);
        world.scenes().load("Mini_Game_Place_Items");
        world.step(1.0 / 60);
        world.step(1.0 / 60);
        ASSERT_EQ(shown_layouts(world), 1) << "seed " << seed;
        auto places = shown_places(world);
        ASSERT_EQ(places.size(), 4u);
        // The first grocery stands for the whole shelf: two different names prove two different
        // layouts, though equal names would not prove the same one.
        seen.insert(places[0]->col_game_obj->name);
    }
    EXPECT_GT(seen.size(), 1u);
}

}  // namespace
