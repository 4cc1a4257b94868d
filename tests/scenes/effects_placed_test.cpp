// The small self-running effects are on the props and buttons of the scenes: every one of them
// is placed in some scene of the catalogue (a component no scene builds is code no child meets).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>

#include "engine/fields.h"
#include "engine/object.h"
#include "engine/scenes.h"
#include "engine/world.h"
#include "game/core/motion_effects.h"
#include "menus/menu_fixture.h"

namespace {

using menu_test::GameTest;

TEST_F(GameTest, EveryEffectIsPlacedInSomeScene) {
    std::set<std::string> placed;
    engine::Scenes& scenes = world.scenes();
    for (int i = 0; i < scenes.count(); ++i) {
        load(scenes.name_at(i));
        for (auto& o : world.objects()) {
            if (o->destroyed()) continue;
            for (auto& c : o->all_components())
                if (!c->destroyed()) placed.insert(engine::type_name(typeid(*c)));
        }
    }
    for (const std::type_info* effect :
         {&typeid(game::BlinkEffect), &typeid(game::TreeEffectForThree), &typeid(game::ShopItemEffect),
          &typeid(game::CranEffect), &typeid(game::ArrowEffect), &typeid(game::hearteffect),
          &typeid(game::ScaleBtnEffect)})
        EXPECT_TRUE(placed.count(engine::type_name(*effect))) << engine::type_name(*effect) << " is in no scene";
}

}  // namespace
