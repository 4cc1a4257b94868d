#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace engine {
class World;
}

namespace game::child {

// One picture as the window draws it this frame.
struct Seen {
    engine::Ref<engine::GameObject> object;
    std::string sprite;
    // Screen pixels: a world picture's pivot, a screen picture's middle.
    engine::Vec2 at;
    // How big it looks: a screen picture's rect, a world picture's scale (its drawn size is the
    // picture's own, which only the window knows).
    engine::Vec2 size;
    float alpha = 1;
    bool ui = false;
};

// Everything the window draws this frame that a child can see, the bottom first: the world
// pictures by sorting layer, order and depth, then the screen canvases by sort order, each in
// hierarchy order. Only what lies on the screen, has a size and is not see-through, is in it.
std::vector<Seen> look(engine::World& world);

// Whether a picture is hidden under a screen picture that covers it (a pop-up and its dimmed
// screen cover the whole world; a higher canvas covers a lower one). A hand is judged by its
// palm, below the fingertip, which is what shows when it points at a button.
bool covered(engine::World& world, const Seen& seen);

// Something a finger can touch: what a press at its point reaches is itself, so nothing covers it.
struct Touchable {
    engine::Ref<engine::GameObject> object;
    engine::Vec2 at;
    // Its touch area in screen pixels.
    float area = 0;
};
std::vector<Touchable> touchables(engine::World& world);

// Screen pixels per world unit (1 without a camera).
float pixels_per_unit(engine::World& world);
// A screen point on the world's plane z = 0, and back.
engine::Vec2 to_world(engine::World& world, engine::Vec2 screen);
engine::Vec2 to_screen(engine::World& world, engine::Vec2 world_point);

}  // namespace game::child
