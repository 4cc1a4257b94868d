#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/core/ad_calls.h"
#include "game/core/bg_sound_controller.h"
#include "game/serving/book_checking_controller.h"
#include "game/menus/recipe_book/controller.h"
#include "game/serving/donut_controller_comparison_kx.h"
#include "game/core/game_manager.h"
#include "game/core/hidden_button_access.h"
#include "game/core/scene_names.h"
#include "game/menus/mode_selection/controller.h"
#include "game/core/sound_manager.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "support/log_capture.h"
#include "support/test_world.h"
#include "support/trace.h"

namespace menu_test {

// The whole game in a headless world with fake device services (online), preferences in memory,
// the real scene catalogue and clip lengths, its trace and log recorded.
using GameTest = test_support::WorldTest;

}  // namespace menu_test
