// "11_Decoration_Scene_KX": the plated pasta from the toppings waits on the table. The kinds of
// decoration slide in from the top on the left; each opens its row, which the child scrolls
// with the arrow, and a decoration tapped pops onto the dish (one per row; a second one replaces
// the first). Next serves the dish to the three judges, who eat, react, count their marks up
// and give each their own mark out of 10; the star button opens the stars, then the coins.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/core/motion_effects.h"
#include "game/core/multi_rez.h"
#include "game/core/next_btn_pasta.h"
#include "game/core/pop_up_handler.h"
#include "game/core/sound_halper.h"
#include "game/economy/item_lock_popup.h"
#include "game/economy/lock_popups.h"
#include "game/interaction/kitchen_kit.h"
#include "game/interaction/world_tap_button.h"
#include "game/kitchens/decoration/controller.h"
#include "game/kitchens/decoration/decoration_hints.h"
#include "game/kitchens/decoration/drags.h"
#include "game/kitchens/decoration/judges.h"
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
struct Kind {
    const char* name;
    const char* icon;
    std::vector<const char*> decorations;
};
const std::vector<Kind> kKinds{
    {"Cheese", "plated_cheese", {"plated_cheese", "deco_mozzarella", "deco_parmesan", "deco_cheese_star"}},
    {"Herbs", "plated_basil", {"plated_basil", "deco_parsley", "deco_cherry_tomato", "deco_olive"}},
    {"Fun", "particle_star", {"particle_heart", "particle_star", "deco_flag", "deco_smiley"}},
};

// Decorations bought with coins, one price for all: about what two dishes earn.
// Locked decorations: the olive opens after three rewarded videos, the flag and the smiley are
// bought with coins (a dish or two's worth). No order asks for a decoration, so a lock never
// stands between a child and the dish a customer wants.
const std::vector<std::string> kForVideos{"Herbs_4"};
constexpr int kDecorationVideos = 3;
const std::vector<std::string> kForCoins{"Fun_3", "Fun_4"};
constexpr int kDecorationPrice = 10;

// --- the judges ---
constexpr std::array<const char*, 5> kSuffix{"1a", "1b", "2a", "2b", "3"};
constexpr std::array<const char*, 5> kFigure{"judge_girl", "judge_boy", "judge_boy", "judge_girl", "judge_chef"};
// Clear of the corner buttons on the left ("say it again" is level with the faces).
constexpr std::array<float, 5> kFigureX{-4.1f, -2.75f, -1.0f, 0.45f, 3.9f};
constexpr float kFigureY = 0.35f;
// Each judge's board on the wall above them.
constexpr std::array<float, 3> kBoardX{-3.42f, -0.27f, 3.9f};
constexpr float kBoardY = 2.2f;
// World orders of the panel: the room, the judges and their faces, their table; the dish is above.
constexpr int kRoomOrder = -40, kFigureOrder = -30, kFaceOrder = -28, kEatOrder = -26, kTableOrder = -10;
constexpr Vec3 kStarBtn{5.1f, -1.1f, 0};

Ref<GameObject> decoration_on_dish(World& world, const std::string& name, const char* sprite, Ref<GameObject> parent) {
    auto group = common::group(world, "Deco_" + name, {0, 0.1f, 0}, parent);
    for (std::size_t i = 0; i < kStrewn.size(); ++i) {
        auto bit = common::sprite(world, "Bit", sprite, kStrewn[i], kDecorationOrder + int(i), group);
        bit->component<engine::SpriteRenderer>()->sorting_layer = layers::Over;
        bit->transform().set_local_euler({0, 0, float(int(i * 71) % 60 - 30)});
    }
    auto clip = kit::once_clip("Pop_On", 0.5f,
                               {track(AnimProperty::LocalScaleX, {{0, 0}, {0.3f, 1.2f}, {0.5f, 1}}),
                                track(AnimProperty::LocalScaleY, {{0, 0}, {0.3f, 1.2f}, {0.5f, 1}})});
    common::animator(group, clip, false);
    group->set_active(false);
    return group;
}

// The judges' panel, hidden until Next serves the dish.
Ref<GameObject> judge_panel(World& world, Ref<GameObject> star_popup) {
    auto panel = common::group(world, "Judge_Panel", {0, 0, 0});
    panel->add_component<Judge_Scene>();
    auto judge = panel->add_component<Judge_Scene_Donut_Glaze_Donut_Script_KX>();
    auto marks = panel->add_component<No_Count>();
    // The room fills the whole view at any window shape, as a kitchen's background does: on a
    // taller screen the kitchen does not show above and below the stage.
    common::sprite(world, "Judges_Room", "judges_room", {0, 0, 0}, kRoomOrder, panel)->add_component<Background_Cover>();
    common::sprite(world, "Judges_Table", "judges_table", {0, -2.3f, 0}, kTableOrder, panel);

    for (std::size_t i = 0; i < kSuffix.size(); ++i) {
        std::string ch = std::string("Ch_") + kSuffix[i];
        auto figure = common::sprite(world, ch, kFigure[i], {kFigureX[i], kFigureY, 0}, kFigureOrder, panel);
        judge->Ch[i] = figure;
        judge->Normal_Lip[i] = common::sprite(world, ch + "_Normal_Lip", "lips_normal", {0, 0.35f, 0}, kFaceOrder, figure);
        auto happy = common::sprite(world, ch + "_Happy_Lip", "lips_happy", {0, 0.35f, 0}, kFaceOrder, figure);
        auto sad = common::sprite(world, ch + "_Sad_Lip", "lips_sad", {0, 0.35f, 0}, kFaceOrder, figure);
        happy->set_active(false);
        sad->set_active(false);
        judge->Happy_Lip[i] = happy;
        judge->Sad_Lip[i] = sad;
        auto eat = common::group(world, ch + "_Eat_Anim", {0, 0, 0}, figure);
        auto mouth = common::sprite(world, "Chewing", "mouth_eating", {0, 0.35f, 0}, kEatOrder, eat);
        common::animator(mouth, common::looping_clip("Chew", 0.4f,
                                                     {track(AnimProperty::LocalScaleY, {{0, 1}, {0.2f, 0.5f}, {0.4f, 1}})}));
        auto fork = common::sprite(world, "Fork", "judge_fork", {0.45f, -0.2f, 0}, kEatOrder + 1, eat);
        common::animator(fork, common::looping_clip("Fork_To_Mouth", 0.8f,
                                                    {track(AnimProperty::LocalPositionY, {{0, -0.6f}, {0.4f, 0.1f}, {0.8f, -0.6f}})}));
        eat->set_active(false);
        judge->Eat_Anim[i] = eat;
        auto hand = common::sprite(world, ch + "_Hand", "judge_hand_fork", {0.55f, -0.45f, 0}, kEatOrder, figure);
        hand->set_active(false);
        judge->Hand[i] = hand;
        auto eyes = common::sprite(world, ch + "_Closed_Eyes", "eyes_closed", {0, 0.75f, 0}, kFaceOrder, figure);
        eyes->add_component<Close_Eyes_Script>();
    }
    Ref<engine::Text>* labels[] = {&marks->Marks_Text_Ch_1, &marks->Marks_Text_Ch_2, &marks->Marks_Text_Ch_3};
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i + 1);
        auto board = common::sprite(world, "Ch_" + n + "_Points_Board", "points_board", {kBoardX[i], kBoardY, 0}, kFaceOrder, panel);
        board->transform().set_local_scale({0, 0, 1});
        judge->Points_Board[i] = board;
        *labels[i] = common::world_text(world, "Marks_Text_Ch_" + n, "", {0, -0.1f, 0}, 180, common::color::cream, board);
    }
    marks->good = common::sound(world, "good", "vo_good", false, false, panel);
    marks->better = common::sound(world, "better", "vo_better", false, false, panel);
    marks->best = common::sound(world, "best", "vo_best", false, false, panel);

    auto star_place = common::group(world, "Star_Btn_Place", kStarBtn, panel);
    auto star = common::sprite(world, "Star_Pop_Btn", "btn_star", {0, -6, 0}, kTableOrder + 5, star_place);
    kit::box(star, {.size = {1.6f, 1.6f, 4}});
    star->add_component<World_Tap_Button>()->on_tap = [judge] {
        if (auto* j = judge.try_get()) j->Star_Btn();
    };
    auto hand = kit::hint(world, {.name = "Star_Hand", .parent = star, .motion = kit::Motion::Tap, .at = {0.3f, -0.2f, -3}});
    kit::point_at(hand, star);
    kit::prompt(world, {.name = "vo_tap_the_star", .clip = "vo_tap_the_star", .parent = hand, .on_show = true});
    judge->Star_Pop_Btn = star;
    judge->Star_Pop_Up = star_popup;
    panel->set_active(false);
    return panel;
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
    Ref<GameObject> canvas = room.canvas;
    auto ui = common::ui_group(world, "Decoration_UI", canvas, {{0, 0}, {1280, 720}});
    // Held by the left edge like the rows beside it, so on a long phone the two columns stay apart.
    auto grid = common::ui_group(world, "Main_Grid", ui, {{640, kGridWaits}, {1280, 200}, {0, 1}});
    main->Main_Grid = grid;
    kit::prompt(world, {.name = "vo_decorate_your_pasta", .clip = "vo_decorate_your_pasta", .parent = grid, .on_show = true});
    auto scroll_hand = common::ui_image(world, "Hand_Scroll_Bar", ui, "hint_hand", {{kRowX + 70, kGridY + kFirstY - 3 * kGap + 10}, {100, 140}, {0, 1}});
    scroll_hand->game_object().add_component<DownArrowEffect>();
    scroll_hand->game_object().set_active(false);
    main->Hand_Scroll_Bar = scroll_hand->game_object().ref();
    main->plz_scroll_bar = common::sound(world, "plz_scroll_bar", "vo_scroll_for_more");
    for (std::size_t k = 0; k < kKinds.size(); ++k) {
        int number = int(k) + 1;
        const Kind& kind = kKinds[k];
        float y = kFirstY - kGap * float(k);
        auto button = common::ui_button(world, std::string("Kind_Btn_") + std::to_string(number), grid, "shape_button_bg",
                                        {{kColumnX - 640, y}, {kButton, kButton}},
                                        common::call(main, &Decoration_Scene_Donut_Glaze_KX::Main_Grid_Btn_F, number));
        common::ui_image(world, "Icon", button->game_object().ref(), kind.icon, {{0, 0}, {75, 75}});

        auto row = common::ui_group(world, std::string("Deco_Row_") + kind.name, ui, {{kRowX, kGridY + kFirstY}, {kButton, kButton}, {0, 1}});
        auto choose = row->add_component<Grid_Active_Btn>();
        auto scroll = row->add_component<Deco_Row_Scroll>();
        scroll->Step = kGap;
        for (std::size_t d = 0; d < kind.decorations.size(); ++d) {
            int n = int(d) + 1;
            std::string name = std::string(kind.name) + "_" + std::to_string(n);
            auto deco = common::ui_button(world, "Deco_Btn_" + name, row, "shape_button_bg", {{0, 0}, {kButton, kButton}},
                                          common::call(choose, &Grid_Active_Btn::Active_Btn, n));
            common::ui_image(world, "Icon", deco->game_object().ref(), kind.decorations[d], {{0, 0}, {80, 80}});
            scroll->Buttons.push_back(deco->game_object().ref());
            auto listed = [&name](const std::vector<std::string>& list) {
                return std::find(list.begin(), list.end(), name) != list.end();
            };
            if (listed(kForVideos) || listed(kForCoins))
                economy::add_item_lock(world, {.item = deco->game_object().ref(), .picture = kind.decorations[d],
                                               .videos = listed(kForVideos) ? kDecorationVideos : 0,
                                               .coins = listed(kForCoins) ? kDecorationPrice : 0});
            choose->Active_Item.push_back(decoration_on_dish(world, name, kind.decorations[d], decorations));
        }
        common::ui_button(world, std::string("Scroll_Btn_") + kind.name, row, "arrow_down",
                          {{0, -kGap * 3 + 20}, {90, 70}}, common::call(scroll, &Deco_Row_Scroll::Scroll));
        row->set_active(false);
        main->Sub_Main_Grid.push_back(row);
    }

    // The hint menu: a button at the top right opens a panel that a press closes.
    auto popups = common::canvas(world, "Deco_Popup_Canvas", layers::Canvas_Popups);
    auto blocker = common::ui_image(world, "Panel_Ray_Cast", popups, "white_pixel", {{0, 0}, {4000, 4000}}, true);
    blocker->color = {1, 1, 1, 0};
    blocker->game_object().set_active(false);
    auto dim = common::ui_veil(world, "Menu_Black_Bg", popups);
    dim->game_object().set_active(false);
    auto menu_panel = common::ui_image(world, "Pop_Up_Menu", popups, "panel_bg", {{0, Menu_Hint_Btn_Script_KX::kParked}, {760, 420}}, true);
    common::ui_text(world, "Hint_Text", menu_panel->game_object().ref(), "Pick a kind, then a decoration.\nThen press Next for the judges!",
                    {{0, 0}, {680, 300}}, 38);
    auto ads = common::group(world, "Ads_Object", {0, 0, 0});
    ads->set_active(false);
    auto watch = common::ui_group(world, "WatchAd_Canv", ui, {{0, 0}, {10, 10}});
    auto hint_btn = common::ui_button(world, "Hint_Btn", ui, "btn_menu", {{-90, -345}, {110, 110}, {1, 1}});
    for (Ref<GameObject> holder : {hint_btn->game_object().ref(), menu_panel->game_object().ref()}) {
        auto menu = holder->add_component<Menu_Hint_Btn_Script_KX>();
        menu->Black_Bg = dim->game_object().ref();
        menu->Panel_Ray_Cast = blocker->game_object().ref();
        menu->Hint_Panel_Menu = menu_panel->game_object().ref();
        menu->Ads_Object = ads;
        menu->WatchAd_Canv = watch;
    }
    hint_btn->add_listener(common::call(hint_btn->game_object().component<Menu_Hint_Btn_Script_KX>(),
                                        &Menu_Hint_Btn_Script_KX::Open_Hint_Panel));

    // The stars and the coins, and the judges who open them.
    level_complete::LevelComplete done = level_complete::add_level_complete(world, level_complete::kWalletTopRight);
    Ref<GameObject> panel = judge_panel(world, done.star_popup);
    economy::add_watch_video_popup(world, done.popups);
    // The level's watch-video offer is the coin counter's.
    if (auto halper = world.find("SoundHalper"))
        halper->component<SoundHalper>()->WatchVideoPopUp = done.popups->LevelComplete_CoinCounterPopUp;

    // Next waits off the right edge at the top until a decoration brings it in; it serves the dish.
    auto next = common::ui_button(world, "Next_Btn", ui, "next_button", {{300, 672}, {200, 96}, {1, 0}});
    auto serve = next->game_object().add_component<Next_Btn_Pasta>();
    serve->Panel = panel;
    // The judges' table has no room for the pepper mill.
    common::on_click(next->game_object().ref(), [serve, ui, mill] {
        ui->set_active(false);
        mill->set_active(false);
        serve->Next_Btn_Judges_Scene();
    });
    main->Next_Btn = next->game_object().ref();
    // Come in, it breathes like every kitchen's Next.
    next->game_object().add_component<ScaleBtnEffect>();

    // One hand shows the way: a kind, then a decoration of its row.
    auto hand = common::ui_image(world, "Decoration_Hint_Hand", ui, "hint_hand", {{0, 0}, {120, 280}});
    common::animator(hand->game_object().ref(),
                     common::looping_clip("Decoration_Hint_Tap", 0.9f,
                                          {track(AnimProperty::LocalScaleX, {{0, 1}, {0.45f, 0.88f}, {0.9f, 1}}),
                                           track(AnimProperty::LocalScaleY, {{0, 1}, {0.45f, 0.88f}, {0.9f, 1}})}));
    hand->game_object().set_active(false);
    auto hints = world.create("Decoration_Hints")->add_component<Decoration_Hints>();
    hints->Hand = hand->game_object().ref();
    hints->First_Kind = world.find("Kind_Btn_1");
    hints->Rows = main->Sub_Main_Grid;
    for (const Ref<GameObject>& row : main->Sub_Main_Grid) hints->Row_Buttons.push_back(row->component<Deco_Row_Scroll>()->Buttons);
    hints->Next_Btn = main->Next_Btn;
    hints->Scroll_Hand = main->Hand_Scroll_Bar;
}

}  // namespace game::scenes
