#include "game/autoplay/route_book.h"

#include <cstdlib>
#include <functional>
#include <iterator>

#include "engine/log.h"
#include "engine/render.h"
#include "engine/scenes.h"
#include "engine/world.h"
#include "game/autoplay/route_road.h"
#include "game/autoplay/route_shaping.h"
#include "game/autoplay/routes_kitchen.h"
#include "game/autoplay/routes_menus.h"
#include "game/autoplay/routes_toppings.h"
#include "game/core/scene_names.h"
#include "game/serving/book_recipes.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {

// Where each step's count of mistakes sits in BookMistakes; the toppings follow the boil, by
// category (1 meat .. 6 tomato).
constexpr std::size_t kShapeStep = 0, kBoilStep = 1, kFirstToppingStep = 2;
// The buttons of the dish selection and of the boiling grid, from 1.
constexpr int kShapes = 6, kPackets = 5;
// The wrong pieces go onto the pasta too, a little around its middle.
const Vec3 kWrongPieces[] = {{-0.5f, 0.05f, 0}, {0.5f, 0.15f, 0}, {0, 0.45f, 0}, {0.1f, -0.2f, 0}};

// The options cannot be played: the route ends where it stands, saying why.
[[noreturn]] void bad_option(Player& player, const std::string& why) {
    engine::log_warning("book route: " + why);
    player.fail(why);
}

// The wrong choice a child makes among `count` choices (from 1): the one furthest from the
// right one, so that the mistake is plain to see, the first of two as far; only those `usable`.
int furthest_from(int right, int count, const std::function<bool(int)>& usable = {}) {
    int wrong = 0;
    for (int choice = 1; choice <= count; ++choice) {
        if (choice == right || (usable && !usable(choice))) continue;
        if (wrong == 0 || std::abs(choice - right) > std::abs(wrong - right)) wrong = choice;
    }
    return wrong;
}

// A topping behind its padlock (coins or videos) is not one a child can take in passing.
bool locked(const GameObject& button) {
    GameObject* padlock = button.transform().find_child(button.name + "_Lock");
    return padlock && padlock->active_self();
}

// The shape and the packet are chosen once per dish: more wrong choices than one cannot be made.
void once_per_dish(BookMistakes& wrong, std::size_t step, std::string_view why) {
    if (wrong[step] <= 1) return;
    engine::log_line("book route: " + std::string(kDishFieldNames[step]) + " is named " +
                     std::to_string(wrong[step]) + " times, but " + std::string(why) + ", so it errs once");
    wrong[step] = 1;
}

// The level-failed pop-up, when it has come: the child watches its video, which fills the bar
// up to half again, and goes on once the video has closed.
void refill_if_failed(Player& player) {
    engine::World& world = player.world();
    if (!shown(world, "Level_Failed_Pop_Up")) return;
    player.step("book watch the video");
    player.wait_for("Watch_Add_Btn_Book_menu");
    // The pop-up pops in before its buttons can be reached.
    player.advance(0.6);
    player.tap("Watch_Add_Btn_Book_menu");
    player.wait_until("the bar refilled", [&] {
        Ref<GameObject> bar = world.find("front_Loading_bar");
        auto fill = bar ? bar->component<engine::Image>() : Ref<engine::Image>{};
        return fill && !shown(world, "Level_Failed_Pop_Up") && fill->fill_amount >= 0.1f;
    });
    player.wait_until("the video to close", [&] { return !shown(world, "House_Rewarded"); });
    player.step("book refilled");
}

// The topping scene as the page shows it: in each category the wrong pieces first, when the
// category is named in the mistakes, then the recipe's topping; then Next.
void play_book_toppings(Player& player, const Book_Recipe& recipe, const BookMistakes& wrong) {
    player.wait_scene(scene::Pasta_Toppings);
    player.frames(2);
    for (int category = 1; category <= 6; ++category) {
        std::string right = "Topping_Btn_" + std::to_string(recipe.topping_buttons[category - 1]);
        int mistakes = wrong[kFirstToppingStep + category - 1];
        if (mistakes > 0) {
            Ref<GameObject> grid = open_category(player, category);
            const engine::Transform& buttons = grid->transform();
            int at = 0;
            for (std::size_t i = 0; i < buttons.child_count(); ++i)
                if (buttons.child(i)->name == right) at = static_cast<int>(i) + 1;
            int other = furthest_from(at, static_cast<int>(buttons.child_count()),
                                      [&](int choice) { return !locked(*buttons.child(choice - 1)); });
            if (other == 0) player.fail("no wrong topping to take in category " + std::to_string(category));
            take_topping(player, buttons.child(other - 1)->name);
            for (int piece = 0; piece < mistakes; ++piece) {
                put_piece(player, kWrongPieces[piece % std::size(kWrongPieces)]);
                refill_if_failed(player);
            }
        }
        open_category(player, category);
        take_topping(player, right);
        sprinkle(player, category - 1);
    }
    tap_next(player);
}

}  // namespace

std::optional<BookMistakes> parse_mistakes(std::string_view list, std::string* why) {
    std::string unknown;
    std::optional<BookMistakes> counts = count_dish_fields(list, &unknown);
    if (!counts && why) *why = "\"" + unknown + "\" is not one of shape,boil,beef,carrot,corn,capsicum,onion,tomato";
    return counts;
}

bool is_book_page(int page) { return page >= 1 && page <= static_cast<int>(kBookRecipes.size()); }

void play_book_route(Player& player, const RouteOptions& options) {
    if (!is_book_page(options.page))
        bad_option(player, "--page " + std::to_string(options.page) + " is not a page of the book (1 to " +
                               std::to_string(kBookRecipes.size()) + ")");
    std::string why;
    std::optional<BookMistakes> mistakes = parse_mistakes(options.mistakes, &why);
    if (!mistakes) bad_option(player, "--mistakes " + why);
    BookMistakes wrong = *mistakes;
    once_per_dish(wrong, kShapeStep, "the dish selection starts the kitchen at once");
    once_per_dish(wrong, kBoilStep, "the boiling grid takes one packet per dish");
    const Book_Recipe& recipe = kBookRecipes[options.page - 1];

    play_to_dish_selection(player, Mode::Book, options.page);
    int shape = wrong[kShapeStep] > 0 ? furthest_from(recipe.shape_number, kShapes) : recipe.shape_number;
    choose_shape(player, Mode::Book, shape);
    play_first_kitchen(player);
    play_shaping(player, shape);
    int packet = wrong[kBoilStep] > 0 ? furthest_from(recipe.boiling_number, kPackets) : recipe.boiling_number;
    play_road_to_toppings(player, packet, shape);
    play_book_toppings(player, recipe, wrong);
    play_level_complete(player);
}

}  // namespace game
