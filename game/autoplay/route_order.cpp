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
#include "game/core/game_manager.h"
#include "game/core/next_btn_pasta.h"
#include "game/core/scene_names.h"
#include "game/kitchens/order/holder.h"
#include "game/kitchens/order/variants.h"
#include "game/serving/donut_controller_comparison_kx.h"

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {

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

bool anchored_at(engine::World& world, std::string_view name, float x, float y) {
    Ref<GameObject> found = world.find(name);
    auto rect = found ? found->component<engine::RectTransform>() : Ref<engine::RectTransform>();
    return rect && (std::isnan(x) || rect->anchored_position.x == x) && (std::isnan(y) || rect->anchored_position.y == y);
}

}  // namespace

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
    engine::World& world = player.world();
    GameManager& game = GameManager::Instance();
    game.set_mode(Mode::Order);

    player.step("order");
    scenes::build_order_holder(world, nullptr);
    player.frames(1);
    namespace v = order_variants;
    const std::vector<std::string_view> variants[] = {list(v::Pasta_Shape), list(v::Boil_Topping), list(v::Beef),
                                                      list(v::Carrot),      list(v::Corn),         list(v::Green_Capsicum),
                                                      list(v::Onion),       list(v::Tomato)};
    Donut_Creat& order = Donut_Controller_Comparison_KX::_inst.get().order_taking.donut_order_generate.at(0);
    int made[8] = {};
    for (std::size_t i = 0; i < 8; ++i) {
        int drawn = world.random().range(0, static_cast<int>(variants[i].size()));
        std::string name(variants[i][drawn]);
        order.*kDishFields[i].member = name;
        order.Toppings.at(i) = name;
        world.trace("order " + std::string(kDishFields[i].name) + "=" + name);
        made[i] = (match >> i) & 1u ? drawn : (drawn + 1) % static_cast<int>(variants[i].size());
        Donut_Controller_Comparison_KX::Record(kDishFields[i].member, std::string(variants[i][made[i]]));
    }
    // The plated dish, as the topping scene carries it on.
    game.G_Pasta_Shape = made[0] + 1;
    game.G_Ingrediants = made[1] + 1;
    player.load_scene(scene::Pasta_Toppings);
    player.frames(2);
    player.wait_for("Next_Btn")->component<Next_Btn_Pasta>()->Next_Btn_Topping_Scene();
    play_decoration(player);
}

RouteOptions cook_as_ordered(const RouteOptions& options, MatchFields match) {
    namespace v = order_variants;
    const std::vector<std::string_view> variants[] = {list(v::Pasta_Shape), list(v::Boil_Topping), list(v::Beef),
                                                      list(v::Carrot),      list(v::Corn),         list(v::Green_Capsicum),
                                                      list(v::Onion),       list(v::Tomato)};
    RouteOptions cooked = options;
    const Donut_Creat* order = nullptr;
    if (auto* holder = Donut_Controller_Comparison_KX::_inst.try_get())
        if (!holder->order_taking.donut_order_generate.empty()) order = &holder->order_taking.donut_order_generate.front();
    if (!order) return cooked;
    // The button, packet or piece of each field, counted from 1: the ordered one where the field is
    // to match, the next one along where it is not.
    int choice[8] = {};
    for (std::size_t i = 0; i < 8; ++i) {
        const std::vector<std::string_view>& names = variants[i];
        const std::string& ordered = order->*kDishFields[i].member;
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
