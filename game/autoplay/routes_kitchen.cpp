#include "game/autoplay/routes_kitchen.h"

#include <cmath>
#include <string>

#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scenes.h"
#include "engine/world.h"
#include "game/autoplay/route_rolling.h"
#include "game/core/scene_names.h"
#include "game/kitchens/order/variants.h"
#include "game/serving/donut_controller_comparison_kx.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {

// The places of the ingredients scene, by name: the air over the bowl where things are carried,
// and the inside of the bowl where the whisk mixes.
constexpr std::string_view kBowlPlace = "Bowl_Place";
constexpr std::string_view kMixArea = "Bowl_Mix_Area";
// The whisk is held a little below the middle of the mixing area, and lifted this far to take it
// out of the bowl.
constexpr float kDip = 0.1f;
constexpr float kLift = 1.1f;
// A lean to the left well past the 0.2 g that counts.
constexpr float kTilt = -0.5f;

// Carries a container onto the bowl, where it parks or pours by itself.
void carry_to_bowl(Player& player, std::string_view name) { carry(player, name, kBowlPlace); }

void pour_by_tap(Player& player, std::string_view name) {
    carry_to_bowl(player, name);
    tap_to_pour(player, name);
}

void pour_by_tilt(Player& player, std::string_view name) {
    carry_to_bowl(player, name);
    tilt_to_pour(player, name);
}

// For containers that need no second gesture: being dropped at the bowl is enough, so only the
// wait follows.
void pour_in_place(Player& player, std::string_view name) {
    carry_to_bowl(player, name);
    wait_taken(player, name);
}

// Only the egg's own name depends on n; the button and the animation are looked up under the same
// names for each egg. The closing wait keeps one egg's animation from being mistaken for the next
// one's.
void crack_egg(Player& player, int n) {
    std::string egg = "Egg_" + std::to_string(n);
    carry_to_bowl(player, egg);
    player.step("crack " + egg);
    player.wait_for("Hand_Egg_Btn");
    player.tap("Egg_Btn");
    player.wait_until("egg cracked", [&] { return !shown(player.world(), "Egg_Anim_1"); });
}

// Holds the beater in the bowl until its pass ends, lifting it out once on the way.
void beat(Player& player, std::string_view panel) {
    engine::World& world = player.world();
    player.wait_for(panel);
    Ref<GameObject> beater = wait_ready(player, "Beater_Machine");
    // The beater held so that its whisk stands down in the mixing area.
    Ref<GameObject> whisk = world.find("Beater_Coll");
    Ref<GameObject> area = world.find(kMixArea);
    // The finger moves the beater, yet it is the whisk's box that has to reach the area, so the
    // offset between them is measured first and taken off the target.
    Vec3 whisk_from_beater = whisk->transform().position() + whisk->component<engine::BoxCollider>()->center -
                             beater->transform().position();
    // With the whisk's box 1 below the beater and the area at y = -2, the beater is held at -2 + 1
    // - 0.1 = -1.1 and lifted to -1.1 + 1.1 = 0.
    Vec3 in = area->transform().position() - whisk_from_beater - Vec3{0, kDip, 0};
    in.z = 0;
    Vec3 out = in + Vec3{0, kLift, 0};
    player.step("beat " + std::string(panel));
    player.drag_and_hold("Beater_Machine", in);
    player.advance(2.0);
    player.move_along(player.world_to_screen(in), player.world_to_screen(out), 10);
    player.advance(0.5);
    player.move_along(player.world_to_screen(out), player.world_to_screen(in), 10);
    // The finger stays down until the panel goes, since the beater has to be held for the pass to
    // run on.
    player.wait_until("pass over", [&] { return !shown(world, panel); });
    player.release();
}

}  // namespace

void start_at(Player& player, const StartAt& start) {
    GameManager& game = GameManager::Instance();
    if (start.mode != Mode::None) game.set_mode(start.mode);
    if (start.shape > 0) {
        game.choose_shape(start.shape);
        if (start.shape <= static_cast<int>(order_variants::Pasta_Shape.size()))
            Donut_Controller_Comparison_KX::Record(&Donut_Creat::Shape,
                                                   std::string(order_variants::Pasta_Shape[start.shape - 1]));
    }
    if (start.ingredient > 0) {
        game.choose_boiling(start.ingredient);
        if (start.ingredient <= static_cast<int>(order_variants::Boil_Topping.size()))
            Donut_Controller_Comparison_KX::Record(&Donut_Creat::Boil_Toppimg,
                                                   std::string(order_variants::Boil_Topping[start.ingredient - 1]));
    }
    player.load_scene(start.scene);
}

bool shown(engine::World& world, std::string_view name) { return static_cast<bool>(world.find(name)); }

// Accepts a null object, so the result of a find can be passed straight in.
bool touchable(const Ref<GameObject>& object) {
    if (!object) return false;
    auto box = object->component<engine::BoxCollider>();
    return box && box->enabled() && box->size.x > 0 && box->size.y > 0;
}

Ref<GameObject> wait_ready(Player& player, std::string_view name) {
    engine::World& world = player.world();
    // A start value far outside the scene, so the first check can't pass as standing still; at
    // least two checks in a row must see exactly the same position.
    Vec3 last{1e9f, 1e9f, 1e9f};
    Ref<GameObject> found;
    player.wait_until(std::string(name) + " ready", [&] {
        found = world.find(name);
        if (!touchable(found)) return false;
        Vec3 now = found->transform().position();
        bool still = now == last;
        last = now;
        // An object resting 6 or more units to either side counts as still off screen, even when
        // it is motionless and touchable.
        return still && std::abs(now.x) < 6.0f;
    });
    return found;
}

void wait_taken(Player& player, std::string_view name) {
    // A missing object counts as taken too, so call this only after the item has been seen, as
    // carry does through wait_ready.
    player.wait_until(std::string(name) + " taken", [&] { return !touchable(player.world().find(name)); });
}

void carry(Player& player, std::string_view item, std::string_view place, double look) {
    wait_ready(player, item);
    player.advance(look);
    player.step("carry " + std::string(item));
    player.drag(item, place);
}

void tilt_to_pour(Player& player, std::string_view name) {
    player.step("tilt " + std::string(name));
    player.tilt(kTilt);
    wait_taken(player, name);
    // Level again before the next step, so that the lean does not carry over to the next
    // container.
    player.tilt(0);
}

void tap_to_pour(Player& player, std::string_view name) {
    player.step("tap " + std::string(name));
    player.tap(name);
    wait_taken(player, name);
}

void cut_with(Player& player, std::string_view knife_name, int cut, std::string_view cut_made, std::string label,
              KnifeStroke stroke) {
    engine::World& world = player.world();
    Ref<GameObject> knife = wait_ready(player, knife_name);
    player.advance(stroke.look);
    player.step(std::move(label));
    engine::Vec2 grab = player.screen_point(*knife);
    player.press_at(grab);
    // Taken up, the knife shows the bar of its cut: a dotted line with an arrow, a mark on each
    // dot, from the first to the last.
    std::string_view name = knife_name.substr(0, knife_name.rfind("_Knife"));
    std::string marks = std::string(name) + "_Bar_" + std::to_string(cut) + "_Mark_";
    Ref<GameObject> first_mark = world.find(marks + "1"), last_mark;
    for (int m = 2; Ref<GameObject> mark = world.find(marks + std::to_string(m)); ++m) last_mark = mark;
    if (!first_mark || !last_mark) player.fail("no bar of dots shows for cut " + std::to_string(cut));
    Vec3 first = first_mark->transform().position();
    Vec3 last = last_mark->transform().position();
    Vec3 span = last - first;
    Vec3 over = span * (stroke.over / std::sqrt(span.x * span.x + span.y * span.y));
    // The knife's tip is under the finger.
    engine::Vec2 start = player.world_to_screen(first - over);
    engine::Vec2 end = player.world_to_screen(last + over);
    player.move_along(grab, start, stroke.to_the_start);
    player.move_along(start, end, stroke.down_the_line);
    player.release();
    player.wait_until("cut", [&] { return shown(world, cut_made); });
}

void tap_next(Player& player, std::string_view button, std::string_view step) {
    Ref<GameObject> next = player.wait_for(button);
    // A child in a hurry presses it as soon as a finger can reach it, while it still slides in.
    player.wait_until(std::string(button) + " in", [&] {
        if (player.hurry()) return player.reachable(*next);
        auto rect = next->component<engine::RectTransform>();
        return rect && rect->anchored_position.x == -620;
    });
    player.step(std::string(step));
    player.tap(button);
    player.frames(1);
}

namespace {

// The outline on the shelf that still waits for its grocery (its box is on), first on the board,
// and the grocery of the same picture that can still be carried.
struct Shelf_Place {
    Ref<GameObject> place, item;
};
Shelf_Place next_outline(engine::World& world) {
    constexpr std::string_view kOutline = "_outline";
    for (auto& owned : world.objects()) {
        if (owned->destroyed() || !owned->active_in_hierarchy()) continue;
        auto picture = owned->component<engine::SpriteRenderer>();
        auto box = owned->component<engine::BoxCollider>();
        if (!picture || !box || !box->enabled() || !picture->sprite.ends_with(kOutline)) continue;
        std::string_view grocery = std::string_view(picture->sprite).substr(0, picture->sprite.size() - kOutline.size());
        for (auto& other : world.objects()) {
            if (other->destroyed() || !other->active_in_hierarchy()) continue;
            auto look = other->component<engine::SpriteRenderer>();
            if (look && look->sprite == grocery && touchable(other->ref())) return {owned->ref(), other->ref()};
        }
    }
    return {};
}

}  // namespace

void play_shelf_game(Player& player) {
    engine::World& world = player.world();
    player.wait_scene(scene::Mini_Game_Place_Items);
    player.frames(2);
    Shelf_Place next = next_outline(world);
    if (!next.place) player.fail("no outline on the shelf waits for its grocery");
    // Each grocery onto the outline of its shape, until none waits.
    for (; next.place; next = next_outline(world)) {
        player.step("shelf " + next.item->name);
        player.drag(next.item->name, next.place->transform().position());
    }
    tap_next(player);
}

void play_ingredients(Player& player) {
    player.wait_scene(scene::Pasta_Making_Ingrediants);
    player.frames(2);

    pour_by_tap(player, "Peanut_Bottle_Coll");
    carry_to_bowl(player, "Butter");
    // Butter is neither tapped nor tilted; the sign that it is done is another object appearing in
    // the bowl.
    player.wait_until("butter melted", [&] { return shown(player.world(), "Butter_In_Bowl"); });
    pour_in_place(player, "Salt_Bottle");
    pour_in_place(player, "Oil_Bottle");
    pour_by_tilt(player, "milk_pack");
    pour_by_tilt(player, "Sugar_coll");
    pour_by_tap(player, "Flour_Spoon_Coll");
    pour_by_tap(player, "Baking_Soda_coll");
    pour_by_tilt(player, "Flour_Box_Coll");
    for (int egg = 1; egg <= 3; ++egg) crack_egg(player, egg);

    pour_by_tilt(player, "jug_All_Items");
    beat(player, "First_Loading_Panel");
    // The second jug's hint hand marks the start of its turn, after the first beating pass.
    player.wait_for("Hand_Water_Jug_2");
    pour_by_tap(player, "jug_All_Items_2");
    beat(player, "Second_Loading_Panel");
    tap_next(player);
}

void play_first_kitchen(Player& player) {
    engine::World& world = player.world();
    // The dish selection may still be active on entry, so the choice below waits until one of the
    // two possible scenes has come.
    player.wait_until("first kitchen", [&] {
        const std::string& active = world.scenes().active_name();
        return active == scene::Mini_Game_Place_Items || active == scene::Pasta_Making_Ingrediants;
    });
    if (world.scenes().active_name() == scene::Mini_Game_Place_Items) play_shelf_game(player);
    play_ingredients(player);
    play_rolling_and_molds(player);
}

}  // namespace game
