#include "game/autoplay/child.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/pointer.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/scenes.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/autoplay/child_view.h"
#include "game/autoplay/player.h"
#include "game/core/pref_keys.h"

namespace game {

namespace {

using child::Seen;
using child::Touchable;
using engine::GameObject;
using engine::Vec2;

// A young child: it takes 0.4 to 1 s to react, its finger lands up to a quarter of a unit off
// the point it means, and it drags at about three units a second with a small wobble.
constexpr double kReactMin = 0.4;
constexpr double kReactMax = 1.0;
constexpr float kAim = 0.25f;
constexpr float kDragSpeed = 3.0f;
constexpr float kWobble = 0.06f;
// The longest loop a hint hand plays is 2.6 s; the child watches a little more than that.
constexpr double kWatchLoop = 2.8;
// How long it looks round the screen when no hand is there.
constexpr double kLookRound = 1.0;
// A hand that moves less than this between two frames glides; more, it has jumped back to the
// start of its loop. Over its whole loop, a hand that stays within this taps.
constexpr float kJump = 0.5f;
constexpr float kTapReach = 0.6f;
// Two hints show the same thing when their points lie this close.
constexpr float kSameHint = 0.6f;
// Tries of what the hint shows that change nothing before the child gives up.
constexpr int kTriesBeforeStuck = 3;
// Game seconds in one scene before the child gives up on it, whatever it tried.
constexpr double kSceneLimit = 400;
// A stray tap where nothing is, now and then.
constexpr int kStrayTapPercent = 6;
// A stroke rubs to and fro this many times.
constexpr int kStrokePasses = 6;
// A button the hand holds down is held this long.
constexpr double kHoldSeconds = 3.5;
// How far from a falling bomb's middle the basket's middle keeps (half the basket's catch and
// half a bomb, and a little more).
constexpr float kBombClear = 1.5f;
// A tilt is held this long.
constexpr double kTiltSeconds = 3.0;
constexpr float kTiltG = -0.5f;

enum class Gesture { Tap, Hold, Drag, Stroke };

const char* gesture_name(Gesture g) {
    switch (g) {
        case Gesture::Tap:
            return "tap";
        case Gesture::Hold:
            return "hold";
        case Gesture::Drag:
            return "drag";
        case Gesture::Stroke:
            return "stroke";
    }
    return "?";
}

// What the hand showed over one loop, in screen pixels.
struct Hint {
    Gesture gesture = Gesture::Tap;
    Vec2 from, to;
    // A drag's way from `from` to `to`, where the hand turns on it.
    std::vector<Vec2> path;
};

// What changed on the screen: the scene, the pictures shown, and how far the bars have filled.
struct Picture {
    std::string scene;
    std::multiset<std::string> sprites;
    long filled = 0;
    bool operator==(const Picture&) const = default;
};

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The corners of a way between points `from` and `to`: the point farthest off the straight line
// between them, when it lies farther than `slack`, and so on within each half.
void corners(const std::vector<Vec2>& way, std::size_t from, std::size_t to, float slack, std::vector<bool>& keep) {
    if (to <= from + 1) return;
    Vec2 a = way[from], b = way[to];
    float length = std::max(1.0f, distance(a, b));
    float farthest = 0;
    std::size_t at = from;
    for (std::size_t k = from + 1; k < to; ++k) {
        float off = std::abs((way[k].x - a.x) * (b.y - a.y) - (way[k].y - a.y) * (b.x - a.x)) / length;
        if (off > farthest) {
            farthest = off;
            at = k;
        }
    }
    if (farthest <= slack) return;
    keep[at] = true;
    corners(way, from, at, slack, keep);
    corners(way, at, to, slack, keep);
}

bool is_hand(const Seen& s) { return s.sprite == "hint_hand" || s.sprite == "tap_to_continue_hand"; }

class Child {
public:
    Child(Player& player, std::uint64_t seed) : player_(player), world_(player.world()), random_(seed * 7919 + 13) {}

    // Sprites the child looks for first (the game it came to play, the mode it was asked for).
    void wish(std::vector<std::string> sprites) { wishes_ = std::move(sprites); }

    // Plays what the screen shows until `done`.
    void play(const std::function<bool()>& done) {
        done_ = done;
        while (!done_()) moment();
    }

    // In a mini-game the child chases what it sees: balloons to pop, fruit to catch.
    enum class Chase { Nothing, Balloons, Fruit };
    void chase(Chase what) { chase_ = what; }

private:
    // A stretch of chasing while the game's things are in view; false when none are.
    bool chase_balloons();
    bool chase_fruit();
    void moment();
    void react() { wait(random_.range(static_cast<float>(kReactMin), static_cast<float>(kReactMax))); }
    void wait(double seconds) {
        int frames = static_cast<int>(std::ceil(seconds * 60));
        for (int i = 0; i < frames && !(done_ && done_()); ++i) player_.frames(1);
    }
    void check_scene_time();

    std::optional<Hint> read_hand(const std::vector<Seen>& hand_samples, const std::vector<bool>& visible) const;
    void follow(const Hint& hint);
    bool wished_tap();
    Picture picture();

    // The finger, a little off the point it means.
    Vec2 aim(Vec2 screen) {
        float ppu = child::pixels_per_unit(world_);
        float r = kAim * ppu * std::sqrt(random_.value());
        float a = random_.range(0.0f, 6.2831853f);
        Vec2 p{screen.x + r * std::cos(a), screen.y + r * std::sin(a)};
        Vec2 s = world_.screen_size();
        return {std::clamp(p.x, 1.0f, s.x - 1), std::clamp(p.y, 1.0f, s.y - 1)};
    }
    std::string where(Vec2 screen) const {
        Vec2 w = child::to_world(world_, screen);
        char text[48];
        std::snprintf(text, sizeof text, "%.2f,%.2f", w.x, w.y);
        return text;
    }
    void did(const std::string& what) { world_.trace("child did " + what); }


    void tap(Vec2 at, int hold_frames);
    // Moves the held finger from one point to another at a child's speed, wobbling a little.
    void slide(Vec2 from, Vec2 to);

    Player& player_;
    engine::World& world_;
    engine::Random random_;
    std::function<bool()> done_;
    std::vector<std::string> wishes_;
    Chase chase_ = Chase::Nothing;

    // The last hint followed, what the screen showed before that try, and how many tries of it
    // in a row changed nothing.
    std::optional<Hint> last_hint_;
    Picture before_try_;
    int failed_tries_ = 0;
    std::string last_shown_ = "no hint";
    std::string scene_;
    double scene_since_ = 0;
};

void Child::check_scene_time() {
    const std::string& scene = world_.scenes().active_name();
    if (scene != scene_) {
        scene_ = scene;
        scene_since_ = world_.time();
        last_hint_.reset();
        failed_tries_ = 0;
        last_shown_ = "no hint";
        return;
    }
    if (world_.time() - scene_since_ > kSceneLimit) {
        world_.trace("child stuck: " + scene_ + ": " + last_shown_);
        throw Stuck("child", scene_);
    }
}

Picture Child::picture() {
    Picture p;
    p.scene = world_.scenes().active_name();
    for (const Seen& s : child::look(world_)) {
        if (is_hand(s) || s.sprite == "tilt_hint") continue;
        p.sprites.insert(s.sprite);
        // A bar that fills grows (a world bar) or fills its picture (a screen bar).
        if (s.sprite.find("fill") != std::string::npos || s.sprite.find("bar") != std::string::npos)
            p.filled += std::lround((s.ui ? s.size.x / 10 : s.size.x * 50));
        if (s.ui)
            if (auto image = s.object->component<engine::Image>())
                if (image->fill_method != engine::FillMethod::None) p.filled += std::lround(image->fill_amount * 50);
    }
    return p;
}

std::optional<Hint> Child::read_hand(const std::vector<Seen>& samples, const std::vector<bool>& visible) const {
    float ppu = child::pixels_per_unit(world_);
    std::vector<const Seen*> seen;
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (visible[i]) seen.push_back(&samples[i]);
    if (seen.size() < 3) return std::nullopt;
    // The widest reach of the hand over its loop.
    float reach = 0;
    Vec2 a = seen[0]->at, b = seen[0]->at;
    for (const Seen* p : seen)
        for (const Seen* q : seen)
            if (float d = distance(p->at, q->at); d > reach) {
                reach = d;
                a = p->at;
                b = q->at;
            }
    Hint hint;
    if (reach < kTapReach * ppu) {
        // A tapping hand presses where it is squashed smallest; a still one where it stands.
        const Seen* press = seen[0];
        for (const Seen* p : seen)
            if (p->size.y < press->size.y) press = p;
        // Pressed down for most of its loop, it shows a hold.
        int pressed = 0;
        float up = 0;
        for (const Seen* p : seen) {
            if (p->size.y <= press->size.y * 1.01f) ++pressed;
            up = std::max(up, p->size.y);
        }
        hint.gesture = pressed * 2 > static_cast<int>(seen.size()) && press->size.y < up * 0.99f
                           ? Gesture::Hold
                           : Gesture::Tap;
        hint.from = hint.to = press->at;
        return hint;
    }
    // A hand that glides and jumps back shows a drag from where it starts to where it ends.
    float jump = 0;
    std::size_t at = 0;
    for (std::size_t i = 1; i < seen.size(); ++i)
        if (float d = distance(seen[i - 1]->at, seen[i]->at); d > jump) {
            jump = d;
            at = i;
        }
    if (jump > kJump * ppu) {
        hint.gesture = Gesture::Drag;
        hint.from = seen[at]->at;
        hint.to = seen[at - 1]->at;
        // The way, one loop from the jump on: the points where it turns a corner.
        std::vector<Vec2> way;
        for (std::size_t k = 0; k < seen.size(); ++k) way.push_back(seen[(at + k) % seen.size()]->at);
        std::vector<bool> keep(way.size(), false);
        keep.front() = keep.back() = true;
        corners(way, 0, way.size() - 1, 0.15f * ppu, keep);
        for (std::size_t k = 0; k + 1 < way.size(); ++k)
            if (keep[k]) hint.path.push_back(way[k]);
        hint.path.push_back(way.back());
        return hint;
    }
    // To and fro without a jump: a stroke between its two ends, from the upper (or the left) one.
    if (b.y < a.y - 1 || (std::abs(b.y - a.y) <= 1 && b.x < a.x)) std::swap(a, b);
    hint.gesture = Gesture::Stroke;
    hint.from = a;
    hint.to = b;
    return hint;
}

void Child::tap(Vec2 at, int hold_frames) {
    player_.press_at(at);
    for (int i = 0; i < hold_frames; ++i) player_.frames(1);
    player_.release();
}

void Child::slide(Vec2 from, Vec2 to) {
    float ppu = child::pixels_per_unit(world_);
    float length = distance(from, to);
    int steps = std::max(2, static_cast<int>(std::ceil(length / ppu / kDragSpeed * 60)));
    Vec2 across = length > 0 ? Vec2{-(to.y - from.y) / length, (to.x - from.x) / length} : Vec2{0, 0};
    float phase = random_.range(0.0f, 6.28f);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        float wobble = i == steps ? 0 : kWobble * ppu * std::sin(phase + t * 9.0f);
        player_.move_to({engine::lerp(from.x, to.x, t) + across.x * wobble, engine::lerp(from.y, to.y, t) + across.y * wobble});
    }
}

void Child::follow(const Hint& hint) {
    Vec2 from = aim(hint.from);
    switch (hint.gesture) {
        case Gesture::Tap:
            // A tap that did nothing is tried again as a long press.
            if (failed_tries_ == 1) {
                did("hold " + where(from));
                tap(from, 150);
            } else {
                did("tap " + where(from));
                tap(from, random_.range(3, 9));
            }
            return;
        case Gesture::Hold:
            // Held as long as the hand holds it, and longer.
            did("hold " + where(from));
            tap(from, static_cast<int>(kHoldSeconds * 60));
            return;
        case Gesture::Drag: {
            Vec2 to = aim(hint.to);
            did("drag " + where(from) + " " + where(to));
            player_.press_at(from);
            // Along the hand's way: the finger is off by as much at every corner as at the start.
            Vec2 off{from.x - hint.from.x, from.y - hint.from.y};
            Vec2 at = from;
            for (std::size_t k = 1; k + 1 < hint.path.size(); ++k) {
                Vec2 corner{hint.path[k].x + off.x, hint.path[k].y + off.y};
                slide(at, corner);
                at = corner;
            }
            slide(at, to);
            player_.frames(random_.range(8, 20));
            player_.release();
            return;
        }
        case Gesture::Stroke: {
            Vec2 to = aim(hint.to);
            // A stroke that did nothing is tried again from its other end.
            if (failed_tries_ % 2 == 1) std::swap(from, to);
            did("stroke " + where(from) + " " + where(to));
            player_.press_at(from);
            for (int pass = 0; pass < kStrokePasses; ++pass) {
                bool out = pass % 2 == 0;
                slide(out ? from : to, out ? to : from);
            }
            player_.release();
            return;
        }
    }
}

bool Child::wished_tap() {
    if (wishes_.empty()) return false;
    std::vector<Touchable> all = child::touchables(world_);
    for (const Seen& s : child::look(world_)) {
        if (std::find(wishes_.begin(), wishes_.end(), s.sprite) == wishes_.end()) continue;
        for (const Touchable& t : all)
            if (t.object == s.object) {
                Vec2 at = aim(t.at);
                did("tap the " + s.sprite + " " + where(at));
                tap(at, random_.range(3, 9));
                return true;
            }
    }
    return false;
}

void Child::moment() {
    check_scene_time();
    react();
    if (done_()) return;
    if (random_.range(0, 100) < kStrayTapPercent) {
        Vec2 s = world_.screen_size();
        Vec2 at{random_.range(0.0f, s.x - 1), random_.range(0.0f, s.y - 1)};
        if (!world_.pointer().target_at(at)) {
            did("tap nothing " + where(at));
            tap(at, 4);
        }
    }
    // A round played through is time well spent, however long the scene has been there.
    if ((chase_ == Chase::Balloons && chase_balloons()) || (chase_ == Chase::Fruit && chase_fruit())) {
        scene_since_ = world_.time();
        return;
    }
    if (wished_tap()) return;

    // Watch the screen: the hand for one loop when one is there, the buttons meanwhile.
    std::vector<Seen> hand;
    std::vector<bool> hand_seen;
    bool tilt_card = false;
    struct Watched {
        Touchable last;
        float least = 1e30f, most = 0;
        Vec2 first;
        float moved = 0;
    };
    std::vector<Watched> buttons;
    int frames = static_cast<int>(kLookRound * 60);
    int hand_from = -1;
    for (int f = 0; f < frames; ++f) {
        std::vector<Seen> view = child::look(world_);
        const Seen* top = nullptr;
        for (const Seen& s : view) {
            if (is_hand(s) && s.alpha > 0.3f && !child::covered(world_, s)) top = &s;
            if (s.sprite == "tilt_hint") tilt_card = true;
        }
        if (top && hand_from < 0) {
            hand_from = f;
            frames = f + static_cast<int>(kWatchLoop * 60);
        }
        if (hand_from >= 0) {
            hand.push_back(top ? *top : Seen{});
            hand_seen.push_back(top != nullptr);
        }
        if (hand_from < 0 && f % 4 == 0)
            for (const Touchable& t : child::touchables(world_)) {
                auto it = std::find_if(buttons.begin(), buttons.end(), [&](const Watched& w) { return w.last.object == t.object; });
                if (it == buttons.end()) it = buttons.insert(buttons.end(), Watched{});
                Watched& w = *it;
                if (w.most == 0) w.first = t.at;
                w.last = t;
                w.least = std::min(w.least, t.area);
                w.most = std::max(w.most, t.area);
                w.moved = std::max(w.moved, distance(w.first, t.at));
            }
        player_.frames(1);
        if (done_()) return;
    }

    if (std::optional<Hint> hint = read_hand(hand, hand_seen)) {
        std::string shown = std::string(gesture_name(hint->gesture)) + " " + where(hint->from);
        if (hint->gesture != Gesture::Tap && hint->gesture != Gesture::Hold) shown += " " + where(hint->to);
        world_.trace("child hint " + shown);
        Picture now = picture();
        float ppu = child::pixels_per_unit(world_);
        bool same = last_hint_ && last_hint_->gesture == hint->gesture &&
                    distance(last_hint_->from, hint->from) < kSameHint * ppu &&
                    distance(last_hint_->to, hint->to) < kSameHint * ppu;
        failed_tries_ = same && now == before_try_ ? failed_tries_ + 1 : 0;
        if (failed_tries_ >= kTriesBeforeStuck) {
            world_.trace("child stuck: " + world_.scenes().active_name() + ": " + shown);
            throw Stuck("child", world_.scenes().active_name());
        }
        last_shown_ = shown;
        last_hint_ = hint;
        before_try_ = now;
        follow(*hint);
        return;
    }
    if (tilt_card) {
        did("tilt");
        player_.tilt(kTiltG);
        wait(kTiltSeconds);
        player_.tilt(0);
        player_.frames(1);
        return;
    }
    // What it came for may have come in sight while it looked round (a pop-up closed).
    if (wished_tap()) return;
    // The largest button that pulses or bounces.
    const Watched* best = nullptr;
    for (const Watched& w : buttons) {
        if (!w.last.object) continue;
        // Lively in its place: a thing sliding in across the screen is not a button yet.
        float ppu = child::pixels_per_unit(world_);
        bool alive = (w.most > w.least * 1.03f || w.moved > 3) && w.moved < 0.5f * ppu;
        if (alive && (!best || w.most > best->most)) best = &w;
    }
    if (best) {
        Vec2 at = aim(best->last.at);
        did("tap a lively button " + where(at));
        tap(at, random_.range(3, 9));
        return;
    }
    std::vector<Touchable> all = child::touchables(world_);
    // A child touches the things in the scene; the small buttons round its edge (home, the
    // banner) it tries only when there is nothing else.
    std::vector<Touchable> things;
    for (const Touchable& t : all)
        if (!engine::canvas_of(*t.object)) things.push_back(t);
    if (!things.empty()) all = things;
    if (!all.empty()) {
        const Touchable& t = all[random_.range(0, static_cast<int>(all.size()))];
        Vec2 at = aim(t.at);
        did("tap something " + where(at));
        tap(at, random_.range(3, 9));
    }
}

// --- mini-games ---

bool is_balloon(const Seen& s) { return s.sprite.size() == 1 && s.sprite[0] >= '1' && s.sprite[0] <= '7'; }
bool is_fruit(const Seen& s) { return s.sprite.rfind("fruit_", 0) == 0 && s.sprite != "fruit_basket" && s.sprite != "fruit_bg"; }
bool is_bomb(const Seen& s) { return s.sprite.rfind("bomb_", 0) == 0 && s.sprite != "bomb_blast"; }

bool Child::chase_balloons() {
    bool chased = false;
    while (!done_()) {
        // The balloon nearest the top, the one about to fly away.
        std::optional<Seen> aimed;
        for (const Seen& s : child::look(world_))
            if (is_balloon(s) && !s.ui && (!aimed || s.at.y < aimed->at.y)) aimed = s;
        if (!aimed) return chased;
        chased = true;
        react();
        if (done_()) break;
        // Its eyes follow the balloon while it reacts.
        if (!aimed->object || !aimed->object->active_in_hierarchy()) continue;
        Vec2 at = aim(player_.screen_point(*aimed->object));
        did("tap a balloon " + where(at));
        tap(at, 3);
    }
    return true;
}

bool Child::chase_fruit() {
    float ppu = child::pixels_per_unit(world_);
    bool chased = false;
    while (!done_()) {
        std::optional<Seen> basket;
        for (const Seen& s : child::look(world_))
            if (s.sprite == "fruit_basket" && !s.ui) basket = s;
        // A pop-up (the round is over) is what to look at now.
        if (!basket || world_.pointer().top_modal()) break;
        chased = true;
        if (!world_.input().pointer_held) {
            Vec2 at = aim(basket->at);
            did("hold the basket " + where(at));
            player_.press_at(at);
        }
        // The finger goes where the lowest fruit will land, away from a bomb coming down on it.
        std::vector<Seen> view = child::look(world_);
        Vec2 finger = world_.input().pointer_position;
        float grip = finger.x - basket->at.x;
        float goal = basket->at.x;
        float lowest = -1;
        for (const Seen& s : view)
            if (is_fruit(s) && !s.ui && s.at.y < basket->at.y && s.at.y > lowest) {
                lowest = s.at.y;
                goal = s.at.x;
            }
        // A bomb coming down rules out its column: the basket does not wait there, nor cross it
        // on the way to a fruit.
        std::vector<float> bombs;
        for (const Seen& s : view)
            if (is_bomb(s) && !s.ui && s.at.y < basket->at.y - 0.2f * ppu) bombs.push_back(s.at.x);
        const float clear = kBombClear * ppu;
        auto under_bomb = [&](float x) {
            for (float b : bombs)
                if (std::abs(x - b) < clear) return true;
            return false;
        };
        auto crosses_bomb = [&](float from, float to) {
            for (float b : bombs)
                if (b > std::min(from, to) - clear && b < std::max(from, to) + clear) return true;
            return false;
        };
        float here = basket->at.x;
        if (crosses_bomb(here, goal)) goal = here;
        if (under_bomb(goal)) {
            float nearest = bombs.front();
            for (float b : bombs)
                if (std::abs(b - here) < std::abs(nearest - here)) nearest = b;
            float side = here >= nearest ? 1.0f : -1.0f;
            float away = nearest + side * (clear + 0.4f * ppu);
            if (away < ppu || away > world_.screen_size().x - ppu) away = nearest - side * (clear + 0.4f * ppu);
            goal = away;
        }
        Vec2 screen = world_.screen_size();
        float target = std::clamp(goal + grip, 1.0f, screen.x - 1);
        if (std::abs(target - finger.x) < 0.3f * ppu) {
            player_.frames(1);
            continue;
        }
        // It sees where to go only after its reaction time, then slides there at its own speed.
        wait(random_.range(static_cast<float>(kReactMin), static_cast<float>(kReactMax)) * 0.5);
        if (done_() || !world_.input().pointer_held) continue;
        finger = world_.input().pointer_position;
        slide(finger, {target, finger.y});
    }
    if (world_.input().pointer_held) player_.release();
    return chased;
}

// --- routes ---

// Listens to the game's trace while a route plays (the end of a mini-game round).
class TraceEar {
public:
    explicit TraceEar(engine::World& world) : world_(world), before_(world.trace_sink()) {
        world_.set_trace([this](std::string_view line) {
            if (before_) before_(line);
            heard_.emplace_back(line);
        });
    }
    ~TraceEar() { world_.set_trace(before_); }
    int count(std::string_view line) const { return static_cast<int>(std::count(heard_.begin(), heard_.end(), line)); }

private:
    engine::World& world_;
    std::function<void(std::string_view)> before_;
    std::vector<std::string> heard_;
};

bool stars_shown(engine::World& world) { return static_cast<bool>(world.find("Level_Cmp_Pop_Up")); }

void play_dish(Player& player, const RouteOptions& options, std::string mode_sprite) {
    Child child(player, options.seed);
    child.wish({std::move(mode_sprite)});
    engine::World& world = player.world();
    child.play([&world] { return stars_shown(world); });
    // The stars fill in.
    player.advance(2);
}

// Ten rounds of a mini-game: each round ends with "minigame NAME won" or "... lost"; after a
// round the child goes on by what the screen offers, into the next one.
void play_rounds(Player& player, const RouteOptions& options, const std::string& name, const std::string& button,
                 Child::Chase chase) {
    engine::World& world = player.world();
    TraceEar ear(world);
    Child child(player, options.seed);
    if (!button.empty()) child.wish({button});
    child.chase(chase);
    constexpr int kRounds = 10;
    std::string won = "minigame " + name + " won", lost = "minigame " + name + " lost";
    child.play([&] { return ear.count(won) + ear.count(lost) >= kRounds; });
    world.trace("child won " + std::to_string(ear.count(won)) + " of " + std::to_string(kRounds) + " rounds");
}

}  // namespace

void play_as_child(Player& player, std::uint64_t seed, const std::function<bool()>& done) {
    Child child(player, seed);
    child.play(done);
}

void register_child_routes() {
    register_route("child_free", [](Player& p, const RouteOptions& o) { play_dish(p, o, "btn_mode_free"); });
    register_route("child_order", [](Player& p, const RouteOptions& o) { play_dish(p, o, "btn_mode_order"); });
    // A child who has played the other two modes through finds the book open.
    register_route("child_book", [](Player& p, const RouteOptions& o) {
        p.world().prefs().set_int(pref::FreeModePref, pref::kModeProgressMax);
        p.world().prefs().set_int(pref::OrderModePref, pref::kModeProgressMax);
        play_dish(p, o, "btn_mode_book");
    });
    register_route("child_balloon", [](Player& p, const RouteOptions& o) {
        play_rounds(p, o, "balloon", "btn_game_balloon", Child::Chase::Balloons);
    });
    register_route("child_fruit", [](Player& p, const RouteOptions& o) {
        play_rounds(p, o, "fruit", "btn_game_fruit", Child::Chase::Fruit);
    });
    register_route("child_shelf", [](Player& p, const RouteOptions& o) {
        play_rounds(p, o, "shelf", "btn_game_shelf", Child::Chase::Nothing);
    });
}

}  // namespace game
