/*
 * Builds a stand-alone scene that puts the level-complete pop-ups over a busy plate of topping
 * pieces and a sparkle emitter that keeps looping. An opener component waits for the scene's
 * start, then shows either the stars or, with the shower flag, the coin shower straight away.
 */
#include "game/serving/level_complete/fixture_scene.h"

#include <cmath>
#include <string>

#include "engine/particles.h"
#include "engine/world.h"
#include "game/core/cue_setup.h"
#include "game/core/game_manager.h"
#include "game/core/pop_up_handler.h"
#include "game/core/scene_parts.h"
#include "game/serving/level_complete/popups.h"

namespace game::scenes::level_complete {

namespace {

using namespace common;

// Opens the pop-ups once the scene has started.
class Fixture_Opener : public engine::Component {
public:
    Ref<GameObject> star_popup;
    Ref<PopUpHandler> popups;
    bool shower = false;

    void start() override {
        // The mode is set before either pop-up opens, so code that runs on opening already sees
        // free mode.
        GameManager::Instance().set_mode(game::Mode::Free);
        if (shower) {
            popups->Active_LevelComplete_CoinPopUp();
        } else {
            star_popup->set_active(true);
        }
    }
};

constexpr int kPieces = 100;
const char* const kPieceSprites[] = {"particle_heart", "particle_star", "particle_sparkle", "coin"};

}  // namespace

void build_fixture(World& world, bool shower) {
    camera(world);
    background(world, "mode_bg");
    add_cue_objects(world);

    Ref<GameObject> plate = group(world, "Topping_Plate", {0, -0.4f, 0});
    for (int i = 0; i < kPieces; ++i) {
        // Each piece turns 2.4 radians (about 137.5 degrees) past the one before, so neighbours in
        // the count never line up. The radius grows from 0.25 to 2.23 at the last piece, and the
        // 0.6 on y flattens the spiral into an oval.
        float angle = static_cast<float>(i) * 2.4f;
        float r = 0.25f + 0.02f * static_cast<float>(i);
        sprite(world, "Piece_" + std::to_string(i + 1), kPieceSprites[i % 4],
               {r * std::cos(angle), 0.6f * r * std::sin(angle), 0}, 51 + i, plate);
    }
    auto sparkles = burst(world, "Fixture_Sparkles", "particle_sparkle", {0, 1, 0}, 20);
    sparkles->looping = true;
    sparkles->rate = 30;
    sparkles->play_on_awake = true;

    LevelComplete parts = add_level_complete(world);
    // The three fields are filled after the component is added; start() reads them, so it must not
    // run before this function ends.
    auto opener = world.create("Fixture_Opener")->add_component<Fixture_Opener>();
    opener->star_popup = parts.star_popup;
    opener->popups = parts.popups;
    opener->shower = shower;
}

}  // namespace game::scenes::level_complete
