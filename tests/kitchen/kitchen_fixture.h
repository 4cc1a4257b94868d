#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/services.h"
#include "engine/world.h"
#include "support/log_capture.h"
#include "game/autoplay/player.h"
#include "game/core/game_manager.h"
#include "game/core/hidden_button_access.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/game.h"
#include "game/kitchens/ingredients/controller.h"
#include "game/minigames/shelf/placed_item_coll.h"
#include "game/minigames/shelf/controller.h"
#include "platform/headless/headless.h"
#include "support/test_world.h"

namespace kitchen_test {

// The real game's scenes in a headless world, played by the scripted player.
class KitchenTest : public test_support::WorldTest {
protected:
    // Loads a scene and lets the player run its first two frames (build, then start).
    void load(std::string_view scene) {
        world.scenes().load(scene);
        player.frames(2);
    }
    game::Donut_Making_2_Main_KX& controller() { return game::Donut_Making_2_Main_KX::_inst.get(); }

    game::Player player{world};
};

}  // namespace kitchen_test
