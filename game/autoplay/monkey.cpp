#include "game/autoplay/monkey.h"

#include <cmath>
#include <cstdio>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/scenes.h"
#include "engine/world.h"
#include "game/core/pref_keys.h"

namespace game {

using engine::GameObject;
using engine::Vec2;

namespace {

// Frames between two actions when the monkey plays alone, and when it shakes a route (there it
// leaves the route room to get somewhere between its visits).
constexpr int kGapMin = 4, kGapMax = 30;
constexpr int kRouteGapMin = 30, kRouteGapMax = 150;

// How often each action comes, in percent. The back key is rare: on the main menu it opens
// the "leave the game?" pop-up, whose Yes ends the run.
constexpr int kTapPercent = 40, kDragPercent = 34, kHoldPercent = 11, kTiltPercent = 14;

// How often a tap, a drag or a hold begins on something that can be touched right now rather
// than anywhere, and how often a drag ends on another collider.
constexpr int kTapTouchablePercent = 60, kDragTouchablePercent = 70, kHoldTouchablePercent = 50;
constexpr int kDragToColliderPercent = 50;
constexpr int kQuickTapPercent = 20;
// How often the device stays tilted while the finger taps or drags something.
constexpr int kTiltAndTouchPercent = 40;

std::string seconds(int tenths) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1fs", tenths / 10.0);
    return text;
}

}  // namespace

Monkey::Monkey(Player& player, std::uint64_t seed) : player_(player), seed_(seed), random_(seed) {
    wait_ = random_.range(kRouteGapMin, kRouteGapMax + 1);
    prefs_saves_ = player_.world().prefs().saves();
    engine::set_log_watcher([this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) note("an error in the log: " + std::string(line));
    });
    player_.world().set_fault_watcher([this](std::string_view line) { note("a script fault: " + std::string(line)); });
}

Monkey::~Monkey() {
    engine::set_log_watcher(nullptr);
    player_.world().set_fault_watcher(nullptr);
}

void Monkey::note(std::string problem) {
    // The first fault is the one to look at; what follows from it is noise.
    if (problem_.empty()) problem_ = std::move(problem);
}

void Monkey::check() {
    engine::World& world = player_.world();
    engine::Prefs& prefs = world.prefs();
    if (prefs.saves() != prefs_saves_) {
        prefs_saves_ = prefs.saves();
        std::string why = engine::Prefs::file_problem(prefs.path());
        if (!why.empty()) note("the settings file " + prefs.path() + " " + why + " after a save");
    }
    int coins = prefs.get_int(pref::TotalCoin);
    if (coins < 0) note("the coin balance " + std::string(pref::TotalCoin) + " is " + std::to_string(coins));
    if (problem_.empty()) return;

    char when[64];
    std::snprintf(when, sizeof when, "%.2f", world.time());
    throw Broken(problem_ + " (seed " + std::to_string(seed_) + ", scene " + world.scenes().active_name() +
                 ", game time " + when + " s)");
}

void Monkey::play() {
    for (;;) {
        player_.frames(random_.range(kGapMin, kGapMax + 1));
        act();
    }
}

void Monkey::between_frames() {
    if (wait_ > 0) {
        --wait_;
        return;
    }
    // Never in the middle of the route's own press or key: the monkey comes in between.
    const engine::Input& in = player_.world().input();
    if (in.pointer_held || in.pointer_pressed_this_frame || in.pointer_released_this_frame || in.back_held ||
        in.back_pressed_this_frame || in.back_released_this_frame)
        return;
    act();
    wait_ = random_.range(kRouteGapMin, kRouteGapMax + 1);
}

void Monkey::act() {
    int roll = random_.range(0, 100);
    if (roll < kTapPercent)
        tap();
    else if (roll < kTapPercent + kDragPercent)
        drag();
    else if (roll < kTapPercent + kDragPercent + kHoldPercent)
        hold();
    else if (roll < kTapPercent + kDragPercent + kHoldPercent + kTiltPercent)
        tilt();
    else
        back();
}

std::vector<Monkey::Touchable> Monkey::touchables() const {
    engine::World& world = player_.world();
    Vec2 screen = world.screen_size();
    std::vector<Touchable> out;
    for (const auto& owned : world.objects()) {
        GameObject& o = *owned;
        if (o.destroyed() || !o.active_in_hierarchy()) continue;
        bool button = false, collider = false;
        for (auto& b : o.components<engine::Button>()) button = button || (b->enabled() && b->interactable);
        for (auto& c : o.components<engine::Collider>()) collider = collider || c->enabled();
        if (!button && !collider) continue;
        Vec2 at = player_.screen_point(o);
        if (!(at.x >= 0 && at.y >= 0 && at.x < screen.x && at.y < screen.y)) continue;
        out.push_back({o.ref(), at, collider});
    }
    return out;
}

Vec2 Monkey::random_point() {
    Vec2 screen = player_.world().screen_size();
    float x = static_cast<float>(random_.range(0, static_cast<int>(screen.x)));
    float y = static_cast<float>(random_.range(0, static_cast<int>(screen.y)));
    return {x, y};
}

std::string Monkey::describe(Vec2 at) const {
    return std::to_string(std::lround(at.x)) + " " + std::to_string(std::lround(at.y));
}

void Monkey::trace(const std::string& action) { player_.world().trace("monkey " + action); }

Monkey::Spot Monkey::pick_spot(const std::vector<Touchable>& all, int percent) {
    if (!all.empty() && chance(percent)) {
        const Touchable& t = all[random_.range(0, static_cast<int>(all.size()))];
        return {t.at, t.object->name, t.object.try_get()};
    }
    Vec2 at = random_point();
    return {at, describe(at), nullptr};
}

void Monkey::tap() {
    auto [at, name, on] = pick_spot(touchables(), kTapTouchablePercent);
    // A quick finger is down and up again within one frame.
    bool quick = chance(kQuickTapPercent);

    trace((quick ? "quick tap " : "tap ") + name);
    if (!quick) {
        player_.tap_at(at);
        return;
    }
    engine::Input& in = player_.world().input();
    in.move(at);
    in.press(at);
    in.release();
    player_.frames(1);
}

void Monkey::drag() {
    std::vector<Touchable> all = touchables();
    auto [from, from_name, source] = pick_spot(all, kDragTouchablePercent);
    std::vector<const Touchable*> targets;
    for (const Touchable& t : all)
        if (t.collider && t.object.try_get() != source) targets.push_back(&t);
    Vec2 to;
    std::string to_name;
    if (!targets.empty() && chance(kDragToColliderPercent)) {
        const Touchable& t = *targets[random_.range(0, static_cast<int>(targets.size()))];
        to = t.at;
        to_name = t.object->name;
    } else {
        to = random_point();
        to_name = describe(to);
    }
    int steps = random_.range(1, 41);
    int linger = random_.range(0, 11);

    trace("drag " + from_name + " -> " + to_name);
    player_.press_at(from);
    player_.move_along(from, to, steps);
    player_.frames(linger);
    player_.release();
}

void Monkey::hold() {
    auto [at, name, on] = pick_spot(touchables(), kHoldTouchablePercent);
    int tenths = random_.range(3, 31);

    trace("hold " + name + " " + seconds(tenths));
    player_.press_at(at);
    player_.advance(tenths / 10.0);
    player_.release();
}

void Monkey::tilt() {
    int strength = random_.range(10, 96);
    int sign = chance(50) ? -1 : 1;
    int tenths = random_.range(3, 41);
    float x_g = static_cast<float>(sign * strength) / 100.0f;
    char lean[32];
    std::snprintf(lean, sizeof lean, "%.2f", static_cast<double>(x_g));

    bool touch = chance(kTiltAndTouchPercent);
    bool drags = chance(50);

    trace("tilt " + std::string(lean) + " " + seconds(tenths));
    engine::World& world = player_.world();
    // A route may be leaning the device itself while it waits for a pour: give it back its lean.
    engine::Vec3 before = world.input().acceleration;
    double until = world.time() + tenths / 10.0;
    player_.tilt(x_g);
    // A child holds the device leant and carries or taps something meanwhile; the lean lasts
    // until that is done, at the least.
    if (touch && drags)
        drag();
    else if (touch)
        tap();
    if (world.time() < until) player_.advance(until - world.time());
    world.input().acceleration = before;
}

void Monkey::back() {
    trace("back");
    player_.back();
}

}  // namespace game
