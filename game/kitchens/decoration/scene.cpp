// "11_Decoration_Scene_KX": the plated pasta from the toppings waits on the table. The kinds of
// decoration slide in from the top on the left; each opens its row, which the child scrolls
// with the arrow, and a decoration tapped pops onto the dish (one per row; a second one replaces
// the first). Next serves the dish to the three judges, who eat, react, count their marks up
// and give each their own mark out of 10; the star button opens the stars, then the coins.
#include <string>
#include <utility>
#include <vector>

#include "game/core/motion_effects.h"
#include "game/core/next_btn_pasta.h"
#include "game/core/pop_up_handler.h"
#include "game/core/sound_halper.h"
#include "game/economy/item_lock_popup.h"
#include "game/economy/lock_popups.h"
#include "game/interaction/kitchen_kit.h"
#include "game/interaction/kit_screen.h"
#include "game/kitchens/decoration/controller.h"
#include "game/kitchens/decoration/decoration_hints.h"
#include "game/kitchens/decoration/drags.h"
#include "game/kitchens/decoration/judge_panel.h"
#include "game/core/scene_builders.h"
#include "game/serving/level_complete/popups.h"

namespace game::scenes {

namespace {

using common::Place;
using common::track;
using engine::AnimProperty;
using engine::GameObject;
using engine::Ref;
using engine::Vec3;
using engine::World;

// --- layout ---
// Where the dish stands when it comes from the toppings (and where one stands in for it).
constexpr Vec3 kDish{0.8f, -0.7f, 0};
// The decorations lie over the pasta, above the topping pieces.
constexpr int kDecorationOrder = 100;
const std::vector<Vec3> kStrewn{{-0.9f, 0.25f, 0}, {0.15f, 0.45f, 0}, {0.95f, 0.05f, 0}, {-0.35f, -0.3f, 0},
                                {0.55f, -0.35f, 0}};
// Canvas units: the kinds in a column on the left, a row's window of three beside them.
constexpr float kColumnX = 230, kRowX = 380, kFirstY = -40, kGap = 130;
constexpr float kButton = 115;
// The grid waits above the screen until it slides down to anchored y -132.
constexpr float kGridWaits = 300, kGridY = -132;

// --- the decorations, by kind ---
// A decoration and its lock: the olive opens after three rewarded videos, the flag and the smiley
// are bought with coins (about what two dishes earn). No order asks for a decoration, so a lock
// never stands between a child and the dish a customer wants.
constexpr int kDecorationVideos = 3;
constexpr int kDecorationPrice = 10;
struct Decoration {
    const char* sprite;
    int videos = 0;
    int coins = 0;
};
struct Kind {
    const char* name;
    const char* icon;
    std::vector<Decoration> decorations;
};
// clang-format off
const std::vector<Kind> kKinds{
    {"Cheese", "plated_cheese", {{"plated_cheese"}, {"deco_mozzarella"}, {"deco_parmesan"}, {"deco_cheese_star"}}},
    {"Herbs", "plated_basil", {{"plated_basil"}, {"deco_parsley"}, {"deco_cherry_tomato"}, {.sprite = "deco_olive", .videos = kDecorationVideos}}},
    {"Fun", "particle_star", {{"particle_heart"}, {"particle_star"}, {.sprite = "deco_flag", .coins = kDecorationPrice},
                              {.sprite = "deco_smiley", .coins = kDecorationPrice}}},
};
// clang-format on
// Canvas sizes: a kind's icon on its button, a decoration's on its, the arrow under a row.
constexpr float kKindIcon = 75, kDecorationIcon = 80;
constexpr engine::Vec2 kArrow{90, 70};
// The scroll hand points at the arrow under the open row.
constexpr engine::Vec2 kScrollHand{kRowX + 70, kGridY + kFirstY - 3 * kGap + 10};
constexpr engine::Vec2 kScrollHandSize{100, 140};
// The hint menu's panel and its words.
constexpr engine::Vec2 kMenuPanel{760, 420};
constexpr float kHintTextSize = 38;

// The pieces of a decoration lie every way, up to this many degrees either side of upright.
constexpr int kJumble = 30;
float jumbled_turn(std::size_t i) { return float(int(i * 71) % (2 * kJumble) - kJumble); }

// A decoration as it lies on the dish: pieces strewn over the pasta, which pop on when chosen.
Ref<GameObject> decoration_on_dish(World& world, const std::string& name, const char* sprite, Ref<GameObject> parent) {
    auto group = common::group(world, "Deco_" + name, {0, 0.1f, 0}, parent);
    for (std::size_t i = 0; i < kStrewn.size(); ++i) {
        auto bit = common::sprite(world, "Bit", sprite, kStrewn[i], kDecorationOrder + int(i), group);
        bit->component<engine::SpriteRenderer>()->sorting_layer = layers::Over;
        bit->transform().set_local_euler({0, 0, jumbled_turn(i)});
    }
    auto clip = kit::once_clip("Pop_On", 0.5f,
                               {track(AnimProperty::LocalScaleX, {{0, 0}, {0.3f, 1.2f}, {0.5f, 1}}),
                                track(AnimProperty::LocalScaleY, {{0, 0}, {0.3f, 1.2f}, {0.5f, 1}})});
    common::animator(group, clip, false);
    group->set_active(false);
    return group;
}

// The kinds in a column, each with its row of decorations beside it that the arrow scrolls; a
// decoration tapped goes onto the dish (into `decorations`).
void kinds(World& world, Decoration_Scene_Donut_Glaze_KX& main, Ref<GameObject> ui, Ref<GameObject> grid,
           Ref<GameObject> decorations) {
    auto controller = main.ref<Decoration_Scene_Donut_Glaze_KX>();
    for (std::size_t k = 0; k < kKinds.size(); ++k) {
        int number = int(k) + 1;
        const Kind& kind = kKinds[k];
        float y = kFirstY - kGap * float(k);
        auto button = common::ui_button(world, std::string("Kind_Btn_") + std::to_string(number), grid, "shape_button_bg",
                                        {{kColumnX - 640, y}, {kButton, kButton}},
                                        common::call(controller, &Decoration_Scene_Donut_Glaze_KX::Main_Grid_Btn_F, number));
        common::ui_image(world, "Icon", button->game_object().ref(), kind.icon, {{0, 0}, {kKindIcon, kKindIcon}});

        auto row = common::ui_group(world, std::string("Deco_Row_") + kind.name, ui, {{kRowX, kGridY + kFirstY}, {kButton, kButton}, {0, 1}});
        auto choose = row->add_component<Grid_Active_Btn>();
        auto scroll = row->add_component<Deco_Row_Scroll>();
        scroll->Step = kGap;
        for (std::size_t d = 0; d < kind.decorations.size(); ++d) {
            int n = int(d) + 1;
            const Decoration& decoration = kind.decorations[d];
            std::string name = std::string(kind.name) + "_" + std::to_string(n);
            auto deco = common::ui_button(world, "Deco_Btn_" + name, row, "shape_button_bg", {{0, 0}, {kButton, kButton}},
                                          common::call(choose, &Grid_Active_Btn::Active_Btn, n));
            common::ui_image(world, "Icon", deco->game_object().ref(), decoration.sprite, {{0, 0}, {kDecorationIcon, kDecorationIcon}});
            scroll->Buttons.push_back(deco->game_object().ref());
            if (decoration.videos > 0 || decoration.coins > 0)
                economy::add_item_lock(world, {.item = deco->game_object().ref(), .picture = decoration.sprite,
                                               .videos = decoration.videos, .coins = decoration.coins});
            choose->Active_Item.push_back(decoration_on_dish(world, name, decoration.sprite, decorations));
        }
        common::ui_button(world, std::string("Scroll_Btn_") + kind.name, row, "arrow_down", {{0, -kGap * 3 + 20}, kArrow},
                          common::call(scroll, &Deco_Row_Scroll::Scroll));
        row->set_active(false);
        main.Sub_Main_Grid.push_back(row);
    }
}

// The hint menu: a button at the top right opens a panel of help over the dimmed scene, and a
// press on the panel closes it.
void hint_menu(World& world, Ref<GameObject> ui) {
    auto popups = common::canvas(world, "Deco_Popup_Canvas", layers::Canvas_Popups);
    auto blocker = common::ui_image(world, "Panel_Ray_Cast", popups, "white_pixel", {{0, 0}, {4000, 4000}}, true);
    blocker->color = {1, 1, 1, 0};
    blocker->game_object().set_active(false);
    auto dim = common::ui_veil(world, "Menu_Black_Bg", popups);
    dim->game_object().set_active(false);
    auto panel = common::ui_image(world, "Pop_Up_Menu", popups, "panel_bg", {{0, Menu_Hint_Btn_Script_KX::kParked}, kMenuPanel}, true);
    common::ui_text(world, {.name = "Hint_Text", .parent = panel->game_object().ref(),
                            .text = "Pick a kind, then a decoration.\nThen press Next for the judges!",
                            .place = {{0, 0}, {680, 300}}, .size = kHintTextSize});
    auto ads = common::group(world, "Ads_Object", {0, 0, 0});
    ads->set_active(false);
    auto watch = common::ui_group(world, "WatchAd_Canv", ui, {{0, 0}, {10, 10}});
    auto button = common::ui_button(world, "Hint_Btn", ui, "btn_menu", {{-90, -345}, {110, 110}, {1, 1}});
    using Role = Menu_Hint_Btn_Script_KX::Role;
    for (auto [holder, role] : {std::pair{button->game_object().ref(), Role::Hint_Button},
                                std::pair{panel->game_object().ref(), Role::Panel}}) {
        auto menu = holder->add_component<Menu_Hint_Btn_Script_KX>();
        menu->Is = role;
        menu->Black_Bg = dim->game_object().ref();
        menu->Panel_Ray_Cast = blocker->game_object().ref();
        menu->Hint_Panel_Menu = panel->game_object().ref();
        menu->Ads_Object = ads;
        menu->WatchAd_Canv = watch;
    }
    button->add_listener(common::call(button->game_object().component<Menu_Hint_Btn_Script_KX>(),
                                      &Menu_Hint_Btn_Script_KX::Open_Hint_Panel));
}

// One hand shows the way: a kind, then a decoration of its row, until Next has come.
void hints(World& world, const Decoration_Scene_Donut_Glaze_KX& main, Ref<GameObject> ui) {
    Ref<GameObject> hand = kit::screen_hand(world, {.name = "Decoration_Hint", .parent = ui});
    auto hints = world.create("Decoration_Hints")->add_component<Decoration_Hints>();
    hints->Hand = hand;
    hints->First_Kind = world.find("Kind_Btn_1");
    hints->Rows = main.Sub_Main_Grid;
    for (const Ref<GameObject>& row : main.Sub_Main_Grid) hints->Row_Buttons.push_back(row->component<Deco_Row_Scroll>()->Buttons);
    hints->Next_Btn = main.Next_Btn;
    hints->Scroll_Hand = main.Hand_Scroll_Bar;
}

}  // namespace

void build_Decoration_Scene_KX(World& world) {
    kit::Kitchen room = kit::kitchen(world, {.background = "kitchen_bg", .background_name = "Kitchen_Bg", .table_sprite = ""});
    common::sprite(world, "Deco_Table", "table_top", {0, -2.3f, 15}, -50);
    auto main = world.create("Decoration_Scene_Donut_Glaze_KX")->add_component<Decoration_Scene_Donut_Glaze_KX>();

    // The decorations go onto the dish itself, so they are served with it; without a dish from
    // the toppings (a scene opened by itself) they lie where the dish would stand.
    Ref<GameObject> dish = world.find("Topping_Pasta_All_Items");
    auto decorations = common::group(world, "Decoration_item", dish ? Vec3{0, 0, 0} : kDish, dish);

    // A pepper mill to play with beside the dish; it always goes back to its place.
    auto mill = common::sprite(world, "Pepper_Mill", "salt_shaker", {4.6f, -2.2f, 0}, 20);
    kit::box(mill, {.size = {0.9f, 1.4f, 4}});
    mill->add_component<dg2>()->screenPoint = {0, 0, 10};

    // The screen: the kinds, their rows, the scroll prompt and its hand, the hint menu, Next.
    // The grid is held by the left edge like the rows beside it, so on a long phone the two
    // columns stay apart.
    auto ui = common::ui_group(world, "Decoration_UI", room.canvas, {{0, 0}, {1280, 720}});
    auto grid = common::ui_group(world, "Main_Grid", ui, {{640, kGridWaits}, {1280, 200}, {0, 1}});
    main->Main_Grid = grid;
    kit::prompt(world, {.name = "vo_decorate_your_pasta", .clip = "vo_decorate_your_pasta", .parent = grid, .on_show = true});
    auto scroll_hand = common::ui_image(world, "Hand_Scroll_Bar", ui, "hint_hand", {kScrollHand, kScrollHandSize, {0, 1}});
    scroll_hand->game_object().add_component<DownArrowEffect>();
    scroll_hand->game_object().set_active(false);
    main->Hand_Scroll_Bar = scroll_hand->game_object().ref();
    main->plz_scroll_bar = common::sound(world, {.name = "plz_scroll_bar", .clip = "vo_scroll_for_more"});
    kinds(world, main.get(), ui, grid, decorations);
    hint_menu(world, ui);

    // The stars and the coins, and the judges who open them.
    level_complete::LevelComplete done = level_complete::add_level_complete(world, level_complete::kWalletTopRight);
    Ref<GameObject> panel = judge_panel(world, done.star_popup);
    economy::add_watch_video_popup(world, done.popups);
    // The level's watch-video offer is the coin counter's.
    if (auto halper = world.find("SoundHalper"))
        halper->component<SoundHalper>()->WatchVideoPopUp = done.popups->LevelComplete_CoinCounterPopUp;

    // A decoration brings Next in; it serves the dish. The judges' table has no room for the
    // pepper mill.
    main->Next_Btn = kit::top_next(world, {.parent = ui});
    auto serve = main->Next_Btn->add_component<Next_Btn_Pasta>();
    serve->Panel = panel;
    common::on_click(main->Next_Btn, [serve, ui, mill] {
        ui->set_active(false);
        mill->set_active(false);
        serve->Next_Btn_Judges_Scene();
    });
    hints(world, main.get(), ui);
}

}  // namespace game::scenes
