#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace app {

// A small scene of the window backend's own, for its tests and for a look at the drawing:
// world sprites in both sorting layers (turned, mirrored, tinted, see-through), a wobbling
// dough, sparkles, a title text, a part-filled bar, a radial fill and a button.
inline constexpr std::string_view kTestScene = "Engine_Test_Scene";

// Adds the test scene to the catalogue, after the game's own scenes.
void register_test_scene(engine::World& world);

// Routes over the test scene: "engine_test" opens it and taps its button; "engine_test_stuck"
// waits for an object that never comes.
void register_test_routes();

}  // namespace app
