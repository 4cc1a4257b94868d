#pragma once

#include "engine/world.h"

namespace game {

// The developer's panel of ad calls (TestAdCalls) is made only when the command line asks.
void set_ad_test_panel(bool on);
bool ad_test_panel_enabled();

namespace scenes {
// The panel "Test_Ad_Calls" on the right of the screen, over the scene and under the promotions.
void add_ad_test_panel(engine::World& world);
}  // namespace scenes

}  // namespace game
