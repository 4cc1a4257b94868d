#include "game/autoplay/route_order.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/autoplay/route_road.h"
#include "game/autoplay/routes_kitchen.h"
#include "game/autoplay/routes_toppings.h"
#include "game/core/game_manager.h"
#include "game/core/scene_names.h"
#include "game/kitchens/order/variants.h"

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {

// One bit per field name: eight names give 255. A ninth name would widen this mask, but the
// variant tables and the loops to 8 below have to be extended by hand.
constexpr MatchFields kAll = (1u << kDishFieldNames.size()) - 1;

template <std::size_t N>
std::vector<std::string_view> list(const std::array<std::string_view, N>& a) {
    return {a.begin(), a.end()};
}

// A world object that answers a press: shown, with its box on.
bool touchable(engine::World& world, std::string_view name) {
    Ref<GameObject> found = world.find(name);
    if (!found) return false;
    auto box = found->component<engine::BoxCollider>();
    return box && box->enabled();
}

// A screen button, once it is shown and has finished coming in.
void tap_when_ready(Player& player, std::string_view name, double settle = 0.6) {
    player.step(std::string(name));
    player.wait_for(name);
    player.advance(settle);
    player.tap(name);
}

// Compares exactly, without a tolerance, so a sliding element counts as arrived only on its
// precise end value. NAN leaves that axis out of the test, and a missing object or one without a
// RectTransform counts as not there yet.
bool anchored_at(engine::World& world, std::string_view name, float x, float y) {
    Ref<GameObject> found = world.find(name);
    auto rect = found ? found->component<engine::RectTransform>() : Ref<engine::RectTransform>();
    return rect && (std::isnan(x) || rect->anchored_position.x == x) && (std::isnan(y) || rect->anchored_position.y == y);
}

// The order as its card shows it (the card the call leaves, kept by the order note): the picture
// of each dish field, in the fields' order; nothing while there is no card.
std::optional<std::array<std::string, kDishFieldNames.size()>> ordered_pictures(engine::World& world) {
    constexpr std::array<std::string_view, kDishFieldNames.size()> kCard{
        "Pasta_Shape_R", "Boil_Topping_R", "Beef_R", "Carrot_R", "Corn_R", "Green_Capsicum_R", "Onion_R", "Tomato_R"};
    std::array<std::string, kDishFieldNames.size()> pictures;
    for (std::size_t i = 0; i < kCard.size(); ++i) {
        Ref<GameObject> cell = world.find(kCard[i]);
        auto image = cell ? cell->component<engine::Image>() : Ref<engine::Image>{};
        if (!image) return std::nullopt;
        pictures[i] = image->sprite;
    }
    return pictures;
}

}  // namespace

// Cuts one name off the front per turn. An empty list gives all zeros and a single comma at the
// end is accepted, but a leading or doubled comma yields an empty name, which is unknown. Names
// must match exactly, spaces included, and `unknown` is written only on failure.
std::optional<DishFieldCounts> count_dish_fields(std::string_view list, std::string* unknown) {
    DishFieldCounts counts{};
    while (!list.empty()) {
        std::size_t comma = list.find(',');
        std::string_view name = list.substr(0, comma);
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        auto field = std::find(kDishFieldNames.begin(), kDishFieldNames.end(), name);
        if (field == kDishFieldNames.end()) {
            if (unknown) *unknown = name;
            return std::nullopt;
        }
        ++counts[static_cast<std::size_t>(field - kDishFieldNames.begin())];
    }
    return counts;
}

// A name's place in kDishFieldNames is its bit: "shape,corn" sets bits 0 and 4, which is 17.
// Repeating a name changes nothing, and empty text gives 0 just as "none" does. "all" and "none"
// count only as the whole text; inside a list they are unknown names.
std::optional<MatchFields> parse_match(std::string_view text) {
    if (text == "all") return kAll;
    if (text == "none") return 0u;
    std::optional<DishFieldCounts> counts = count_dish_fields(text);
    if (!counts) return std::nullopt;
    MatchFields fields = 0;
    for (std::size_t i = 0; i < counts->size(); ++i)
        if ((*counts)[i] > 0) fields |= 1u << i;
    return fields;
}

void play_order_scene(Player& player) {
    player.wait_scene(scene::Order_Generate);
    player.step("telephone");
    engine::World& world = player.world();
    player.wait_until("the telephone rings", [&] { return touchable(world, "Telephone"); });
    player.tap("Telephone");
    player.step("the order is written");
    player.wait_scene(scene::Pasta_Selection);
}

void play_decoration_route(Player& player, MatchFields match) {
    // The customer's call writes the order; the dish is then as the kitchens up to the toppings
    // would have left it, made as ordered in the fields of `match`.
    start_at(player, {.scene = scene::Order_Generate});
    play_order_scene(player);
    RouteOptions cooked = cook_as_ordered(player, RouteOptions{}, match);
    player.step("order");
    start_at(player,
             {.scene = scene::Pasta_Toppings, .mode = Mode::Order, .shape = cooked.shape, .ingredient = cooked.ingredient});
    std::string why;
    std::optional<std::vector<ToppingPick>> picks = parse_toppings(cooked.toppings, &why);
    if (!picks) player.fail("the order's toppings: " + why);
    play_toppings(player, *picks);
    play_decoration(player);
}

RouteOptions cook_as_ordered(Player& player, const RouteOptions& options, MatchFields match) {
    namespace v = order_variants;
    const std::vector<std::string_view> variants[] = {list(v::Pasta_Shape), list(v::Boil_Topping), list(v::Beef),
                                                      list(v::Carrot),      list(v::Corn),         list(v::Green_Capsicum),
                                                      list(v::Onion),       list(v::Tomato)};
    RouteOptions cooked = options;
    std::optional<std::array<std::string, kDishFieldNames.size()>> order = ordered_pictures(player.world());
    if (!order) return cooked;
    // The button, packet or piece of each field, counted from 1: the ordered one where the field is
    // to match, the next one along where it is not.
    int choice[8] = {};
    for (std::size_t i = 0; i < 8; ++i) {
        const std::vector<std::string_view>& names = variants[i];
        const std::string& ordered = (*order)[i];
        int at = 0;
        for (std::size_t k = 0; k < names.size(); ++k)
            if (names[k] == ordered) at = static_cast<int>(k);
        int n = static_cast<int>(names.size());
        choice[i] = ((match >> i) & 1u ? at : (at + 1) % n) + 1;
    }
    cooked.shape = choice[0];
    cooked.ingredient = choice[1];
    // The topping categories follow the order's fields: 1 meat, 2 carrot, 3 corn, 4 capsicum,
    // 5 onion, 6 tomato.
    cooked.toppings.clear();
    for (int category = 1; category <= 6; ++category) {
        if (!cooked.toppings.empty()) cooked.toppings += ",";
        cooked.toppings += std::to_string(category) + ":" + std::to_string(choice[category + 1]);
    }
    return cooked;
}

void play_decoration(Player& player) {
    engine::World& world = player.world();
    player.wait_scene(scene::Decoration);

    player.wait_until("the kinds in", [&] { return anchored_at(world, "Main_Grid", NAN, -132); });
    tap_when_ready(player, "Kind_Btn_1");
    tap_when_ready(player, "Deco_Btn_Cheese_1");
    tap_when_ready(player, "Scroll_Btn_Cheese");
    tap_next(player);

    player.step("judges");
    player.wait_until("the star button", [&] { return touchable(world, "Star_Pop_Btn") &&
                                                      world.find("Star_Pop_Btn")->transform().local_position().y == 0; });
    player.tap("Star_Pop_Btn");
    tap_next(player, "Level_Cmp_Next_Btn", "Level_Cmp_Next_Btn");
    play_coin_shower(player);
}

}  // namespace game
