#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <cmath>

#include "engine/physics.h"
#include "engine/render.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "game/core/pref_keys.h"
#include "game/minigames/fruit/basket_parts.h"
#include "game/minigames/fruit/controller.h"
#include "game/minigames/fruit/object_pool.h"
#include "kitchen/kitchen_fixture.h"

namespace {

using engine::GameObject;
using engine::Ref;

// Template indices: the first twelve are fruit, the last two bombs.
constexpr int kApple = 0;
constexpr int kBomb = 12;

class FruitGame : public kitchen_test::KitchenTest {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts from its own load of the
    // scene.
    FruitGame() { load("Mini_Game_Fruit_Catch"); }

    game::Basket_Collider& basket() { return *world.find_component<game::Basket_Collider>(); }
    game::Fruit_Generator_Mini_Game& dropper() { return *world.find_component<game::Fruit_Generator_Mini_Game>(); }
    int coins() { return world.prefs().get_int(game::pref::TotalCoin); }
    // The tests drop their own fruit: the orchard stops dropping (and the drop waiting goes too).
    void stop_the_orchard() {
        // Copied before the generator is switched off, so later drops use this copy and need no
        // lookup of an inactive object.
        templates = dropper().Fruits_Array;
        find("Fruit_Generator_Mini_Game")->set_active(false);
    }
    // Empty until stop_the_orchard or the first drop_at fills it. The order is that of
    // Fruits_Array, which kApple and kBomb index into.
    std::vector<engine::Prefab> templates;
    // Adds both tags, so the count holds whichever kind was dropped.
    int falling() {
        return static_cast<int>(world.find_all_with_tag("Fruits").size() + world.find_all_with_tag("bomb").size());
    }

    // Drops template `index` just over the spot, and steps until it has landed there or 2 s passed.
    Ref<GameObject> drop_at(int index, engine::Vec3 at) {
        if (templates.empty()) templates = dropper().Fruits_Array;
        Ref<GameObject> item = world.instantiate(templates[index]);
        // Starts 0.8 above the spot with z forced to 0, so the item has to fall into it: for a
        // spot at y = -4 it starts at y = -3.2.
        item->transform().set_position({at.x, at.y + 0.8f, 0});
        // Comes after the move, so an item from an inactive template first wakes up over the spot.
        item->set_active(true);
        return item;
    }
    // Aims at where the basket is now, then steps one second so that the catch has been handled
    // before the caller looks.
    Ref<GameObject> drop_in_basket(int index) {
        Ref<GameObject> item = drop_at(index, find("Basket")->transform().position());
        player.advance(1.0);
        return item;
    }
    void drop_on_floor(int index) {
        // If find gives no End_Collider, the height falls back to -4, so the drop can still be
        // made after the floor has gone.
        drop_at(index, {4, find("End_Collider") ? find("End_Collider")->transform().position().y : -4.0f, 0});
        player.advance(1.0);
    }
};

TEST_F(FruitGame, ItemsDropInViewEveryOneAndAHalfSeconds) {
    player.advance(1.45);
    EXPECT_EQ(falling(), 0);
    player.advance(0.1);
    EXPECT_EQ(falling(), 1);
    player.advance(1.5);
    EXPECT_EQ(falling(), 2);
}

// What a young child can follow: the first drop is a fruit where the hint hand shows the basket
// going, every drop appears in view below the counters, each fruit falls within three units of
// the fruit before, and a fruit takes over two and a half seconds from the trees to the basket.
// And no bomb is ever where the basket must be: it falls well clear of the last two fruits and
// never between them (the basket may be on its way there), and a fruit dropped while a bomb is
// still above the basket falls on the basket's side of it, well clear too.
TEST_F(FruitGame, DropsAreFruitFirstInViewNearTheLastAndClearOfTheBombs) {
    const float camera_top = world.main_camera()->screen_to_world({640, 0}, 10).y;
    constexpr float kApart = 2.4f;
    int bombs = 0;
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        world.random().seed(seed);
        load("Mini_Game_Fruit_Catch");
        // Nothing is caught or lost here: the drops just fall.
        find("Basket_Collider")->set_active(false);
        find("End_Collider")->set_active(false);
        const float basket_top = find("Basket")->transform().position().y + 0.7f;
        std::vector<float> fruits;  // the last fruit first
        std::vector<Ref<GameObject>> dropped_bombs;
        for (int drop = 0; drop < 40; ++drop) {
            SCOPED_TRACE("drop " + std::to_string(drop));
            player.advance(drop == 0 ? 1.55 : 1.5);
            Ref<GameObject> item = dropper().instatiate_fruit;
            ASSERT_TRUE(item);
            engine::Vec3 at = item->transform().position();
            EXPECT_LT(at.y + 0.4f, camera_top - 1.0f);
            if (item->tag == "bomb") {
                ASSERT_FALSE(fruits.empty()) << "a bomb first";
                ++bombs;
                float lo = fruits[0], hi = fruits.size() > 1 ? std::max(fruits[0], fruits[1]) : fruits[0];
                if (fruits.size() > 1) lo = std::min(fruits[0], fruits[1]);
                EXPECT_TRUE(at.x <= lo - kApart + 1e-4f || at.x >= hi + kApart - 1e-4f)
                    << "bomb at " << at.x << " by fruits " << lo << ".." << hi;
                dropped_bombs.push_back(item);
                continue;
            }
            if (drop == 0) {
                // Near the basket, within the stretch its hint hand glides along.
                EXPECT_LE(std::abs(at.x - find("Basket")->transform().position().x), 2.0f);
            } else {
                ASSERT_FALSE(fruits.empty());
                float last = fruits[0];
                EXPECT_LE(std::abs(at.x - last), 3.0f + 1e-4f);
                for (auto& bomb : dropped_bombs) {
                    engine::Vec3 b = bomb->transform().position();
                    if (b.y < basket_top) continue;
                    EXPECT_GE(std::abs(at.x - b.x), kApart - 1e-4f) << "bomb at " << b.x;
                    EXPECT_EQ(at.x < b.x, last < b.x) << "bomb at " << b.x << " between " << last << " and " << at.x;
                }
            }
            fruits.insert(fruits.begin(), at.x);
        }
    }
    EXPECT_GT(bombs, 20);
    load("Mini_Game_Fruit_Catch");
    player.advance(1.55);
    Ref<GameObject> fruit = dropper().instatiate_fruit;
    player.advance(2.5);
    EXPECT_EQ(basket().count, 0);
    EXPECT_FALSE(shown("Level_Fail_Pop_Up"));
    EXPECT_GT(fruit->transform().position().y, find("Basket")->transform().position().y + 0.5f);
}

TEST_F(FruitGame, TheThirtiethFruitWinsAtOnceWithThirtyCoinsAndClearsTheSky) {
    stop_the_orchard();
    int before = coins();
    for (int i = 0; i < 29; ++i) drop_in_basket(kApple + i % 12);
    EXPECT_EQ(basket().count, 29);
    EXPECT_FALSE(shown("Level_Cmp_Pop_Up"));

    drop_at(kApple, find("Basket")->transform().position());
    player.wait_until("the thirtieth catch", [&] { return basket().count == 30; });
    EXPECT_TRUE(shown("Level_Cmp_Pop_Up"));
    EXPECT_FALSE(shown("Level_Fail_Pop_Up"));
    EXPECT_TRUE(traced("minigame fruit won"));
    EXPECT_FALSE(game::Fruit_Generator_Mini_Game::Fruit_Gene_Bool);
    EXPECT_EQ(coins(), before + 30);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "coin +1 catch"), 30);
    EXPECT_EQ(find("Count_Text")->component<engine::Text>()->text, "30");
    player.frames(1);
    EXPECT_EQ(falling(), 0);
    // The pop-up says the round's thirty coins from the moment it opens (a blink aside).
    std::string said;
    for (int frame = 0; frame < 90; ++frame) {
        said = find("Level_Cmp_Pop_Up_Coins")->component<engine::Text>()->text;
        if (!said.empty()) {
            EXPECT_EQ(said, "30") << "frame " << frame;
        }
        player.frames(1);
    }
    EXPECT_EQ(said, "30");
    player.advance(5.0);
    EXPECT_EQ(find("Level_Cmp_Pop_Up_Coins")->component<engine::Text>()->text, "30");

    // The floor has gone with the win: a fruit that lands there changes nothing.
    drop_on_floor(kApple);
    EXPECT_TRUE(shown("Level_Cmp_Pop_Up"));
    EXPECT_FALSE(shown("Level_Fail_Pop_Up"));
    EXPECT_FALSE(traced("minigame fruit lost"));
}

TEST_F(FruitGame, ABombAfterTwentyNineFruitsFailsAndTheCoinsStay) {
    stop_the_orchard();
    int before = coins();
    for (int i = 0; i < 29; ++i) drop_in_basket(kApple);
    drop_in_basket(kBomb);
    EXPECT_TRUE(shown("Level_Fail_Pop_Up"));
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "minigame fruit lost"), 1);
    EXPECT_FALSE(shown("Level_Cmp_Pop_Up"));
    EXPECT_EQ(coins(), before + 29);
    EXPECT_FALSE(find("Basket")->component<engine::BoxCollider>()->enabled());

    // Whatever still drops into the basket afterwards does not turn the loss into a win.
    drop_in_basket(kApple);
    EXPECT_EQ(basket().count, 29);
    EXPECT_FALSE(shown("Level_Cmp_Pop_Up"));
}

TEST_F(FruitGame, ABombOnTheFloorChangesNothingAndAFruitThereFails) {
    drop_on_floor(kBomb);
    EXPECT_FALSE(shown("Level_Fail_Pop_Up"));
    EXPECT_TRUE(game::Fruit_Generator_Mini_Game::Fruit_Gene_Bool);

    Ref<GameObject> fruit = drop_at(kApple, {4, find("End_Collider")->transform().position().y, 0});
    player.advance(1.0);
    EXPECT_TRUE(shown("Level_Fail_Pop_Up"));
    EXPECT_FALSE(game::Fruit_Generator_Mini_Game::Fruit_Gene_Bool);
    // The fruit stays where it touched the grass.
    engine::Vec3 at = fruit->transform().position();
    player.advance(0.5);
    EXPECT_EQ(fruit->transform().position(), at);
    // Another fruit landing after it ends nothing more: the round was lost once.
    drop_on_floor(kApple);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "minigame fruit lost"), 1);
    EXPECT_FALSE(traced("minigame fruit won"));
}

TEST_F(FruitGame, TheBasketStopsOnItsBoundsAndStaysWhereItIsLetGo) {
    Ref<GameObject> basket_object = find("Basket");
    float y = basket_object->transform().position().y;
    for (float x : {9.0f, -9.0f, 2.0f}) {
        // Aims 2 above the basket's height, so the unchanged y shows that only sideways movement
        // counts. For x, 9 ends at 5.3, -9 at -5.3, and 2 is kept.
        player.drag("Basket", engine::Vec3{x, y + 2, 0});
        player.frames(2);
        engine::Vec3 at = basket_object->transform().position();
        EXPECT_NEAR(at.x, std::clamp(x, -5.3f, 5.3f), 1e-3f) << x;
        EXPECT_EQ(at.y, y);
        EXPECT_EQ(at.z, 0);
    }
}

}  // namespace

// --- the object pool ---

namespace {

class ObjectPool : public kitchen_test::KitchenTest {
protected:
    // Loads a scene holding one pool of `size` cubes under the tag "cube". The builder writes to
    // the local `made` by reference, so the scene must be loaded in here and not again after the
    // return.
    Ref<game::objectPooler> pool_with(int size) {
        Ref<game::objectPooler> made;
        world.scenes().add("Pool", [&made, size](engine::World& w) {
            made = w.create("Pool")->add_component<game::objectPooler>();
            // Added while the scene is being built, so the list is there when the pool fills its
            // queue during the load.
            made->PoolList.push_back({"cube", [](engine::World& ww) {
                                          Ref<GameObject> cube = ww.create("Cube");
                                          cube->add_component<engine::Rigidbody>()->use_gravity = false;
                                          cube->add_component<game::cub>();
                                          return cube;
                                      },
                                      size});
        });
        load("Pool");
        return made;
    }
};

TEST_F(ObjectPool, HandsOutAFixedSetOldestFirstAndNeverGrows) {
    auto pool = pool_with(3);
    EXPECT_EQ(pool.get().poolDictionary["cube"].size(), 3u);
    // The three cubes already wait in the queue, but find does not return them.
    EXPECT_FALSE(find("Cube"));
    std::vector<GameObject*> given;
    // With three cubes the fourth request, i = 3, comes round to the first cube again, because a
    // cube handed out goes back to the end of the queue.
    for (int i = 0; i < 4; ++i) given.push_back(pool->SapwnFromQue("cube", {float(i), 1, 0}, {0, 0, 30}).try_get());
    EXPECT_EQ(given[3], given[0]);
    EXPECT_NE(given[1], given[0]);
    // The reused cube has taken the place given in the fourth call, x = 3, and not kept x = 0 from
    // the first.
    EXPECT_EQ(given[3]->transform().position().x, 3);
    EXPECT_EQ(given[3]->transform().euler().z, 30);
    EXPECT_TRUE(given[0]->active_self());
    EXPECT_EQ(pool.get().poolDictionary["cube"].size(), 3u);
}

TEST_F(ObjectPool, AnUnknownTagGivesNothingAndSaysSo) {
    auto pool = pool_with(1);
    EXPECT_FALSE(pool->SapwnFromQue("tree", {}, {}));
    EXPECT_NE(std::find(log.begin(), log.end(), "dont contain tree this!"), log.end());
}

TEST_F(ObjectPool, ACubeJumpsUpWithALittleSidewaysPush) {
    auto pool = pool_with(1);
    Ref<GameObject> cube = pool->SapwnFromQue("cube", {}, {});
    cube->component<game::cub>()->OnObjectSpawn();
    engine::Vec3 v = cube->component<engine::Rigidbody>()->velocity;
    EXPECT_GE(v.y, 0.5f);
    EXPECT_LE(v.y, 1.0f);
    EXPECT_LE(std::abs(v.x), 0.1f);
    EXPECT_LE(std::abs(v.z), 0.1f);
}

}  // namespace
