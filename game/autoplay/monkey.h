#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/random.h"
#include "game/autoplay/player.h"

namespace game {

// Thrown out of the monkey's frames at the first fault it sees; what() names it, with the seed,
// the scene and the game time.
struct Broken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A random player that shakes the game: every few frames it taps, drags, holds, tilts the device
// (now and then tapping or dragging while it is leant) or, rarely, presses the back key, through
// the same injected input as the scripted player. It
// prefers what can be touched right now (active colliders, interactable buttons), so it finds
// its way through the menus into the kitchens. Its choices come from its own generator seeded
// with its seed, never from the game's random service: the game draws what it would draw anyway,
// and the same seed plays the same run. With --trace every action is one "monkey ..." line.
//
// It watches the game after every frame and stops at the first fault: a script fault the engine
// caught, an error line in the log, a settings file that no longer reads back after a save, a
// coin balance below 0.
class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Plays until something ends the run: the player's Stopped when the game quits, Broken, or
    // whatever the player's after-frame hook throws (the command line's time limit).
    [[noreturn]] void play();
    // Between a route's moves: acts when its turn has come and the route has no press, release
    // or key under way (the player calls it before each frame of its own).
    void between_frames();
    // Throws Broken when something broke since the last look; call it after every frame.
    void check();

private:
    struct Touchable {
        engine::Ref<engine::GameObject> object;
        engine::Vec2 at;
        bool collider;
    };

    void act();
    void tap();
    void drag();
    void hold();
    void tilt();
    void back();

    std::vector<Touchable> touchables() const;
    engine::Vec2 random_point();
    // Where a finger goes down: mostly, by `percent`, on one of `all`, else anywhere on the
    // screen; its name for the trace, and the object it is on, if any.
    struct Spot {
        engine::Vec2 at;
        std::string name;
        const engine::GameObject* object = nullptr;
    };
    Spot pick_spot(const std::vector<Touchable>& all, int percent);
    bool chance(int percent) { return random_.range(0, 100) < percent; }
    std::string describe(engine::Vec2 at) const;
    void trace(const std::string& action);
    void note(std::string problem);

    Player& player_;
    std::uint64_t seed_;
    engine::Random random_;
    // Frames until the next action between a route's moves.
    int wait_ = 0;
    std::string problem_;
    std::uint64_t prefs_saves_ = 0;
};

}  // namespace game
