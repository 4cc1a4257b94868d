// "Mini_Game_Place_Items": the shelf-stocking warm-up of free mode. Five shelf layouts of four
// groceries each; one is shown at random, the groceries wait in a shop basket and go onto their
// dashed outlines on the shelf board.
#include <array>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/core/layers.h"
#include "game/core/next_btn_mini_game.h"
#include "game/core/scene_names.h"
#include "game/core/scene_parts.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/interaction/drag_variants.h"
#include "game/interaction/hint_at_once.h"
#include "game/interaction/kitchen_kit.h"
#include "game/minigames/minigame_parts.h"
#include "game/minigames/shelf/controller.h"
#include "game/minigames/shelf/drag_shelf_mini_game.h"
#include "game/minigames/shelf/placed_item_coll.h"
#include "game/minigames/shelf/shelf_hint_path.h"
#include "game/core/scene_builders.h"

namespace game::scenes {

namespace {

// Layout, in world units.
constexpr float kBoardY = 0.35f;
// Groceries stand on the board's top edge: 1.02 above its pivot.
constexpr float kPlaceY = kBoardY + 1.02f;
constexpr std::array<float, 4> kPlaceX{-3.6f, -1.2f, 1.2f, 3.6f};
constexpr float kBasketY = -2.25f;
constexpr float kWaitY = -1.05f;
constexpr std::array<float, 4> kWaitX{-1.95f, -0.65f, 0.65f, 1.95f};
// Carried groceries lie nearer the camera than the places, so a press always finds the grocery.
constexpr float kItemZ = -1.0f;
constexpr Vec3 kGroceryBox{1.2f, 1.5f, 4.0f};
// The hint hand floats over everything.
constexpr float kHintZ = -3.0f;
// Groceries wait in front of the basket's back and behind its front; the outlines lie on the board.
constexpr int kBasketOrder = 20;
constexpr int kGroceryOrder = 10;
constexpr int kOutlineOrder = 5;

struct ShelfLayout {
    std::array<const char*, Placed_Item_Coll::kGroceriesPerShelf> groceries;  // left to right on the shelf
    // Where each waits in the basket, so the order is mixed.
    std::array<int, Placed_Item_Coll::kGroceriesPerShelf> basket_slot;
};

constexpr std::array<ShelfLayout, 5> kLayouts{{
    {{"cereal_box", "juice_carton", "jam_jar", "cheese_wedge"}, {2, 0, 3, 1}},
    {{"apple_basket", "bread_loaf", "ketchup_bottle", "honey_jar"}, {1, 3, 0, 2}},
    {{"tomato_can", "pasta_pack", "cookie_jar", "water_bottle"}, {3, 2, 1, 0}},
    {{"yogurt_cup", "carrot_bunch", "banana_bunch", "watermelon"}, {2, 3, 1, 0}},
    {{"olive_jar", "tea_box", "rice_bag", "egg_box"}, {1, 0, 3, 2}},
}};

Ref<GameObject> build_layout(World& world, int index, const ShelfLayout& layout, Ref<engine::AudioSource> thunk) {
    Ref<GameObject> root = world.create("Shelf_Layout_" + std::to_string(index + 1));
    std::vector<Ref<GameObject>> places;
    for (std::size_t i = 0; i < layout.groceries.size(); ++i) {
        std::string grocery = layout.groceries[i];

        Ref<GameObject> item = common::sprite(world, grocery, grocery, {kWaitX[layout.basket_slot[i]], kWaitY, kItemZ},
                                              kGroceryOrder, root);
        item->tag = "drag_item";
        kit::box(item, {.size = kGroceryBox});
        item->add_component<Drag_Shelf_Mini_Game>();

        Ref<GameObject> place = common::sprite(world, grocery + "_Place", grocery + "_outline",
                                               {kPlaceX[i], kPlaceY, 0}, kOutlineOrder, root);
        kit::box(place, {.size = kGroceryBox, .trigger = true});
        auto target = place->add_component<Placed_Item_Coll>();
        target->col_game_obj = item;
        target->Place_s = thunk;
        places.push_back(place);
    }

    // A hand showing which grocery goes to which outline; it hides while the child plays and
    // comes back a moment after each touch.
    Ref<GameObject> hint = common::group(world, "Hand_Shelf_" + std::to_string(index + 1), {0, 0, 0}, root);
    Ref<GameObject> hand =
        common::sprite(world, "Hand_Shelf_Pointer", "hint_hand", {0, 0, kHintZ}, layers::Hint_Hand, hint);
    hand->component<engine::SpriteRenderer>()->sorting_layer = layers::Over;
    hint->add_component<Hint_At_Once>()->hint_hand = hand;
    auto path = hint->add_component<Shelf_Hint_Path>();
    path->Places = places;
    path->Hand = hand;

    root->set_active(false);
    return root;
}

}  // namespace

void build_Mini_Game_Place_Items(World& world) {
    kit::Kitchen room =
        kit::kitchen(world, {.background = "shelf_bg", .background_name = "Shelf_Bg", .table_sprite = ""});
    world.create("Minigame_No_Banner")->add_component<Minigame_No_Banner>();
    common::sprite(world, "Shelf_Board", "shelf_board", {0, kBoardY, 10}, layers::Backdrop);
    common::sprite(world, "Shop_Basket", "shop_basket", {0, kBasketY, 10}, kBasketOrder);
    kit::prompt(world, {.name = "vo_put_the_groceries", .clip = "vo_put_the_groceries_on_the_shelf", .on_show = true});

    Ref<GameObject> next = kit::next_button(world, {.canvas = room.canvas, .on_click = {}});
    auto next_btn = next->add_component<Next_Btn_Mini_Game>();
    next_btn->Scene_Name = std::string(scene::Pasta_Making_Ingrediants);
    common::on_click(next, common::call(next_btn, &Next_Btn_Mini_Game::Next_Mini_game));

    Ref<GameObject> controller = world.create("Shelf_Mini_Game_Main");
    auto main = controller->add_component<Shelf_Mini_Game_Main>();
    Ref<engine::AudioSource> thunk = common::sound(world, {.name = "shelf_place_s", .clip = "shelf_place"});
    for (int i = 0; i < static_cast<int>(kLayouts.size()); ++i)
        main->Array_Active.push_back(build_layout(world, i, kLayouts[i], thunk));
    main->Next_Btn = next;
}

}  // namespace game::scenes
