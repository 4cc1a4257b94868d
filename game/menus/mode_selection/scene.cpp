// "0_Mode_Selection_Scene": three big round tiles under a striped awning: free cooking, orders
// on the telephone and the recipe book, with the progress of the first two ("3/5") on badges.
// The book stays behind its padlock until both reach 5; tapping the padlock explains how it opens.
#include "engine/render.h"
#include "engine/world.h"
#include "game/menus/room.h"
#include "game/effects/scene_props.h"
#include "game/core/cue_setup.h"
#include "game/core/home_btn.h"
#include "game/core/loading_handeler_wj.h"
#include "game/core/scene_names.h"
#include "game/core/scene_parts.h"
#include "game/core/settings.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/core/way_home.h"
#include "game/core/menu_parts.h"
#include "game/menus/mode_selection/controller.h"
#include "game/core/parental_gate.h"
#include "game/core/scene_builders.h"

namespace game::scenes {

namespace {

using namespace common;
using namespace menu;
using engine::AnimProperty;

// Screen layout, canvas units.
constexpr Place kTitle{{0, 262}, {620, 177}};
constexpr Place kTitleText{{0, 12}, {520, 90}};
constexpr float kTitleBob = 20;
constexpr Vec2 kTile{300, 300};
constexpr float kTileY = 30;
// Close enough together that the outer labels clear the potted plants at the sides.
constexpr float kFreeX = -360, kOrderX = 0, kBookX = 360;
constexpr float kLabelY = -150;
constexpr Vec2 kLabel{360, 60};
constexpr float kBadgeY = -212;
constexpr Vec2 kBadge{200, 76};
// The badge's star sits on its left; the text goes to the right of it.
constexpr Vec2 kBadgeText{28, 2};
constexpr Place kHome{{90, -85}, {130, 130}, {0, 1}};
constexpr Place kRate{{-90, -85}, {130, 130}, {1, 1}};
constexpr Vec2 kUnlockCard{800, 500};

Ref<engine::Button> mode_tile(World& world, const char* name, Ref<GameObject> parent, const char* art, float x,
                              const char* label) {
    auto tile = ui_button(world, name, parent, art, {{x, kTileY}, kTile});
    // The tiles breathe a little, each on its own beat, so the screen feels alive.
    animator(tile->game_object().ref(),
             looping_clip(std::string(name) + "_Breathe", 1.6f + x / 4000,
                          {track(AnimProperty::LocalScaleX, {{0, 1}, {0.8f, 1.04f}, {1.6f + x / 4000, 1}}),
                           track(AnimProperty::LocalScaleY, {{0, 1}, {0.8f, 1.04f}, {1.6f + x / 4000, 1}})}));
    ui_text(world, {.name = std::string(name) + "_Label",
                    .parent = parent,
                    .text = label,
                    .place = {{x, kLabelY}, kLabel},
                    .size = 42,
                    .color = color::white,
                    .outline = true});
    return tile;
}

Ref<engine::Text> progress_badge(World& world, const char* name, Ref<GameObject> parent, float x) {
    auto badge = ui_image(world, std::string(name) + "_Badge", parent, "progress_badge", {{x, kBadgeY}, kBadge});
    return ui_text(world, {.name = name,
                           .parent = badge->game_object().ref(),
                           .text = "0/5",
                           .place = {kBadgeText, {130, 60}},
                           .size = 40});
}

}  // namespace

void build_mode_selection(World& world) {
    Room screen = room(world, {.background = "mode_bg",
                               .voice = "Voice_Choose_Mode",
                               .voice_clip = "vo_choose_a_mode",
                               .controller = "Mode_Selection",
                               .home = true});
    auto modes = screen.controller->add_component<Order_Mode_Simple_Mode>();
    Ref<GameObject> ui = screen.ui;
    Ref<Home_Btn> home = screen.home;
    title(world, {.parent = ui,
                  .place = kTitle,
                  .bob = props::Bob::Down,
                  .bob_by = kTitleBob,
                  .text = "Choose a mode!",
                  .text_place = kTitleText});

    Ref<GameObject> tiles = ui_group(world, "Mode_Buttons", ui, {{0, 0}, {1280, 720}});
    auto free_tile = mode_tile(world, "Free_Mode", tiles, "btn_mode_free", kFreeX, "Free cooking");
    auto order_tile = mode_tile(world, "Order_Mode", tiles, "btn_mode_order", kOrderX, "Orders");
    auto book_tile = mode_tile(world, "Book_Mode", tiles, "btn_mode_book", kBookX, "Recipe book");
    free_tile->add_listener(call(modes, &Order_Mode_Simple_Mode::Free_Mode_F));
    order_tile->add_listener(call(modes, &Order_Mode_Simple_Mode::Order_Mode_F));
    book_tile->add_listener(call(modes, &Order_Mode_Simple_Mode::Book_Mode_F));
    // The book opens only once both modes are done (or it is bought); its padlock takes the taps.
    book_tile->interactable = false;
    // The padlock rides on the book tile, so it breathes with it.
    auto lock = ui_button(world, "Book_Mode_Lock", book_tile->game_object().ref(), "lock_overlay", {{0, 0}, kTile},
                          click_then(call(modes, &Order_Mode_Simple_Mode::Book_Mode_Lock_F)));

    modes->Free_Mode = free_tile->game_object().ref();
    modes->Order_Mode = order_tile->game_object().ref();
    modes->Book_Mode = book_tile->game_object().ref();
    modes->Book_Mode_Lock = lock->game_object().ref();
    modes->Free_Mode_Text = progress_badge(world, "Free_Mode_Text", tiles, kFreeX);
    modes->Order_Mode_Text = progress_badge(world, "Order_Mode_Text", tiles, kOrderX);

    ui_button(world, "Home_Btn", ui, "btn_home", kHome, click_then(call(home, &Home_Btn::Home_Btn_Main)));
    // The star leads to the store page; with none set it is not there.
    if (!settings().store_page.empty())
        ui_button(world, "Rate_Us_Btn", ui, "btn_rate", kRate,
                  click_then(call(modes, &Order_Mode_Simple_Mode::Rate_Us_Btn)));

    // The book-unlock panel: how the book opens, and its coin unlock.
    Popup unlock = ui_popup(world, "Book_Unlock_Panel", ui, "panel_bg", kUnlockCard);
    ui_image(world, "Book_Unlock_Picture", unlock.card, "btn_mode_book", {{-250, 60}, {200, 200}});
    ui_text(world, {.name = "Book_Unlock_Text",
                    .parent = unlock.card,
                    .text = "Cook 5 free dishes and 5 orders to open the recipe book!",
                    .place = {{90, 60}, {430, 200}},
                    .size = 34});
    // Or it opens at once for coins.
    auto coin_btn = ui_button(world, "Buy_Btn_Book_Menu", unlock.card, "btn_coin_unlock", {{0, -150}, {300, 100}},
                              click_then(call(modes, &Order_Mode_Simple_Mode::Buy_Book_Mode)));
    ui_text(world, {.name = "Book_Unlock_Coin_Label",
                    .parent = coin_btn->game_object().ref(),
                    .text = std::to_string(Order_Mode_Simple_Mode::kBookModePrice),
                    .place = {{30, 4}, {200, 70}},
                    .size = 40,
                    .color = color::white,
                    .outline = true});
    ui_image(world, "Book_Unlock_Coin_Icon", coin_btn->game_object().ref(), "coin", {{-95, 4}, {70, 70}});
    back_key_presses(unlock, ui_button(world, "Book_Unlock_Close_Btn", unlock.card, "btn_close", {{370, 220}, {100, 100}},
              click_then([panel = unlock.root] { panel->set_active(false); })));
    modes->Book_Unlock_Panel = unlock.root;

    LoadingScreen loading = loading_screen(world, ui, "Loading_Panel");
    loading.handler->sceneUnloking = SceneUnlocking::FromSceneString;
    modes->loading_handler = loading.handler;

    // The coin counter, and the coin shop for when the book costs more than the child has.
    menu::coin_shop(world, {});

    // The star's store page waits for a grown-up.
    add_parental_gate(world);

    // The back key goes one level up, to the main menu.
    add_way_home(world, ui,
                 {.home_button = false,
                  .leave_to = scene::Main_Menu,
                  .question = "Back to the start?",
                  .hint = "Your stars and coins stay saved."});
}

}  // namespace game::scenes
