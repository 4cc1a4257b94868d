#include "game/autoplay/routes_menus.h"

#include <string>

#include "engine/scenes.h"
#include "engine/world.h"
#include "game/menus/recipe_book/page_curl_book.h"
#include "game/core/scene_names.h"

namespace game {

namespace {

bool shown(Player& player, std::string_view name) { return static_cast<bool>(player.world().find(name)); }

// A loading screen fills its bar, then offers "tap to continue": the player taps as soon as it may.
void continue_loading_screen(Player& player, std::string_view next_scene) {
    player.wait_for("Tap_To_Continue");
    player.tap("Loading_Panel");
    player.wait_scene(next_scene);
    // The new screen takes no press for its first half second (a bouncing tap goes nowhere).
    player.advance(0.5);
}

engine::Ref<PageCurlBook> book(Player& player) {
    auto object = player.wait_for("Book");
    return object->component<PageCurlBook>();
}

// Leafs through the book as a child does: the corner dragged across to the next pages, then a tap
// on the left edge to turn back.
void leaf_through_book(Player& player) {
    player.step("book turn the page");
    engine::Vec2 corner = player.screen_point("Page_Corner_Next");
    engine::Vec2 across{corner.x - 2.2f * book(player)->page_width_pixels(), corner.y - 40};
    player.press_at(corner);
    player.move_along(corner, across, 30);
    player.release();
    player.wait_until("page turned", [&] { return book(player)->spread() == 1 && !book(player)->turning(); });

    player.step("book turn back");
    player.tap("Page_Edge_Previous");
    player.wait_until("page turned back", [&] { return book(player)->spread() == 0 && !book(player)->turning(); });
}

void turn_to_page(Player& player, int page) {
    int spread = (page - 1) / 2;
    while (book(player)->spread() < spread) {
        player.tap("Page_Edge_Next");
        int want = book(player)->spread() + 1;
        player.wait_until("page turned", [&] { return book(player)->spread() == want && !book(player)->turning(); });
    }
}

}  // namespace

void play_to_mode_selection(Player& player) {
    player.step("splash");
    player.wait_scene(scene::Main_Menu);

    player.step("main menu");
    // A first start asks the grown-up to accept the privacy policy before the menu shows.
    player.frames(2);
    if (shown(player, "Accept_Btn")) player.tap("Accept_Btn");
    player.tap("Play_Btn");

    player.step("main menu loading");
    continue_loading_screen(player, scene::Mode_Selection);
}

void play_mode(Player& player, Mode mode, int recipe_page) {
    player.frames(2);
    switch (mode) {
        case Mode::Free:
            player.step("mode free");
            player.tap("Free_Mode");
            continue_loading_screen(player, scene::Pasta_Selection);
            return;
        case Mode::Order:
            player.step("mode order");
            player.tap("Order_Mode");
            continue_loading_screen(player, scene::Order_Generate);
            return;
        case Mode::Book:
            break;
    }

    player.step("mode book");
    if (shown(player, "Book_Mode_Lock")) {
        // The padlock explains how the book opens and offers the unlock.
        player.tap("Book_Mode_Lock");
        player.tap("Book_Unlock_Coin_Btn");
        player.wait_until("book unlocked", [&] { return !shown(player, "Book_Mode_Lock"); });
    }
    player.tap("Book_Mode");
    continue_loading_screen(player, scene::Book_Selection);

    leaf_through_book(player);
    turn_to_page(player, recipe_page);
    player.step("book recipe " + std::to_string(recipe_page));
    player.tap("Recipe_Btn_" + std::to_string(recipe_page));
    player.wait_scene(scene::Pasta_Selection);
}

void play_to_dish_selection(Player& player, Mode mode, int recipe_page) {
    play_to_mode_selection(player);
    play_mode(player, mode, recipe_page);
}

void choose_shape(Player& player, Mode mode, int shape) {
    player.step("shape " + std::to_string(shape));
    player.frames(2);
    std::string button = (mode == Mode::Free ? "Shape_Btn_" : "Mode_Shape_Btn_") + std::to_string(shape);
    player.tap(button);
    player.wait_scene(mode == Mode::Free ? scene::Mini_Game_Place_Items : scene::Pasta_Making_Ingrediants);
}

}  // namespace game
