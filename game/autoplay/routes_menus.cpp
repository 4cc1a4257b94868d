#include "game/autoplay/routes_menus.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/scenes.h"
#include "engine/world.h"
#include "game/core/pref_keys.h"
#include "game/core/scene_names.h"
#include "game/menus/mode_selection/controller.h"
#include "engine/ui.h"
#include "game/core/parental_gate.h"
#include "game/serving/book_recipes.h"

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

// The pages the open book shows, two at a time (the recipe pages 2k + 1 and 2k + 2 of spread k),
// once no leaf is turning: while one turns, a page of either spread shows, never both of one.
int open_spread(Player& player) {
    auto page = [&](int n) { return shown(player, "Recipe_Page_" + std::to_string(n)); };
    for (int spread = 0; 2 * spread < static_cast<int>(kBookRecipes.size()); ++spread)
        if (page(2 * spread + 1) && page(2 * spread + 2)) return spread;
    return -1;
}

void wait_open_at(Player& player, std::string_view what, int spread) {
    player.wait_for("Book");
    player.wait_until(what, [&] { return open_spread(player) == spread; });
}

// How wide a page of the book is on the screen.
float page_width(Player& player) {
    return std::max(1.0f, engine::ui_screen_rect(*player.wait_for("Right_Page")).size().x);
}

// Leafs through the book as a child does: the corner dragged across to the next pages, then a tap
// on the left edge to turn back.
void leaf_through_book(Player& player) {
    player.step("book turn the page");
    engine::Vec2 corner = player.screen_point("Page_Corner_Next");
    engine::Vec2 across{corner.x - 2.2f * page_width(player), corner.y - 40};
    player.press_at(corner);
    player.move_along(corner, across, 30);
    player.release();
    wait_open_at(player, "page turned", 1);

    player.step("book turn back");
    player.tap("Page_Edge_Previous");
    wait_open_at(player, "page turned back", 0);
}

void turn_to_page(Player& player, int page) {
    int spread = (page - 1) / 2;
    for (int open = open_spread(player); open >= 0 && open < spread; open = open_spread(player)) {
        player.tap("Page_Edge_Next");
        wait_open_at(player, "page turned", open + 1);
    }
}

int coins(Player& player) { return player.world().prefs().get_int(pref::TotalCoin); }

// The book costs coins: a child short of them watches the coin shop's videos (50 coins each)
// until the price is there, then buys it on the padlock's panel.
void buy_the_book(Player& player) {
    player.tap("Book_Mode_Lock");
    player.tap("Buy_Btn_Book_Menu");
    if (!shown(player, "Coin_Shop_Pop_Up")) {
        player.wait_until("book unlocked", [&] { return !shown(player, "Book_Mode_Lock"); });
        return;
    }
    player.step("coin shop");
    while (coins(player) < Order_Mode_Simple_Mode::kBookModePrice) {
        // The shop spins in before its buttons can be reached.
        player.advance(0.6);
        int before = coins(player);
        player.tap("Coin_Shop_Watch_Video_Btn");
        player.wait_until("the video's coins", [&] { return coins(player) > before; });
        player.wait_until("the video to close", [&] { return !shown(player, "House_Rewarded"); });
    }
    player.advance(0.6);
    player.tap("Coin_Shop_Close_Btn");
    player.step("mode book buy");
    player.tap("Book_Mode_Lock");
    player.tap("Buy_Btn_Book_Menu");
    player.wait_until("book unlocked", [&] { return !shown(player, "Book_Mode_Lock"); });
}

// A page still behind its padlock: the child opens the padlock's pop-up and watches its video,
// which plays the page once without opening it for good.
void play_locked_page_once(Player& player, const std::string& page) {
    player.step("book padlock " + page);
    player.tap("Recipe_Lock_" + page);
    // The pop-up pops in before its buttons can be reached.
    player.wait_for("Unlock_Play_Once_Btn");
    player.advance(0.6);
    player.step("book play once " + page);
    player.tap("Unlock_Play_Once_Btn");
    player.wait_scene(scene::Pasta_Selection);
    player.wait_until("the video to close", [&] { return !shown(player, "House_Rewarded"); });
}

}  // namespace

void answer_parental_gate(Player& player) {
    engine::Ref<engine::GameObject> question = player.wait_for("Parental_Gate_Question");
    std::string text = question->component<engine::Text>()->text;
    // "Grown-ups: tap three, eight, seven": the digits are the words after "tap".
    std::size_t at = text.find("tap ");
    std::string words = at == std::string::npos ? "" : text.substr(at + 4);
    std::vector<int> digits;
    std::size_t begin = 0;
    while (begin < words.size()) {
        std::size_t end = words.find(',', begin);
        std::string word = words.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        word.erase(0, word.find_first_not_of(' '));
        word.erase(word.find_last_not_of(' ') + 1);
        for (int d = 0; d <= 9; ++d)
            if (word == digit_word(d)) digits.push_back(d);
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    if (digits.empty()) player.fail("no digits to tap in the parental gate's question: " + text);
    for (int d : digits) player.tap("Gate_Key_" + std::to_string(d));
}

void accept_consent(Player& player) {
    player.tap("Accept_Btn");
    answer_parental_gate(player);
    player.wait_until("the consent panel to close", [&] { return !shown(player, "Privacy_Panel"); });
}

void play_to_main_menu(Player& player) {
    player.step("splash");
    player.wait_scene(scene::Main_Menu);

    player.step("main menu");
    // A first start asks the grown-up to accept the privacy policy before the menu shows.
    player.frames(2);
    if (shown(player, "Accept_Btn")) accept_consent(player);
    // Every third start asks whether the child likes the game; the player says "not now".
    if (shown(player, "Rate_Us_Close")) {
        player.advance(0.5);
        player.tap("Rate_Us_Close");
    }
}

void play_to_mode_selection(Player& player) {
    play_to_main_menu(player);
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
        case Mode::None:
            return;
    }

    player.step("mode book");
    if (shown(player, "Book_Mode_Lock")) buy_the_book(player);
    player.tap("Book_Mode");
    continue_loading_screen(player, scene::Book_Selection);

    leaf_through_book(player);
    turn_to_page(player, recipe_page);
    std::string page = std::to_string(recipe_page);
    if (shown(player, "Recipe_Lock_" + page)) {
        play_locked_page_once(player, page);
        return;
    }
    player.step("book recipe " + page);
    player.tap("Recipe_Btn_" + page);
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
