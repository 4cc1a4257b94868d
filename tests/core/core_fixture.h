#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/core/ad_calls.h"
#include "game/core/bg_sound_controller.h"
#include "game/core/hidden_button_access.h"
#include "game/core/scene_names.h"
#include "game/menus/mode_selection/controller.h"
#include "game/core/sound_manager.h"
#include "game/core/sound_manager_own_kx.h"
#include "support/test_world.h"
#include "support/trace.h"

namespace core_test {

// A headless world with fake device services, its trace and every log line recorded, and small
// scenes added by each test; load() runs the new scene's first frame.
class CoreTest : public test_support::WorldTest {
protected:
    CoreTest() : WorldTest({.game_scenes = false, .ad_notices = true, .load_frames = 1}) {}
};

}  // namespace core_test
