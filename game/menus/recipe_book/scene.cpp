// "Book_Selection_Donut": a big recipe book lies open on the kitchen table. Each page shows one
// recipe with its Cook button; the child turns the pages by dragging a curled corner across or
// by tapping a page's outer edge. The book holder "Order_Book" is made here and travels with
// the child through the kitchen: the recipes, the chosen one, the child's dish and the points bar.
#include <array>
#include <string>

#include "engine/render.h"
#include "engine/world.h"
#include "game/menus/room.h"
#include "game/core/rewarded.h"
#include "game/core/cue_setup.h"
#include "game/core/home_btn.h"
#include "game/core/loading_handeler_wj.h"
#include "game/core/scene_names.h"
#include "game/core/scene_parts.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/core/way_home.h"
#include "game/economy/lock_popups.h"
#include "game/economy/locks.h"
#include "game/interaction/hint_at_once.h"
#include "game/core/menu_parts.h"
#include "game/menus/recipe_book/controller.h"
#include "game/menus/recipe_book/page_curl_book.h"
#include "game/core/scene_builders.h"
#include "game/serving/book_checking_controller.h"
#include "game/serving/book_recipes.h"

namespace game::scenes {

namespace {

using namespace common;
using namespace menu;

namespace {
// A hint hand that taps, growing and shrinking about its fingertip.
void tapping(const Ref<GameObject>& hand) { animator(hand, tapping_clip(hand->name + "_Tap")); }
}  // namespace

// Screen layout, canvas units. The pages lie exactly over the open book's paper.
constexpr Place kBook{{0, -25}, {1000, 640}};
constexpr Vec2 kPage{480, 600};
constexpr float kPageX = 245;
// A page shows the finished dish, then what goes into it as pictures a pre-reader can follow:
// the pasta shape and the vegetable for the pot, and a row of the six toppings.
constexpr Vec2 kRecipePicture{0, 175};
constexpr Vec2 kRecipeSize{190, 190};
constexpr Vec2 kShapePicture{-95, 20};
constexpr Vec2 kBoilingPicture{95, 20};
constexpr Vec2 kBasePictureSize{120, 120};
constexpr float kToppingRowY = -80;
constexpr float kToppingStep = 72;
constexpr Vec2 kToppingSize{66, 66};
// The title between the toppings and the Cook button, clear of both.
constexpr Vec2 kRecipeTitle{0, -132};
constexpr Vec2 kRecipeTitleSize{440, 60};
constexpr float kRecipeTitleFont = 34;
// The word on a page's Cook button, right of its pan.
constexpr Place kCookLabel{{28, 3}, {160, 70}};
constexpr float kCookLabelFont = 40;
constexpr Vec2 kCookBtn{0, -207};
constexpr Vec2 kCookSize{260, 90};
// The curled corners sit on the outer bottom corners; the edge strips above them take taps.
constexpr Vec2 kCorner{180, -240};
constexpr Vec2 kCornerSize{120, 120};
constexpr Vec2 kEdge{205, 40};
constexpr Vec2 kEdgeSize{70, 420};
constexpr Place kHome{{80, -75}, {120, 120}, {0, 1}};
// The chosen recipe's preview, shown by the lock pop-ups of locked pages.
constexpr Place kPreview{{-560, 120}, {150, 150}};

// The book holder's panels, on its own canvas over the kitchen scenes.
// Left of the middle: in the kitchens the coin counter and the skill bar take the top right.
constexpr Place kBar{{-130, -70}, {800, 80}, {0.5f, 1}};
// The star marker runs on a track of 459 units from an empty bar (-264.4) to a full one (194.6),
// stretched over the bar's width.
constexpr float kTrackLength = 459;
constexpr float kTrackEmpty = -264.39505f;
constexpr float kTrackScale = kBar.size.x / kTrackLength;
constexpr float kTrackX = -kBar.size.x / 2 - kTrackEmpty * kTrackScale;
constexpr Vec2 kBarStarSize{110, 110};
constexpr Place kHintBtn{{-90, -230}, {130, 130}, {1, 1}};
// The hand waits hidden under the recipe button; in book mode the dish selection and the kitchens
// with a choice put its fingertip (the middle of its picture) on what the recipe asks for.
// On the failed panel's watch button: the picture's fingertip is at its middle, the hand below it.
constexpr Place kWatchHand{{15, -25}, {120, 280}};
constexpr Place kHintHand{{-90, -300}, {120, 280}, {1, 1}};
constexpr Vec2 kCard{800, 500};

// What goes into the dish, as pictures: the shape and the packet for the pot side by side,
// the six toppings in a row under them.
// The word "Cook" on a page's Cook button.
void cook_label(World& world, std::string name, Ref<GameObject> button) {
    ui_text(world, {.name = std::move(name),
                    .parent = button,
                    .text = "Cook",
                    .place = kCookLabel,
                    .size = kCookLabelFont,
                    .color = color::white,
                    .outline = true});
}

void recipe_ingredients(World& world, Ref<GameObject> page, int number, const Book_Recipe& recipe) {
    std::string n = std::to_string(number);
    ui_image(world, "Recipe_Shape_" + n, page, std::string(recipe.shape), {kShapePicture, kBasePictureSize});
    ui_image(world, "Recipe_Boiling_" + n, page, std::string(recipe.boiling), {kBoilingPicture, kBasePictureSize});
    constexpr int kToppings = static_cast<int>(std::tuple_size_v<decltype(recipe.toppings)>);
    for (int t = 0; t < kToppings; ++t) {
        // The row is centred under the page.
        float x = (t - (kToppings - 1) / 2.0f) * kToppingStep;
        ui_image(world, "Recipe_Topping_" + n + "_" + std::to_string(t + 1), page, std::string(recipe.toppings[t]),
                 {{x, kToppingRowY}, kToppingSize});
    }
}

// The last pages are kept for later: a padlock over their Cook button opens for coins.
constexpr int kFirstLockedPage = 5;
constexpr int kPagePrice = 100;

void page_lock(World& world, Ref<engine::Button> cook, int number) {
    // Over the pot at the button's left end, within the button's height: the word "Cook" stays
    // readable beside it and the padlock keeps clear of the banner strip under the page.
    auto padlock = ui_button(world, "Recipe_Lock_" + std::to_string(number), cook->game_object().ref(), "lock_overlay",
                             {{-85, 0}, {90, 90}});
    auto lock = padlock->game_object().add_component<LevelLock>();
    lock->CoinToUnlock = kPagePrice;
    lock->book_no = number;
    padlock->add_listener(click_then(call(lock, &LevelLock::OpenPopUp_Book)));
}

void set_pivot(const engine::Ref<engine::Image>& image, Vec2 pivot) {
    image->game_object().component<engine::RectTransform>()->pivot = pivot;
}

// "Order_Book": the recipes and the child's dish, the points bar with its star, the hint hand of
// the dish selection, the level-failed pop-up and the verdict labels. Its panels start hidden
// (the bar and hint button at scale 0) and the scenes along the way show them.
void build_order_book(World& world) {
    Ref<GameObject> holder = world.create("Order_Book");
    auto book = holder->add_component<Book_Checking_Controller>();
    for (const Book_Recipe& recipe : kBookRecipes) {
        Order_Making dish;
        dish.Shape = recipe.shape;
        dish.Boiling_Topping = recipe.boiling;
        for (std::size_t i = 0; i < kBookToppingFields.size(); ++i) dish.*kBookToppingFields[i] = recipe.toppings[i];
        book->_inst_order_select.order_make.push_back(dish);
    }

    Ref<GameObject> panels = canvas(world, "Filling_Bar_Canvas", layers::Canvas_Bars, holder);
    book->Filling_Bar_Canvas = panels;

    Ref<GameObject> bar = ui_group(world, "Filling_Bar_Book", panels, kBar);
    bar->transform().set_local_scale({0, 0, 1});
    auto back = ui_image(world, "back_Loading_bar", bar, "bar_bg", {{0, 0}, kBar.size});
    back->preserve_aspect = false;
    auto front = ui_image(world, "front_Loading_bar", bar, "bar_fill", {{0, 0}, kBar.size});
    front->preserve_aspect = false;
    front->fill_method = engine::FillMethod::Horizontal;
    front->fill_amount = 1;
    book->Front_Bar = front;
    Ref<GameObject> star_track = ui_group(world, "Front_Bar_Track", bar, {{kTrackX, 0}, {kTrackLength, kBar.size.y}});
    star_track->transform().set_local_scale({kTrackScale, 1, 1});
    auto star =
        ui_image(world, "Front_Bar_Star", star_track, "particle_star", {{kTrackEmpty + kTrackLength, 0}, kBarStarSize});
    // The track stretches; the star keeps its round shape.
    star->game_object().transform().set_local_scale({1 / kTrackScale, 1, 1});
    book->Front_Bar_Star = star->game_object().ref();

    auto hint_btn = ui_image(world, "hint_Btn", panels, "btn_mode_book", kHintBtn);
    hint_btn->game_object().transform().set_local_scale({0, 0, 1});
    book->Hint_Btn = hint_btn->game_object().ref();

    auto hand = ui_image(world, "Hint_Hand_Book", panels, "hint_hand", kHintHand);
    tapping(hand->game_object().ref());
    hand->game_object().set_active(false);
    book->Hint_Hand_Item = hand->game_object().ref();

    auto veil = ui_veil(world, "Black_Bg", panels);
    veil->game_object().set_active(false);
    book->Black_Bg = veil->game_object().ref();

    Popup hint_panel = ui_popup(world, "Hint_Panel_Menu", panels, "panel_bg", kCard);
    ui_text(world, {.name = "Hint_Panel_Text",
                    .parent = hint_panel.card,
                    .text = "Cook the recipe from the book!",
                    .place = {{0, 0}, {700, 120}},
                    .size = 40});
    book->Hint_Panel_Menu = hint_panel.root;

    Popup failed = ui_popup(world, "Level_Failed_Pop_Up", panels, "panel_bg", kCard);
    ui_text(world, {.name = "Level_Failed_Text",
                    .parent = failed.card,
                    .text = "Oops! Let's try that again.",
                    .place = {{0, 150}, {700, 100}},
                    .size = 44,
                    .color = color::tomato});
    ui_image(world, "Level_Failed_Bar_Empty", failed.card, "bar_bg", {{0, 50}, {420, 50}});
    // Watching a video fills the bar up to half again.
    auto watch = ui_button(world, "Watch_Add_Btn_Book_menu", failed.card, "btn_watch_video", {{150, -110}, {180, 180}});
    auto watch_caller = watch->game_object().add_component<RewardVideoAdCaller_WJ>();
    watch_caller->RewardInteger = RewardVideoAdCaller_WJ::kBookBar;
    auto refill = watch->game_object().add_component<For_Retry_Btn_Watch_Video_Book_One>();
    refill->Watch_Ad_Btn = watch->game_object().ref();
    watch->add_listener(click_then(call(refill, &For_Retry_Btn_Watch_Video_Book_One::Watch_Video)));
    // A child who cannot read hears what the video does and sees where to tap.
    sound(world, {.name = "Level_Failed_Voice",
                  .clip = "vo_watch_a_video_to_fill_the_bar",
                  .parent = failed.root,
                  .on_show = true});
    Ref<GameObject> watch_object = watch->game_object().ref();
    auto watch_hand = ui_image(world, "Level_Failed_Hand", watch_object, "hint_hand", kWatchHand);
    watch_hand->raycast_target = false;
    tapping(watch_hand->game_object().ref());
    auto watch_hint = watch_object->add_component<Hint_At_Once>();
    watch_hint->hint_hand = watch_hand->game_object().ref();
    watch_hint->Target = watch_object;
    watch_hand->game_object().set_active(false);
    // Or start over from the modes.
    auto retry = ui_button(world, "Retry_Btn_Book_Book_Menu", failed.card, "btn_home", {{-150, -110}, {150, 150}});
    auto retry_action = retry->game_object().add_component<For_Retry_Btn_Watch_Video_Book>();
    retry_action->Retry_Btn = retry->game_object().ref();
    retry_action->Level_Cmp_Pop_Up = failed.root;
    retry->add_listener(click_then(call(retry_action, &For_Retry_Btn_Watch_Video_Book::Retry)));
    book->Level_Failed_Pop_Up = failed.root;
    LoadingScreen retry_loading = loading_screen(world, panels, "Book_Retry_Loading");
    retry_loading.handler->sceneUnloking = SceneUnlocking::FromSceneString;
    retry_loading.handler->sceneName = std::string(scene::Mode_Selection);
    retry_action->Loading_Panel = retry_loading.root;

    const std::array<std::pair<const char*, Ref<GameObject>*>, 3> verdicts{
        {{"Excellent", &book->Excellent}, {"Good", &book->Good}, {"Fair", &book->Fair}}};
    for (auto [word, slot] : verdicts) {
        auto label = ui_text(world, {.name = word,
                                     .parent = panels,
                                     .text = std::string(word) + "!",
                                     .place = {{0, 180}, {600, 110}},
                                     .size = 90,
                                     .color = color::pasta,
                                     .outline = true});
        label->game_object().set_active(false);
        *slot = label->game_object().ref();
    }
}

}  // namespace

void build_book_selection(World& world) {
    // The book holder comes first: the page its lock opens is the one it checks the dish against,
    // so it hears of that page before the screen does.
    build_order_book(world);
    Room screen = room(world, {.background = "book_bg",
                               .voice = "Voice_Pick_Recipe",
                               .voice_clip = "vo_pick_a_recipe",
                               .controller = "Book_Selection",
                               .home = true});
    auto scene_script = screen.controller->add_component<Book_Selection_Scene>();
    Ref<GameObject> ui = screen.ui;
    Ref<Home_Btn> home = screen.home;
    auto book_art = ui_image(world, "Book", ui, "book_open", kBook);
    book_art->preserve_aspect = false;
    Ref<GameObject> book_object = book_art->game_object().ref();
    auto book = book_object->add_component<PageCurlBook>();

    Ref<GameObject> left_area = ui_group(world, "Left_Page", book_object, {{-kPageX, 0}, kPage});
    Ref<GameObject> right_area = ui_group(world, "Right_Page", book_object, {{kPageX, 0}, kPage});
    book->page_area = right_area;

    for (int i = 0; i < static_cast<int>(kBookRecipes.size()); ++i) {
        const Book_Recipe& recipe = kBookRecipes[i];
        int number = i + 1;
        Ref<GameObject> page = ui_group(world, "Recipe_Page_" + std::to_string(number),
                                        i % 2 == 0 ? left_area : right_area, {{0, 0}, kPage});
        auto picture = ui_image(world, "Recipe_Picture_" + std::to_string(number), page, std::string(recipe.picture),
                                {kRecipePicture, kRecipeSize});
        recipe_ingredients(world, page, number, recipe);
        ui_text(world, {.name = "Recipe_Title_" + std::to_string(number),
                        .parent = page,
                        .text = std::string(recipe.title),
                        .place = {kRecipeTitle, kRecipeTitleSize},
                        .size = kRecipeTitleFont});
        auto cook = ui_button(world, "Recipe_Btn_" + std::to_string(number), page, "btn_cook", {kCookBtn, kCookSize},
                              call(scene_script, &Book_Selection_Scene::Book_Element_Function, number));
        cook_label(world, "Recipe_Btn_Label_" + std::to_string(number), cook->game_object().ref());
        if (number >= kFirstLockedPage) page_lock(world, cook, number);
        book->pages.push_back(page);
        book->page_pictures.emplace_back(recipe.picture);
        book->page_titles.emplace_back(recipe.title);
        scene_script->Change_Sprite.push_back(picture->game_object().ref());
    }

    // The leaves that fold over the spine while a page turns. Each carries a copy of the page it
    // lifts (picture, title and a Cook button that is only drawn), so a page keeps its words
    // while the finger holds its corner.
    struct Leaf {
        Ref<GameObject> object;
        Ref<engine::Image> picture;
        Ref<engine::Text> title;
    };
    auto leaf = [&](const char* name, const char* art, Vec2 pivot, const Book_Recipe& shown) {
        auto page = ui_image(world, name, book_object, art, {{0, 0}, kPage});
        page->preserve_aspect = false;
        set_pivot(page, pivot);
        Ref<GameObject> o = page->game_object().ref();
        std::string prefix(name);
        auto picture =
            ui_image(world, prefix + "_Picture", o, std::string(shown.picture), {kRecipePicture, kRecipeSize});
        picture->preserve_aspect = false;
        auto title = ui_text(world, {.name = prefix + "_Title",
                                     .parent = o,
                                     .text = std::string(shown.title),
                                     .place = {kRecipeTitle, kRecipeTitleSize},
                                     .size = kRecipeTitleFont});
        auto cook = ui_image(world, prefix + "_Cook", o, "btn_cook", {kCookBtn, kCookSize});
        cook->preserve_aspect = false;
        cook_label(world, prefix + "_Cook_Label", cook->game_object().ref());
        return Leaf{o, picture, title};
    };
    Leaf right_leaf = leaf("Right_Leaf", "book_page_right", {0, 0.5f}, kBookRecipes[1]);
    Leaf left_leaf = leaf("Left_Leaf", "book_page_left", {1, 0.5f}, kBookRecipes[0]);
    book->right_leaf = right_leaf.object;
    book->left_leaf = left_leaf.object;
    book->right_leaf_picture = right_leaf.picture;
    book->left_leaf_picture = left_leaf.picture;
    book->right_leaf_title = right_leaf.title;
    book->left_leaf_title = left_leaf.title;

    // Corners to drag and edges to tap, on the outer sides of the two pages.
    struct Handle {
        const char* name;
        const char* art;
        Ref<GameObject> area;
        Vec2 at, size;
        int direction;
    };
    const std::array<Handle, 4> handles{{
        {"Page_Corner_Next", "page_corner", right_area, kCorner, kCornerSize, 1},
        {"Page_Corner_Previous", "page_corner_left", left_area, {-kCorner.x, kCorner.y}, kCornerSize, -1},
        {"Page_Edge_Next", "white_pixel", right_area, kEdge, kEdgeSize, 1},
        {"Page_Edge_Previous", "white_pixel", left_area, {-kEdge.x, kEdge.y}, kEdgeSize, -1},
    }};
    for (const Handle& h : handles) {
        auto image = ui_image(world, h.name, h.area, h.art, {h.at, h.size}, Presses::Caught);
        image->preserve_aspect = false;
        if (std::string(h.art) == "white_pixel") image->color = {1, 1, 1, 0};
        auto handle = image->game_object().add_component<PageTurnHandle>();
        handle->book = book;
        handle->direction = h.direction;
        if (h.direction > 0 && std::string(h.art) != "white_pixel") book->next_corner = image->game_object().ref();
        if (h.direction < 0 && std::string(h.art) != "white_pixel") book->previous_corner = image->game_object().ref();
    }
    book->turn_sound = sound(world, {.name = "Page_Turn_Sound", .clip = "whoosh", .parent = book_object});

    menu::coin_shop(world, {.play_once_video = true});

    // The preview of the chosen recipe waits out of sight until a lock pop-up shows it.
    auto preview = ui_image(world, "Demo_Sprite", ui, std::string(kBookRecipes[0].picture), kPreview);
    preview->game_object().transform().set_local_scale({0, 0, 1});
    scene_script->Demo_Sprite = preview->game_object().ref();

    ui_button(world, "Home_Btn", ui, "btn_home", kHome, click_then(call(home, &Home_Btn::Home_Btn_Selection)));
    // The back key goes where the home button goes, after asking.
    add_way_home(world, ui,
                 {.home_button = false,
                  .leave_to = scene::Mode_Selection,
                  .question = "Back to the modes?",
                  .hint = "You can choose again there."});
}

}  // namespace game::scenes
