// The small self-running effects are on the props and buttons of the scenes: every one of them
// is placed in some scene of the catalogue (a component no scene builds is code no child meets).
// The big coins' needle and jelly wobbles and the balloons' rise are put on as the coins and
// balloons come, in play; their own tests follow them there.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>

#include "engine/fields.h"
#include "engine/object.h"
#include "engine/scenes.h"
#include "engine/world.h"
#include "game/economy/locks.h"
#include "game/effects/bubble_effect.h"
#include "game/effects/fill_up_fast.h"
#include "game/core/motion_effects.h"
#include "game/core/multi_rez.h"
#include "game/effects/panel_effects.h"
#include "game/effects/rotation_manager.h"
#include "game/effects/scene_effects.h"
#include "game/core/ui_burst.h"
#include "game/core/wobble_effects.h"
#include "game/kitchens/decoration/drags.h"
#include "menus/menu_fixture.h"

namespace {

using menu_test::GameTest;

// Loads the catalogue's scenes one after another, gathers the type names of the live components
// found right after each load, then checks a fixed list of effect types against that one set. The
// set is shared by all the scenes, so an effect passes if a single scene holds it, and the verdict
// comes only after the last scene. The test itself advances no time and taps nothing between
// loads, so a component added later in play is not counted here.
TEST_F(GameTest, EveryEffectIsPlacedInSomeScene) {
    // Holds names rather than pointers to components, so nothing in it depends on a scene's
    // objects once the next scene is loaded. An effect found in five scenes is still one entry.
    std::set<std::string> placed;
    engine::Scenes& scenes = world.scenes();
    // With no scenes the set stays empty and every effect below is reported, so an empty catalogue
    // can't pass.
    for (int i = 0; i < scenes.count(); ++i) {
        load(scenes.name_at(i));
        for (auto& o : world.objects()) {
            // Only destroyed objects are left out: one that is switched off still counts, since a
            // panel may wait hidden until play opens it.
            if (o->destroyed()) continue;
            // The typeid of the dereferenced component gives its actual class, not the base it is
            // held by. The match is therefore exact: a ScaleBtnEffect_New in a scene does not
            // stand in for ScaleBtnEffect.
            for (auto& c : o->all_components())
                if (!c->destroyed()) placed.insert(engine::type_name(typeid(*c)));
        }
    }
    // A type_info can't be copied, so the list holds addresses; these objects last as long as the
    // program. A new effect is checked only once it is added here. EXPECT_TRUE lets the loop go on
    // after a miss, so one run names all the missing effects.
    for (const std::type_info* effect : {&typeid(game::BlinkEffect),
                                         &typeid(game::TreeEffect),
                                         &typeid(game::TreeEffectForThree),
                                         &typeid(game::ShopItemEffect),
                                         &typeid(game::hearteffect),
                                         &typeid(game::SoapBubbleEffect),
                                         &typeid(game::ScaleBtnEffect_New),
                                         &typeid(game::ScaleHelper),
                                         &typeid(game::MoveHelper),
                                         &typeid(game::RotateHelper),
                                         &typeid(game::CranEffect),
                                         &typeid(game::niddleNew),
                                         &typeid(game::LoopRotate),
                                         &typeid(game::Rotation),
                                         &typeid(game::rightarrow),
                                         &typeid(game::arrowneweffect),
                                         &typeid(game::DownArrowEffect),
                                         &typeid(game::ArrowEffect),
                                         &typeid(game::ButtonEffect),
                                         &typeid(game::ScaleBtnEffect),
                                         &typeid(game::LeftArrowEffect),
                                         &typeid(game::Destroy_particle),
                                         &typeid(game::FillUpFast),
                                         &typeid(game::TextEnable),
                                         &typeid(game::Scroll_Item_Anim),
                                         &typeid(game::Scroll_Item_Move_By_Value),
                                         &typeid(game::Scroll_Item_Move_Verticle),
                                         &typeid(game::bgScrollling),
                                         &typeid(game::EatScript),
                                         &typeid(game::FinalScene),
                                         &typeid(game::RotationManager),
                                         &typeid(game::BubbleEffect),
                                         &typeid(game::MultiRez),
                                         &typeid(game::UiBurst),
                                         &typeid(game::dg),
                                         &typeid(game::dg2),
                                         &typeid(game::WatchVideoBtn)})
        EXPECT_TRUE(placed.count(engine::type_name(*effect))) << engine::type_name(*effect) << " is in no scene";
}

}  // namespace
