#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/world.h"

namespace game {

// Thrown when the player has waited 60 s of game time for something that never came.
struct Stuck : std::runtime_error {
    Stuck(std::string step_, std::string scene_)
        : std::runtime_error("stuck: " + step_ + " in " + scene_), step(std::move(step_)), scene(std::move(scene_)) {}
    std::string step, scene;
};

// Thrown out of the frame loop when the window was closed or the game asked to quit.
struct Stopped : std::runtime_error {
    Stopped() : std::runtime_error("stopped") {}
};

// What a real hand on the device does for the player (see PlayerOptions::real_hand).
enum class Touch { Down, Move, Up };

struct PlayerOptions {
    double frame_seconds = 1.0 / 60.0;
    double patience_seconds = 60.0;
    // Called after every frame (the window backend draws and reads its events here).
    std::function<void()> after_frame;
    // When set, the player's finger is a real one: each press, move and release (at a screen
    // point) is asked of it instead of being put into the engine's input, and the call returns
    // once the game's input shows the touch. The frames around it are the same either way.
    std::function<void(Touch, engine::Vec2)> real_hand;
    // The same for a tilt (x in g): the device's own sensor leans it.
    std::function<void(float)> real_tilt;
};

// A scripted hand on the screen: it finds objects by name, presses, drags and releases
// through the engine's input, and steps the world one frame at a time while it waits.
class Player {
public:
    explicit Player(engine::World& world, PlayerOptions options = {});

    engine::World& world() { return world_; }

    // Names the step the player is on; traced as "autoplay LABEL".
    void step(std::string label);
    const std::string& current_step() const { return step_; }

    void frames(int count);
    void advance(double seconds);
    void load_scene(std::string_view name);

    void wait_until(std::string_view what, const std::function<bool()>& done);
    // Ends the route at once, stuck on the step it is on: `what` says what it cannot do there.
    // Traced, as a wait that ran out, "autoplay stuck: STEP (WHAT) in SCENE".
    [[noreturn]] void fail(std::string_view what);
    void wait_scene(std::string_view name);
    // Until an active object of that name exists (a button must also be interactable).
    engine::Ref<engine::GameObject> wait_for(std::string_view name);

    // Where a finger would touch the object: a UI rect's centre, or a world object's
    // collider centre through the main camera.
    engine::Vec2 screen_point(const engine::GameObject& object) const;
    engine::Vec2 screen_point(std::string_view name);
    engine::Vec2 world_to_screen(engine::Vec3 world) const;

    void tap(std::string_view name);
    void tap_at(engine::Vec2 screen);
    void press(std::string_view name);
    void press_at(engine::Vec2 screen);
    void move_to(engine::Vec2 screen);
    void release();
    // Press on the object, move along a straight path over `steps` frames, release.
    void drag(std::string_view name, engine::Vec3 world_target, int steps = 24);
    void drag(std::string_view name, std::string_view target_name, int steps = 24);
    // The same, but stays pressed at the end (release it yourself).
    void drag_and_hold(std::string_view name, engine::Vec3 world_target, int steps = 24);
    void move_along(engine::Vec2 from, engine::Vec2 to, int steps);

    void tilt(float x_g);
    void back();

    // Called before each frame the player steps, but not from inside itself: another hand (the
    // monkey) may act there, between a route's moves.
    void set_between_frames(std::function<void()> fn) { between_frames_ = std::move(fn); }

    // In a hurry the player taps every coin and bubble it can reach between its moves.
    void set_hurry(bool on) { hurry_ = on; }
    bool hurry() const { return hurry_; }
    // Whether a press at the object's spot would reach it now: on screen, on top, taking presses.
    bool reachable(const engine::GameObject& object);

private:
    void close_house_promotion();
    void tap_coins_in_reach();

    engine::World& world_;
    PlayerOptions options_;
    bool closing_promotion_ = false;
    std::string step_ = "start";
    std::function<void()> between_frames_;
    bool in_between_ = false;
    bool hurry_ = false;
    bool tapping_coins_ = false;
};

struct RouteOptions {
    int shape = 1;
    std::uint64_t seed = 1;
    // The ingredient the route drops into the boiling pot (its number on the grid, from 1).
    int ingredient = 1;
    // The toppings a route puts on the pasta, as "category:choice" pairs (game/autoplay/routes_toppings.h);
    // empty: a few of its own.
    std::string toppings{};
    // The fields the order routes make as ordered (game/autoplay/route_order.h): all, none or a list.
    std::string match = "all";
    // The recipe page the book route cooks (1 to 6), and the steps where it first takes a wrong
    // choice (game/autoplay/route_book.h).
    int page = 1;
    std::string mistakes{};
    // In a hurry: every coin and bubble in reach is tapped as soon as it can be, and every Next
    // pressed the frame it can be touched.
    bool hurry = false;
};
// The options of a route on shape N, everything else as it comes.
inline RouteOptions route_options(int shape) {
    RouteOptions options;
    options.shape = shape;
    return options;
}

using Route = std::function<void(Player&, const RouteOptions&)>;

void register_route(std::string name, Route route);
const Route* find_route(std::string_view name);

// Plays a route to its end: traces "autoplay done" and returns 0, or traces
// "autoplay stuck: STEP in SCENE" and returns 1. A closed window returns 4.
int play_route(Player& player, const Route& route, const RouteOptions& options);

}  // namespace game
