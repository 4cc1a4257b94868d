// "Book_Selection_Donut": a big recipe book lies open on the kitchen table. Each page shows one
// recipe with its Cook button; the child turns the pages by dragging a curled corner across or
// by tapping a page's outer edge. The book holder "Order_Book" is made here and travels with
// the child through the kitchen: the recipes, the chosen one, the child's dish and the points bar.
#include <array>
#include <string>

#include "engine/render.h"
#include "engine/world.h"
#include "game/serving/book_checking_controller.h"
#include "game/menus/recipe_book/controller.h"
#include "game/core/scene_names.h"
#include "game/core/way_home.h"
#include "game/core/cue_setup.h"
#include "game/core/home_btn.h"
#include "game/menus/recipe_book/page_curl_book.h"
#include "game/scene_builders.h"
#include "game/core/scene_parts.h"
#include "game/menus/menu_parts.h"

namespace game::scenes {

namespace {

using namespace common;
using namespace menu;

struct RecipePage {
    const char* picture;
    const char* title;
    // The pasta the recipe is made with (the picture of its shape button).
    const char* shape;
};

// The recipes, one per page, in page order.
constexpr std::array<RecipePage, 6> kRecipes{{
    {"recipe_1", "Meatball spaghetti", "pasta_shape_6"},
    {"recipe_2", "Tomato penne", "pasta_shape_5"},
    {"recipe_3", "Cheesy bow-ties", "pasta_shape_1"},
    {"recipe_4", "Shells with peas", "pasta_shape_2"},
    {"recipe_5", "Fusilli and broccoli", "pasta_shape_4"},
    {"recipe_6", "Mushroom noodles", "pasta_shape_6"},
}};

// Screen layout, canvas units. The pages lie exactly over the open book's paper.
constexpr Place kBook{{0, -25}, {1000, 640}};
constexpr Vec2 kPage{480, 600};
constexpr float kPageX = 245;
constexpr Vec2 kRecipePicture{0, 70};
constexpr Vec2 kRecipeSize{300, 300};
constexpr Vec2 kRecipeTitle{0, -115};
constexpr Vec2 kCookBtn{0, -200};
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
constexpr Place kBar{{0, -70}, {800, 80}, {0.5f, 1}};
constexpr Vec2 kBarStar{400, 0};
constexpr Place kHintBtn{{-90, -230}, {130, 130}, {1, 1}};
// The hand points up at the recipe button from just below it, out of the way of the kitchen
// below (its fingertip is the middle of its picture).
constexpr Place kHintHand{{-90, -300}, {120, 280}, {1, 1}};
constexpr Vec2 kCard{800, 500};

void set_pivot(const engine::Ref<engine::Image>& image, Vec2 pivot) {
    image->game_object().component<engine::RectTransform>()->pivot = pivot;
}

// "Order_Book": the recipes and the child's dish, the points bar with its star, the hint hand of
// the dish selection, the level-failed pop-up and the verdict labels. Its panels start hidden
// (the bar and hint button at scale 0) and the scenes along the way show them.
void build_order_book(World& world) {
    Ref<GameObject> holder = world.create("Order_Book");
    auto book = holder->add_component<Book_Checking_Controller>();
    for (const RecipePage& recipe : kRecipes) {
        Order_Making dish;
        dish.Shape = recipe.shape;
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
    book->Front_Bar_Star =
        ui_image(world, "Front_Bar_Star", bar, "particle_star", {kBarStar, {110, 110}})->game_object().ref();

    auto hint_btn = ui_image(world, "hint_Btn", panels, "btn_mode_book", kHintBtn);
    hint_btn->game_object().transform().set_local_scale({0, 0, 1});
    book->Hint_Btn = hint_btn->game_object().ref();

    auto hand = ui_image(world, "Hint_Hand_Book", panels, "hint_hand", kHintHand);
    // It taps the air under the button, growing and shrinking about its fingertip.
    animator(hand->game_object().ref(),
             looping_clip("Hint_Hand_Book_Tap", 0.9f,
                          {track(engine::AnimProperty::LocalScaleX, {{0, 1}, {0.45f, 0.88f}, {0.9f, 1}}),
                           track(engine::AnimProperty::LocalScaleY, {{0, 1}, {0.45f, 0.88f}, {0.9f, 1}})}));
    hand->game_object().set_active(false);
    book->Hint_Hand_Item = hand->game_object().ref();

    auto veil = ui_veil(world, "Black_Bg", panels);
    veil->game_object().set_active(false);
    book->Black_Bg = veil->game_object().ref();

    Popup hint_panel = ui_popup(world, "Hint_Panel_Menu", panels, "panel_bg", kCard);
    ui_text(world, "Hint_Panel_Text", hint_panel.card, "Cook the recipe from the book!", {{0, 0}, {700, 120}}, 40);
    book->Hint_Panel_Menu = hint_panel.root;

    Popup failed = ui_popup(world, "Level_Failed_Pop_Up", panels, "panel_bg", kCard);
    ui_text(world, "Level_Failed_Text", failed.card, "Oops! Let's try that again.", {{0, 60}, {700, 120}}, 44,
            color::tomato);
    book->Level_Failed_Pop_Up = failed.root;

    const std::array<std::pair<const char*, Ref<GameObject>*>, 3> verdicts{
        {{"Excellent", &book->Excellent}, {"Good", &book->Good}, {"Fair", &book->Fair}}};
    for (auto [word, slot] : verdicts) {
        auto label =
            ui_text(world, word, panels, std::string(word) + "!", {{0, 180}, {600, 110}}, 90, color::pasta, true);
        label->game_object().set_active(false);
        *slot = label->game_object().ref();
    }
}

}  // namespace

void build_book_selection(World& world) {
    camera(world);
    background(world, "book_bg");
    add_cue_objects(world);
    sound(world, "Voice_Pick_Recipe", "vo_pick_a_recipe", true);
    build_order_book(world);

    Ref<GameObject> controller = world.create("Book_Selection");
    auto scene_script = controller->add_component<Book_Selection_Scene>();
    auto home = controller->add_component<Home_Btn>();

    Ref<GameObject> ui = canvas(world);
    auto book_art = ui_image(world, "Book", ui, "book_open", kBook);
    book_art->preserve_aspect = false;
    Ref<GameObject> book_object = book_art->game_object().ref();
    auto book = book_object->add_component<PageCurlBook>();

    Ref<GameObject> left_area = ui_group(world, "Left_Page", book_object, {{-kPageX, 0}, kPage});
    Ref<GameObject> right_area = ui_group(world, "Right_Page", book_object, {{kPageX, 0}, kPage});
    book->page_area = right_area;

    for (int i = 0; i < static_cast<int>(kRecipes.size()); ++i) {
        const RecipePage& recipe = kRecipes[i];
        int number = i + 1;
        Ref<GameObject> page = ui_group(world, "Recipe_Page_" + std::to_string(number),
                                        i % 2 == 0 ? left_area : right_area, {{0, 0}, kPage});
        auto picture = ui_image(world, "Recipe_Picture_" + std::to_string(number), page, recipe.picture,
                                {kRecipePicture, kRecipeSize});
        ui_text(world, "Recipe_Title_" + std::to_string(number), page, recipe.title, {kRecipeTitle, {440, 70}}, 36,
                color::outline);
        auto cook = ui_button(world, "Recipe_Btn_" + std::to_string(number), page, "btn_cook", {kCookBtn, kCookSize},
                              call(scene_script, &Book_Selection_Scene::Book_Element_Function, number));
        ui_text(world, "Recipe_Btn_Label_" + std::to_string(number), cook->game_object().ref(), "Cook",
                {{28, 3}, {160, 70}}, 40, color::white, true);
        book->pages.push_back(page);
        book->page_pictures.push_back(recipe.picture);
        book->page_titles.push_back(recipe.title);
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
    auto leaf = [&](const char* name, const char* art, Vec2 pivot, const RecipePage& shown) {
        auto page = ui_image(world, name, book_object, art, {{0, 0}, kPage});
        page->preserve_aspect = false;
        set_pivot(page, pivot);
        Ref<GameObject> o = page->game_object().ref();
        std::string prefix(name);
        auto picture = ui_image(world, prefix + "_Picture", o, shown.picture, {kRecipePicture, kRecipeSize});
        picture->preserve_aspect = false;
        auto title = ui_text(world, prefix + "_Title", o, shown.title, {kRecipeTitle, {440, 70}}, 36, color::outline);
        auto cook = ui_image(world, prefix + "_Cook", o, "btn_cook", {kCookBtn, kCookSize});
        cook->preserve_aspect = false;
        ui_text(world, prefix + "_Cook_Label", cook->game_object().ref(), "Cook", {{28, 3}, {160, 70}}, 40,
                color::white, true);
        return Leaf{o, picture, title};
    };
    Leaf right_leaf = leaf("Right_Leaf", "book_page_right", {0, 0.5f}, kRecipes[1]);
    Leaf left_leaf = leaf("Left_Leaf", "book_page_left", {1, 0.5f}, kRecipes[0]);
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
        auto image = ui_image(world, h.name, h.area, h.art, {h.at, h.size}, true);
        image->preserve_aspect = false;
        if (std::string(h.art) == "white_pixel") image->color = {1, 1, 1, 0};
        auto handle = image->game_object().add_component<PageTurnHandle>();
        handle->book = book;
        handle->direction = h.direction;
        if (h.direction > 0 && std::string(h.art) != "white_pixel") book->next_corner = image->game_object().ref();
        if (h.direction < 0 && std::string(h.art) != "white_pixel") book->previous_corner = image->game_object().ref();
    }
    book->turn_sound = sound(world, "Page_Turn_Sound", "whoosh", false, false, book_object);

    // The preview of the chosen recipe waits out of sight until a lock pop-up shows it.
    auto preview = ui_image(world, "Demo_Sprite", ui, kRecipes[0].picture, kPreview);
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
