/*
 * Turns a press in the topping grids into one topping made ready: its bowl on show, its piece
 * loaded into the drag, its pop-up dressed and opened. A category press opens a grid, and a press
 * there looks up a row in a constant table. The cut kind travels through the shared GameManager:
 * vegetables use it up while their pictures are set, but a meat leaves it for
 * Pop_Handler_Topping_Scene to read when the cooking ends.
 */
#include "game/kitchens/toppings/grids.h"

#include <cstddef>

#include "engine/render.h"
#include "engine/tween.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/kitchens/toppings/controller.h"
#include "game/kitchens/toppings/pop_handler.h"
#include "game/kitchens/toppings/topping_drag.h"

namespace game {

namespace {

using Object = engine::Ref<engine::GameObject>;

// Where the plate waits while a preparation pop-up has the left of the table: to the right, in
// view, so the dish never leaves the screen.
constexpr float kPlateAside = 2;

// Button numbers start at 1. The lower test matters for 0, which would pass the size test and lead
// to index -1.
bool in_list(const std::vector<Object>& list, int btn) {
    return btn >= 1 && static_cast<std::size_t>(btn) <= list.size();
}

// The entries all go off before one goes on, so a number outside the list leaves none showing.
void show_only(const std::vector<Object>& list, int btn) {
    for (const Object& entry : list) entry->set_active(false);
    if (in_list(list, btn)) list[btn - 1]->set_active(true);
}

void copy_picture(const Object& to, const Object& from) {
    to->component<engine::SpriteRenderer>()->sprite = from->component<engine::SpriteRenderer>()->sprite;
}

// One button of the topping grids: the cut kind it sets, what it prepares, the pop-up it opens
// and the category it records.
struct Choice {
    // 0, 1 or 2: which of three sources Change_Pictures takes, or, for a meat, whether it stays
    // whole (1) or is cut after cooking (2).
    int cut;
    Shape_Select_Small_Grid_Topping::Preparation preparation;
    // Index into Pop_Up, counted from 0 unlike the buttons. preparations.cpp fills that list row
    // by row, a cooking card before its cutting card, so the carrot, after three such pairs, is 6.
    // A new order there has to be matched here.
    int pop_up;
    int category;
};

using P = Shape_Select_Small_Grid_Topping::Preparation;
// Buttons 1 to 18. The red onion (13) and the whole tomato (16) are the pictures of cut kind 0,
// set by their buttons: a whole meat leaves kind 1 behind, which would show a white onion or a
// half tomato in the pop-up while the red onion or the whole tomato went on the dish.
constexpr Choice kChoices[] = {
    {1, P::Meat, 0, 1},           {2, P::Meat, 0, 1},           {1, P::Second_Meat, 2, 1},
    {2, P::Second_Meat, 2, 1},    {1, P::Corn, 4, 3},           {2, P::Corn, 4, 3},
    {1, P::Carrot, 6, 2},         {2, P::Carrot, 6, 2},         {1, P::Green_Capsicum, 7, 4},
    {2, P::Green_Capsicum, 7, 4}, {1, P::Red_Capsicum, 7, 4},   {2, P::Red_Capsicum, 7, 4},
    {0, P::Onion, 8, 5},         {1, P::Onion, 8, 5},          {2, P::Onion, 8, 5},
    {0, P::Tomato, 9, 6},        {1, P::Tomato, 9, 6},         {2, P::Tomato, 9, 6},
};

}  // namespace

void Topping_Scene_Main_Grid_Script::Grid_Btn(int btn) {
    cue().Click_s();
    show_only(Active_Grid, btn);
    // The plate stays where it is: the grid opens beside it.
    Topping_Main_Scene::_inst.get().Plate_Hand->set_active(false);
}

void Topping_Scene_Main_Grid_Script::fields(engine::FieldList& f) const { f.add("Active_Grid", Active_Grid); }

void Shape_Select_Small_Grid_Topping::start() { GameManager::Instance().G_Select_Order_Ingrediants = 0; }

// Button 14, for example, has the row {1, Onion, 8, 5}: cut kind 1 gives the pop-up's pieces the
// picture of onion_white, Pop_Up[8] opens, and category 5 is recorded.
void Shape_Select_Small_Grid_Topping::Active_Array(int btn) {
    cue().Click_s();
    show_only(Topping_Shape_in_Plate, btn);
    if (in_list(Select_Shape_Ass, btn)) Topping_Drag_Pasta::_inst.get().Select_Prefab = Select_Shape_Ass[btn - 1];

    Topping_Main_Scene& scene = Topping_Main_Scene::_inst.get();
    scene.Dell_Btn->set_active(false);
    // Duration 0 puts the plate aside at once. Pop_Handler_Topping_Scene or Cutting_Pop_Cmp_Anim
    // slides it back to local zero when the topping is ready.
    engine::tween_local_move_x(Topping_Plate, kPlateAside, 0);
    Plate_Hand->set_active(false);
    scene.Main_Grid->set_active(false);

    if (btn < 1 || btn > static_cast<int>(std::size(kChoices))) return;
    const Choice& choice = kChoices[btn - 1];
    GameManager& game = GameManager::Instance();
    // Has to come before Prepare, which picks the pictures by this value and, for a vegetable,
    // sets it back to 0.
    game.G_Topping_Shape = choice.cut;
    Prepare(choice.preparation);
    if (static_cast<std::size_t>(choice.pop_up) < Pop_Up.size()) Pop_Up[choice.pop_up]->set_active(true);
    game.G_Select_Order_Ingrediants = choice.category;
}

void Shape_Select_Small_Grid_Topping::Prepare(Preparation preparation) {
    Pop_Handler_Topping_Scene& pops = Pop_Handler_Topping_Scene::_inst.get();
    switch (preparation) {
        case Preparation::Meat:
            // The cut kind is left alone here, because Pop_Handler_Topping_Scene reads it once the
            // second side is cooked.
            pops.Reset_Meat(pops.Beef_Flip_Anim, pops.Beef_Front_Loading);
            break;
        case Preparation::Second_Meat:
            pops.Reset_Meat(pops.Sauce_Flip_Anim, pops.Sauce_Front_Loading);
            break;
        case Preparation::Corn:
            // Corn is cooked before it is cut, unlike the other vegetables, so its progress has to
            // start over as well.
            pops.Restart_Progress(pops.Corn_Front_Loading);
            Change_Pictures(corn_sprite_in_Anim_Object, {}, corn_round, corn_beans);
            break;
        case Preparation::Carrot:
            Change_Pictures(Carrot_sprite_in_Anim_Object, {}, Carrot_round, Carrot_slice);
            break;
        case Preparation::Green_Capsicum:
            Change_Pictures(Capsicum_sprite_in_Anim_Object, {}, Green_Capsicum_round, Green_Capsicum_Slice);
            // Green and red share one pop-up, so the whole capsicum would keep the colour of the
            // last choice if it were not set each time.
            Capsicum_Colour(Capsicum_3_Change_Shape_Green_Sprite);
            break;
        case Preparation::Red_Capsicum:
            Capsicum_Colour(Capsicum_3_Change_Shape_Red_Sprite);
            Change_Pictures(Capsicum_sprite_in_Anim_Object, {}, Red_Capsicum_round, Red_Capsicum_Slice);
            Capsicum_Colour(Capsicum_3_Change_Shape_Red_Sprite);
            break;
        case Preparation::Onion:
            Change_Pictures(Onion_sprite_in_Anim_Object, onion_red, onion_white, onion_long);
            break;
        case Preparation::Tomato:
            Change_Pictures(Tomato_sprite_in_Anim_Object, Tomato_full, Tomato_half, Tomato_slice);
            break;
    }
}

void Shape_Select_Small_Grid_Topping::Change_Pictures(const Objects& pieces, const Object& cut_0, const Object& cut_1,
                                                      const Object& cut_2) {
    GameManager& game = GameManager::Instance();
    // Kinds other than 1 and 2 fall to cut_0. Corn, carrot and capsicum pass an empty cut_0, and
    // the check below then leaves their pictures as they were.
    const Object* source = game.G_Topping_Shape == 1 ? &cut_1 : game.G_Topping_Shape == 2 ? &cut_2 : &cut_0;
    if (*source)
        for (const Object& piece : pieces) copy_picture(piece, *source);
    // Cleared even when no picture was copied, so this vegetable's cut is not carried into a later
    // step.
    game.G_Topping_Shape = 0;
}

void Shape_Select_Small_Grid_Topping::Capsicum_Colour(const Objects& colour) {
    // Pairs the entries by index and stops at the shorter list, so surplus entries keep their
    // picture.
    for (std::size_t i = 0; i < Capsicum_3_Shape_Sprite.size() && i < colour.size(); ++i)
        copy_picture(Capsicum_3_Shape_Sprite[i], colour[i]);
}

void Shape_Select_Small_Grid_Topping::fields(engine::FieldList& f) const {
    f.add("Topping_Plate", Topping_Plate)
        .add("Plate_Hand", Plate_Hand)
        .add("Topping_Shape_in_Plate", Topping_Shape_in_Plate)
        .add("Select_Shape_Ass", Select_Shape_Ass)
        .add("Pop_Up", Pop_Up)
        .add("corn_sprite_in_Anim_Object", corn_sprite_in_Anim_Object)
        .add("Carrot_sprite_in_Anim_Object", Carrot_sprite_in_Anim_Object)
        .add("Capsicum_sprite_in_Anim_Object", Capsicum_sprite_in_Anim_Object)
        .add("Onion_sprite_in_Anim_Object", Onion_sprite_in_Anim_Object)
        .add("Tomato_sprite_in_Anim_Object", Tomato_sprite_in_Anim_Object)
        .add("corn_round", corn_round)
        .add("corn_beans", corn_beans)
        .add("Carrot_round", Carrot_round)
        .add("Carrot_slice", Carrot_slice)
        .add("Green_Capsicum_round", Green_Capsicum_round)
        .add("Green_Capsicum_Slice", Green_Capsicum_Slice)
        .add("Red_Capsicum_round", Red_Capsicum_round)
        .add("Red_Capsicum_Slice", Red_Capsicum_Slice)
        .add("onion_red", onion_red)
        .add("onion_white", onion_white)
        .add("onion_long", onion_long)
        .add("Tomato_full", Tomato_full)
        .add("Tomato_half", Tomato_half)
        .add("Tomato_slice", Tomato_slice)
        .add("Capsicum_3_Shape_Sprite", Capsicum_3_Shape_Sprite)
        .add("Capsicum_3_Change_Shape_Green_Sprite", Capsicum_3_Change_Shape_Green_Sprite)
        .add("Capsicum_3_Change_Shape_Red_Sprite", Capsicum_3_Change_Shape_Red_Sprite);
}

}  // namespace game
