/*
 * Drives the game with one scripted finger and runs named routes on top of it. Waits, presses,
 * moves and releases all pass time through frames(), which steps the world and then runs the
 * chores between moves: closing a promotion and, in a hurry, tapping coins. Those chores tap
 * through the same calls and so come back into frames(); three flags keep them and the other hand
 * from starting again inside themselves. A wait that runs out, a quit or a dead reference leaves a
 * route as an exception, which play_route turns into a result number.
 */
#include "game/autoplay/player.h"

#include <cmath>
#include <map>

#include "engine/physics.h"
#include "engine/pointer.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/scenes.h"
#include "engine/services.h"
#include "engine/ui.h"
#include "game/autoplay/coin_taps.h"
#include "game/autoplay/routes.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

Player::Player(engine::World& world, PlayerOptions options) : world_(world), options_(std::move(options)) {}

void Player::step(std::string label) {
    step_ = std::move(label);
    world_.trace("autoplay " + step_);
}

// `count` covers only the frames stepped by this loop. The other hand and the chores step frames
// of their own through nested calls, so more game time than that may pass.
void Player::frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (between_frames_ && !in_between_) {
            // The frames the other hand steps while it acts come back through here.
            struct Leave {
                bool& flag;
                ~Leave() { flag = false; }
            };
            in_between_ = true;
            // Clears the flag on a throw as well, such as Stopped from a frame stepped inside the
            // hook; left set, it would shut the other hand out for good.
            Leave leave{in_between_};
            between_frames_();
        }
        world_.step(options_.frame_seconds);
        if (options_.after_frame) options_.after_frame();
        // Asked after the hook, so a quit requested there ends the run before another frame is
        // stepped.
        if (world_.services().quit_requested()) throw Stopped();
        close_house_promotion();
        tap_coins_in_reach();
    }
}

void Player::tap_coins_in_reach() {
    // Each tap below steps frames that lead back here, and so does the tap that closes a
    // promotion; the flags stop a second round from starting inside the first.
    if (!hurry_ || tapping_coins_ || closing_promotion_) return;
    // Never in the middle of the route's own press or drag: one finger.
    if (world_.input().pointer_held) return;
    struct Leave {
        bool& flag;
        ~Leave() { flag = false; }
    };
    tapping_coins_ = true;
    Leave leave{tapping_coins_};
    // One tap each: a thing still there after its tap waits for the next look.
    Ref<GameObject> last;
    while (Ref<GameObject> thing = coin_or_bubble_in_reach(*this)) {
        if (thing == last) break;
        last = thing;
        tap_coin(*this, *thing);
    }
}

bool Player::reachable(const GameObject& object) {
    if (object.destroyed() || !object.active_in_hierarchy()) return false;
    // Just after a scene change presses go nowhere for a moment.
    if (world_.pointer().presses_held_until() > world_.real_time()) return false;
    Vec2 at = screen_point(object);
    Vec2 screen = world_.screen_size();
    if (at.x < 0 || at.y < 0 || at.x >= screen.x || at.y >= screen.y) return false;
    if (auto button = object.component<engine::Button>())
        if (!button->interactable || !button->enabled()) return false;
    // The topmost target must be this very object: a hit on something over it, or on a child of
    // it, counts as out of reach.
    Ref<GameObject> hit = world_.pointer().target_at(at);
    return hit && hit.try_get() == &object;
}

void Player::close_house_promotion() {
    // A full-screen promotion of the house network covers the route's next move: the player
    // closes it as a child would, once its close button is there.
    if (closing_promotion_) return;
    // A look every tenth of a second is as quick as a child, and keeps the search off most frames.
    if (world_.frame() % 6 != 0) return;
    for (std::string_view close : {"House_Interstitial_Close", "House_AppOpen_Close"}) {
        Ref<GameObject> button = world_.find(close);
        if (!button) continue;
        // Lets press_at skip its wait for the promotion to go. Without it, the tap meant to close
        // the card would wait for the card to be closed.
        closing_promotion_ = true;
        world_.trace("autoplay closes the promotion");
        tap_at(screen_point(*button));
        closing_promotion_ = false;
        return;
    }
}

// Rounds up to whole frames. At 60 frames a second 0.3 s is 18 frames; the tiny subtraction keeps
// a quotient a hair above 18 from becoming 19.
void Player::advance(double seconds) { frames(static_cast<int>(std::ceil(seconds / options_.frame_seconds - 1e-9))); }

void Player::load_scene(std::string_view name) {
    world_.scenes().load(name);
    frames(1);
}

// The condition is asked before the first frame, so one that already holds costs no time. With the
// default options the budget is 60 / (1/60) = 3600 frames.
void Player::wait_until(std::string_view what, const std::function<bool()>& done) {
    // Patience is counted in frames, so a stopped game clock cannot make the player wait for ever.
    int budget = static_cast<int>(options_.patience_seconds / options_.frame_seconds);
    for (int waited = 0; !done(); ++waited) {
        if (waited >= budget) {
            std::string scene = world_.scenes().active_name();
            throw Stuck(what.empty() ? step_ : step_ + " (" + std::string(what) + ")", scene);
        }
        frames(1);
    }
}

void Player::fail(std::string_view what) {
    throw Stuck(step_ + " (" + std::string(what) + ")", world_.scenes().active_name());
}

void Player::wait_scene(std::string_view name) {
    wait_until("scene " + std::string(name), [&] { return world_.scenes().active_name() == name; });
}

// The search is repeated on each look, so the reference returned is the one that passed the last
// check, not one found earlier.
Ref<GameObject> Player::wait_for(std::string_view name) {
    Ref<GameObject> found;
    wait_until(name, [&] {
        found = world_.find(name);
        if (!found) return false;
        if (auto b = found->component<engine::Button>())
            if (!b->interactable || !b->enabled()) return false;
        return true;
    });
    return found;
}

Vec2 Player::world_to_screen(Vec3 p) const {
    engine::Camera* cam = world_.main_camera();
    if (!cam) return world_.screen_size() * 0.5f;
    return cam->world_to_screen(p);
}

Vec2 Player::screen_point(const GameObject& object) const {
    if (engine::canvas_of(object)) return engine::ui_screen_rect(object).center();
    Vec3 p = object.transform().position();
    // The collider's offset is in the object's own units, so it grows with the scale: an offset of
    // 0.5 under a scale of 2 moves the point by 1 world unit.
    if (auto box = object.component<engine::BoxCollider>()) {
        Vec3 s = object.transform().lossy_scale();
        p = p + box->center * s;
    } else if (auto box2 = object.component<engine::BoxCollider2D>()) {
        Vec3 s = object.transform().lossy_scale();
        p = p + Vec3{box2->offset.x * s.x, box2->offset.y * s.y, 0};
    }
    return world_to_screen(p);
}

Vec2 Player::screen_point(std::string_view name) { return screen_point(*wait_for(name)); }

void Player::tap(std::string_view name) { tap_at(screen_point(name)); }

void Player::tap_at(Vec2 screen) {
    press_at(screen);
    release();
}

void Player::press(std::string_view name) { press_at(screen_point(name)); }

// The wait steps frames, and it is in them that close_house_promotion gets its turn to clear the
// card.
void Player::press_at(Vec2 screen) {
    // Under a promotion's card the press would land on the card: it goes first.
    if (!closing_promotion_)
        wait_until("the promotion to close",
                   [this] { return !world_.find("House_Interstitial") && !world_.find("House_AppOpen"); });
    if (options_.real_hand) {
        options_.real_hand(Touch::Down, screen);
    } else {
        world_.input().move(screen);
        world_.input().press(screen);
    }
    frames(1);
}

void Player::move_to(Vec2 screen) {
    if (options_.real_hand)
        options_.real_hand(Touch::Move, screen);
    else
        world_.input().move(screen);
    frames(1);
}

void Player::release() {
    if (options_.real_hand)
        options_.real_hand(Touch::Up, world_.input().pointer_position);
    else
        world_.input().release();
    frames(1);
}

// Starts one step along, as the press already stands at `from`, and ends exactly on `to`: 4 steps
// stop at 0.25, 0.5, 0.75 and 1. A count below 1 becomes a single jump.
void Player::move_along(Vec2 from, Vec2 to, int steps) {
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        move_to({engine::lerp(from.x, to.x, t), engine::lerp(from.y, to.y, t)});
    }
}

void Player::drag_and_hold(std::string_view name, Vec3 world_target, int steps) {
    Vec2 from = screen_point(name);
    press_at(from);
    move_along(from, world_to_screen(world_target), steps);
    frames(2);
}

void Player::drag(std::string_view name, Vec3 world_target, int steps) {
    drag_and_hold(name, world_target, steps);
    release();
}

// The target's position is read once, before the press; the path does not follow a target that
// moves meanwhile.
void Player::drag(std::string_view name, std::string_view target_name, int steps) {
    Ref<GameObject> target = wait_for(target_name);
    drag(name, target->transform().position(), steps);
}

void Player::tilt(float x_g) {
    if (options_.real_tilt)
        options_.real_tilt(x_g);
    else
        world_.input().lean(x_g);
}

// Down and up get a frame each, so the game sees the key held before it sees it let go.
void Player::back() {
    world_.input().back_down();
    frames(1);
    world_.input().back_up();
    frames(1);
}

// --- routes ---

namespace {
// Built on first use, so a route can be registered at any time, even during static initialisation.
// The transparent comparison lets find() take a string_view without making a string.
std::map<std::string, Route, std::less<>>& routes() {
    static std::map<std::string, Route, std::less<>> table;
    return table;
}
}  // namespace

// A name registered twice keeps the later route.
void register_route(std::string name, Route route) { routes()[std::move(name)] = std::move(route); }

const Route* find_route(std::string_view name) {
    static bool registered = false;
    if (!registered) {
        // Set before the call, so a lookup made while the routes register does not start the
        // registration again.
        registered = true;
        register_all_routes();
    }
    auto it = routes().find(name);
    return it == routes().end() ? nullptr : &it->second;
}

// Returns 0 when the route ends by itself, 1 when it is stuck and 4 when the game quits, the last
// without a trace line. Other exceptions, such as the monkey's Broken, pass through to the caller.
int play_route(Player& player, const Route& route, const RouteOptions& options) {
    player.set_hurry(options.hurry);
    try {
        route(player, options);
    } catch (const Stuck& stuck) {
        player.world().trace("autoplay stuck: " + stuck.step + " in " + stuck.scene);
        return 1;
    } catch (const engine::DeadReference&) {
        // Something the route was holding on to went away under it (another hand moved the game
        // on): the route cannot go on from here.
        player.world().trace("autoplay stuck: " + player.current_step() + " (what it was using is gone) in " +
                             player.world().scenes().active_name());
        return 1;
    } catch (const Stopped&) {
        return 4;
    }
    player.world().trace("autoplay done");
    return 0;
}

}  // namespace game
