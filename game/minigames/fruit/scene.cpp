// "Mini_Game_Fruit_Catch": fruit and bombs fall from the trees of an orchard, one every 1.5 s;
// the child slides the basket along the grass to catch the fruit and lets the bombs drop.
// Every fruit pays a coin and thirty win; a bomb in the basket or a fruit on the grass ends it.
#include <array>
#include <cmath>
#include <string>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/core/layers.h"
#include "game/core/scene_names.h"
#include "game/core/scene_parts.h"
#include "game/interaction/drag_variants.h"
#include "game/interaction/kitchen_kit.h"
#include "game/minigames/fruit/basket_parts.h"
#include "game/minigames/fruit/controller.h"
#include "game/minigames/minigame_parts.h"
#include "game/core/scene_builders.h"

namespace game::scenes {

namespace {

using namespace common;
using engine::AnimProperty;

// World layout: the drops appear in the trees, in view below the counters on every screen shape
// (from above the screen they would fall a second and a half unseen), the basket slides along
// the grass and the floor lies just below the 16:9 screen.
constexpr float kDropY = 2.1f;
constexpr float kDropMinX = -5.2f, kDropMaxX = 5.2f;
// Each fruit falls within this of the fruit before, so that the basket never has to cross the
// whole orchard in the time between two drops; the first falls where the hint hand glides to.
constexpr float kDropStep = 3.0f;
constexpr float kFirstDropX = 1.5f;
// A bomb falls at least this far from the fruit the basket is after (a basket's width):
// the basket under a fruit, or on its way between two, is always clear of it.
constexpr float kBombApart = 2.4f;
constexpr float kBasketY = -2.45f;
constexpr float kBasketMinX = -5.3f, kBasketMaxX = 5.3f;
constexpr engine::Vec3 kBasketBox{2.3f, 1.4f, 4};
constexpr engine::Vec2 kCatchBox{1.7f, 0.35f};
constexpr engine::Vec2 kCatchOffset{0, 0.35f};
constexpr float kFloorY = -4.0f;
constexpr engine::Vec2 kFloorBox{20, 0.4f};
constexpr engine::Vec2 kItemBox{0.8f, 0.8f};
// How strongly the drops fall (of the world's gravity): from the trees to the basket in about
// three seconds, time for a small child to see a fruit and bring the basket under it.
constexpr float kFall = 0.085f;
constexpr int kItemOrder = 15;
constexpr int kBasketOrder = 20;

// Screen layout, canvas units.
constexpr Place kCountPill{{-150, -58}, {230, 90}, {0.5f, 1}};
constexpr Place kCountIcon{{-70, 0}, {70, 70}};
constexpr Place kCountText{{30, 2}, {140, 80}};

struct Drop {
    const char* sprite;
    const char* tag;
    const char* clip;
};
// The fourteen drops: twelve fruits and two bombs.
constexpr std::array<Drop, 14> kDrops{{
    {"fruit_apple", "Fruits", "fruit_plop"},
    {"fruit_banana", "Fruits", "fruit_plop"},
    {"fruit_cherries", "Fruits", "fruit_plop"},
    {"fruit_grapes", "Fruits", "fruit_plop"},
    {"fruit_orange", "Fruits", "fruit_plop"},
    {"fruit_pear", "Fruits", "fruit_plop"},
    {"fruit_strawberry", "Fruits", "fruit_plop"},
    {"fruit_watermelon", "Fruits", "fruit_plop"},
    {"fruit_pineapple", "Fruits", "fruit_plop"},
    {"fruit_lemon", "Fruits", "fruit_plop"},
    {"fruit_peach", "Fruits", "fruit_plop"},
    {"fruit_plum", "Fruits", "fruit_plop"},
    {"bomb_round", "bomb", "bomb_boom"},
    {"bomb_spiky", "bomb", "bomb_boom"},
}};

engine::Prefab drop_template(const Drop& drop) {
    return [drop](World& world) {
        Ref<GameObject> item = world.create(drop.sprite);
        item->tag = drop.tag;
        auto sprite = item->add_component<engine::SpriteRenderer>();
        sprite->sprite = drop.sprite;
        sprite->order = kItemOrder;
        auto box = item->add_component<engine::BoxCollider2D>();
        box->size = kItemBox;
        box->is_trigger = true;
        item->add_component<engine::Rigidbody2D>()->gravity_scale = kFall;
        item->add_component<engine::AudioSource>()->clip = drop.clip;
        item->set_active(false);
        return item;
    };
}

Ref<engine::ParticleSystem> basket_burst(World& world, std::string name, std::string sprite, int count,
                                         Ref<GameObject> parent) {
    auto burst = common::burst(world, std::move(name), std::move(sprite), {0, 0.4f, -0.1f}, count, parent);
    return burst;
}

}  // namespace

void build_Mini_Game_Fruit_Catch(World& world) {
    minigame::Room room = minigame::room(world, {.background = "fruit_bg", .background_name = "Fruit_Bg"});
    kit::prompt(world, {.name = "vo_catch_the_fruit", .clip = "vo_catch_the_fruit", .on_show = true});

    Ref<GameObject> controller = world.create("Fruit_Mini_Game_Main");
    auto main = controller->add_component<Fruit_Mini_Game_Main>();
    main->Ohh_No_s = sound(world, "Ohh_No_s", "vo_oh_no");

    // --- the count ---
    Ref<GameObject> pill = ui_image(world, "Count_Pill", room.canvas, "coin_counter_pill", kCountPill)->game_object().ref();
    ui_image(world, "Count_Icon", pill, "fruit_apple", kCountIcon);
    auto count_text = ui_text(world, "Count_Text", pill, "0", kCountText, 52, color::outline);

    // --- the basket, its catch and the floor ---
    Ref<GameObject> basket = sprite(world, "Basket", "fruit_basket", {0, kBasketY, 0}, kBasketOrder);
    basket->tag = "drag_item";
    kit::box(basket, {.size = kBasketBox});
    auto drag = basket->add_component<Drag_Generaic_Fruit_Mini_Game>();
    drag->min_x = kBasketMinX;
    drag->max_x = kBasketMaxX;
    drag->min_y = kBasketY;
    drag->max_y = kBasketY;
    Ref<GameObject> catcher = group(world, "Basket_Collider", {0, 0, 0}, basket);
    auto catch_box = catcher->add_component<engine::BoxCollider2D>();
    catch_box->size = kCatchBox;
    catch_box->offset = kCatchOffset;
    catch_box->is_trigger = true;
    auto catching = catcher->add_component<Basket_Collider>();
    catching->Basket = basket;
    catching->Count_Text = count_text;
    catching->Hit_p = basket_burst(world, "Hit_p", "particle_star", 12, basket);
    catching->Blast_p = basket_burst(world, "Blast_p", "bomb_blast", 16, basket);
    for (int i = 1; i <= 7; ++i)
        catching->Particle_S.push_back(
            sound(world, "Catch_Sound_" + std::to_string(i), "fruit_catch_" + std::to_string(i)));

    Ref<GameObject> floor = group(world, "End_Collider", {0, kFloorY, 0});
    auto floor_box = floor->add_component<engine::BoxCollider2D>();
    floor_box->size = kFloorBox;
    floor_box->is_trigger = true;
    floor->add_component<End_Collider>()->Basket = basket;
    catching->End_Collider = floor;

    // --- the drops ---
    Ref<GameObject> generator = group(world, "Fruit_Generator_Mini_Game", {0, kDropY, 0});
    auto dropper = generator->add_component<Fruit_Generator_Mini_Game>();
    dropper->Min_val = kDropMinX;
    dropper->Max_val = kDropMaxX;
    dropper->Max_Step = kDropStep;
    dropper->Bomb_Apart = kBombApart;
    // A bomb is up until it has fallen past the basket.
    const float past_basket = kDropY - (kBasketY - kBasketBox.y);
    dropper->Bomb_Up = std::sqrt(2 * past_basket / (engine::Physics::gravity * kFall));
    for (const Drop& drop : kDrops) dropper->Fruits_Array.push_back(drop_template(drop));
    dropper->First_Drop = drop_template(kDrops[0]);
    dropper->First_Drop_X = kFirstDropX;

    // --- the end pop-ups ---
    Ref<GameObject> popups = room.coins.popups_layer;
    auto round_coins = [catching] { return catching ? catching->count : 0; };
    minigame::EndPopup won = minigame::end_popup(world, {.name = "Level_Cmp_Pop_Up",
                                                         .parent = popups,
                                                         .title = "A basket full of fruit!",
                                                         .voice = "vo_you_did_it",
                                                         .cheer = "celebration_2",
                                                         .stars = true,
                                                         .coins = round_coins,
                                                         .again_scene = std::string(scene::Mini_Game_Fruit_Catch)});
    main->Level_Cmp_Pop_Up = won.root;
    minigame::wire_wallet(room, won);
    main->Level_Fail_Pop_Up = minigame::end_popup(world, {.name = "Level_Fail_Pop_Up",
                                                          .parent = popups,
                                                          .title = "Oh no! Try again?",
                                                          .coins = round_coins,
                                                          .again_scene = std::string(scene::Mini_Game_Fruit_Catch)})
                                  .root;

    // --- the hint: a hand slides the basket to and fro until the child has moved it ---
    Ref<GameObject> hint = kit::hint(world, {.name = "Hand_Basket",
                                             .shown = true,
                                             .motion = kit::Motion::Glide,
                                             .at = {-kFirstDropX, kBasketY + 0.1f, -3},
                                             .to = {kFirstDropX, kBasketY + 0.1f, -3}});
    drag->Hand = hint;
    kit::point_at(hint, basket);
    // Once the basket has been moved, the child knows: the hand goes for the rest of the round.
    drag->ActionUpEvent.add([hint] {
        if (hint) hint->set_active(false);
    });
}

}  // namespace game::scenes
