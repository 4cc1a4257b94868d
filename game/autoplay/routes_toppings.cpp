#include "game/autoplay/routes_toppings.h"

#include <charconv>
#include <iterator>
#include <string>

#include "game/autoplay/routes_kitchen.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/core/scene_names.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {

// How many toppings each category's grid offers, categories 1 to 6.
constexpr int kChoices[] = {4, 2, 2, 4, 3, 3};
// Pieces carried onto the pasta for each pick, spread over the pasta's area around its middle;
// each pick's pieces a little beside the last pick's, so that every topping shows on the dish.
const Vec3 kSpread[] = {{-0.9f, 0.3f, 0}, {0.1f, -0.3f, 0}, {0.9f, 0.35f, 0}};
const Vec3 kBeside[] = {{0, 0, 0}, {0.35f, -0.25f, 0}, {-0.35f, -0.2f, 0}, {0.3f, 0.25f, 0}};

bool parse_int(std::string_view text, int* out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *out);
    return error == std::errc{} && end == text.data() + text.size();
}

bool shown(engine::World& world, std::string_view name) { return static_cast<bool>(world.find(name)); }

// A world button that answers a press: shown, with its box on.
bool touchable(engine::World& world, std::string_view name) {
    Ref<GameObject> found = world.find(name);
    if (!found) return false;
    auto box = found->component<engine::BoxCollider>();
    return box && box->enabled();
}

// The plate is back in the middle and the grids are up again.
bool plate_back(engine::World& world) {
    Ref<GameObject> plate = world.find("Topping_Plate");
    return plate && plate->transform().local_position() == Vec3{0, 0, 0} && shown(world, "Main_Grid") &&
           shown(world, "Plate_Hand");
}

// A locked topping answers its tap with its pop-up: the player watches the pop-up's videos, as
// a child would, until the topping is open, and then taps it again.
void open_if_locked(Player& player, const std::string& topping) {
    engine::World& world = player.world();
    const std::string popup = topping + "_Pop_Up";
    player.frames(1);
    if (!shown(world, popup)) return;
    for (int video = 1; shown(world, popup); ++video) {
        player.step("unlock " + topping + " video " + std::to_string(video));
        // The watch button bounces in.
        player.wait_for(topping + "_Watch_Video_Btn");
        player.advance(1.1);
        player.tap(topping + "_Watch_Video_Btn");
        player.wait_until("the video", [&] { return shown(world, "House_Rewarded"); });
        player.wait_until("the video's end", [&] { return !shown(world, "House_Rewarded"); });
    }
    player.step("topping " + topping);
    player.tap(topping);
}

}  // namespace

std::optional<std::vector<ToppingPick>> parse_toppings(std::string_view list, std::string* why) {
    auto fail = [&](std::string reason) -> std::optional<std::vector<ToppingPick>> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    std::vector<ToppingPick> picks;
    while (!list.empty()) {
        std::size_t comma = list.find(',');
        std::string_view pair = list.substr(0, comma);
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        std::size_t colon = pair.find(':');
        ToppingPick pick;
        if (colon == std::string_view::npos || !parse_int(pair.substr(0, colon), &pick.category) ||
            !parse_int(pair.substr(colon + 1), &pick.choice))
            return fail("\"" + std::string(pair) + "\" is not CATEGORY:CHOICE");
        if (pick.category < 1 || pick.category > 6) return fail("category " + std::to_string(pick.category) + " is not 1 to 6");
        if (pick.choice < 1 || pick.choice > kChoices[pick.category - 1])
            return fail("category " + std::to_string(pick.category) + " has choices 1 to " +
                        std::to_string(kChoices[pick.category - 1]));
        picks.push_back(pick);
    }
    if (picks.empty()) return fail("no toppings listed");
    return picks;
}

Ref<GameObject> open_category(Player& player, int category) {
    std::string button = "Category_Btn_" + std::to_string(category);
    player.step("category " + std::to_string(category));
    player.wait_for(button);
    player.tap(button);
    return player.wait_for("Topping_Grid_" + std::to_string(category));
}

void take_topping(Player& player, std::string_view button) {
    engine::World& world = player.world();
    player.step("topping " + std::string(button));
    player.tap(button);
    open_if_locked(player, std::string(button));
    // The preparation: a meat asks twice to be flipped; everything else needs no hand.
    player.wait_until("topping ready", [&] {
        for (std::string_view flip : {"Beef_Btn", "Sauce_Btn"})
            if (touchable(world, flip)) {
                player.tap(flip);
                return false;
            }
        return plate_back(world);
    });
}

void choose_topping(Player& player, const ToppingPick& pick) {
    Ref<GameObject> grid = open_category(player, pick.category);
    GameObject* button = grid->transform().child(static_cast<std::size_t>(pick.choice - 1));
    if (!button) player.fail("the grid of category " + std::to_string(pick.category) + " has no topping " +
                             std::to_string(pick.choice));
    take_topping(player, button->name);
}

void put_piece(Player& player, Vec3 from_middle) {
    player.step("piece");
    Ref<GameObject> area = player.wait_for("Pasta_Area");
    player.drag("Topping_Source", area->transform().position() + from_middle, 16);
    // The piece stays on the dish once it is let go over the pasta.
    player.frames(1);
}

void sprinkle(Player& player, std::size_t pick) {
    const Vec3 beside = kBeside[pick % std::size(kBeside)];
    for (const Vec3& spread : kSpread) put_piece(player, spread + beside);
}

void play_toppings(Player& player, const std::vector<ToppingPick>& picks) {
    player.wait_scene(scene::Pasta_Toppings);
    player.frames(2);
    for (std::size_t i = 0; i < picks.size(); ++i) {
        choose_topping(player, picks[i]);
        sprinkle(player, i);
    }
    tap_next(player);
}

}  // namespace game
