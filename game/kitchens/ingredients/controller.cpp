#include "game/kitchens/ingredients/controller.h"

#include "engine/scenes.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/game_manager.h"
#include "game/core/hidden_button_access.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/interaction/drag_variants.h"
#include "game/interaction/tilt_to_pour.h"
#include "game/kitchens/ingredients/bowl_helpers.h"

namespace game {

using bowl::hide;
using bowl::show;
using engine::tween_local_move;
using engine::tween_local_move_x;
using engine::tween_local_rotate;
using engine::tween_scale;
using engine::wait;

engine::Slot<engine::Ref<Donut_Making_2_Main_KX>> Donut_Making_2_Main_KX::_inst;

namespace {

void stop_tilting(const engine::Ref<engine::GameObject>& item) {
    destroy(item->component<Till_Script_Donut_Making_KX>());
}

}  // namespace

void Donut_Making_2_Main_KX::start() {
    if (!_inst) _inst = ref<Donut_Making_2_Main_KX>();
    Show_Achievements_Button();
    GameManager::Instance().G_Beater_Anim = 0;
}

bool Donut_Making_2_Main_KX::start_step(std::string_view sequence) {
    if (sequence == "Milk_Fill")
        start_sequence(Milk_Fill());
    else if (sequence == "Sugar_Fill")
        start_sequence(Sugar_Fill());
    else if (sequence == "Flour_Fill")
        start_sequence(Flour_Fill());
    else if (sequence == "Baking_Soda_Fill")
        start_sequence(Baking_Soda_Fill());
    else if (sequence == "Flour_Box_Fill")
        start_sequence(Flour_Box_Fill());
    else if (sequence == "Peanut_Bottle_Fill")
        start_sequence(Peanut_Bottle_Fill());
    else if (sequence == "Water_Fill")
        start_sequence(Water_Fill());
    else if (sequence == "Water_Fill_2")
        start_sequence(Water_Fill_2());
    else if (sequence == "Egg_Btn")
        start_sequence(Egg_Btn());
    else if (sequence == "Butter_Fill")
        start_sequence(Butter_Fill());
    else
        return false;
    return true;
}

void Donut_Making_2_Main_KX::Egg_Btn_F() { start_sequence(Egg_Btn()); }
void Donut_Making_2_Main_KX::Butter_Fill_F() { start_sequence(Butter_Fill()); }

engine::Sequence Donut_Making_2_Main_KX::Milk_Fill() {
    stop_tilting(Milk_Pack);
    co_await wait(0.01);

    cue().Celebration_s();
    till_check = false;
    hide(till_indication);
    Stop_All_Particle();
    show(Milk_Particle);
    tween_local_rotate(Milk_Pack, {0, 0, 90}, 0);
    co_await wait(1);

    tween_scale(Milk_in_Bowl, {1, 1, 1}, 2);
    Stop_All_Effect_Sounds();
    milk_s->play();
    co_await wait(2.01);

    milk_s->stop();
    hide(Milk_Particle);
    tween_local_rotate(Milk_Pack, {0, 0, 0}, 1);
    co_await wait(1.01);

    tween_local_move_x(Milk_Pack, 10, 0.1);
    tween_scale(Milk_Pack, {0, 0, 0}, 0.5);
    co_await wait(0.3);

    tween_local_move(Sugar_Main, {0, 0, 0}, 0.3);
    co_await wait(0.4);

    Stop_V_O();
    vo_add_sugar->play();
    show(Hand_Sugar);
    bowl::set_touch_area(*Sugar_Coll, true);
}

engine::Sequence Donut_Making_2_Main_KX::Sugar_Fill() {
    stop_tilting(Sugar_Coll);
    co_await wait(0.01);

    cue().Celebration_s();
    till_check = false;
    hide(till_indication);
    Stop_All_Particle();
    show(Sugar_Particle);
    tween_local_rotate(Sugar_Coll, {0, 0, 80}, 0);
    co_await wait(1.01);

    tween_scale(Sugar_Layer_in_Blenbder, {1, 1, 1}, 2);
    tween_scale(Sugar_in_Pot, {1, 0.5f, 1}, 2);
    Stop_All_Effect_Sounds();
    sugar_s->play();
    co_await wait(2);

    sugar_s->stop();
    hide(Sugar_Particle);
    tween_local_rotate(Sugar_Coll, {0, 0, 0}, 1);
    co_await wait(1);

    tween_local_move_x(Sugar_Coll, 10, 0.3);
    tween_scale(Sugar_Coll, {0, 0, 0}, 0.5);
    co_await wait(0.3);

    tween_local_move_x(Flour_Main, 0, 0.3);
    co_await wait(0.4);

    Stop_V_O();
    v_Add_flour->play();
    show(Hand_Flour);
    bowl::set_touch_area(*Flour_Box_Coll, true);
}

engine::Sequence Donut_Making_2_Main_KX::Flour_Fill() {
    stop_tilting(Flour_Spoon);
    co_await wait(0.01);

    cue().Celebration_s();
    till_check = false;
    hide(till_indication);
    Stop_All_Particle();
    show(Flour_Particle);
    tween_local_rotate(Flour_Spoon, {0, 0, 15}, 0);
    co_await wait(1.15);

    tween_scale(Flour_Layer_In_bowl, {1, 1, 1}, 3);
    tween_scale(Flour_In_Spoon, {0, 0, 0}, 3);
    Stop_All_Effect_Sounds();
    flour_s->play();
    co_await wait(3);

    flour_s->stop();
    hide(Flour_Particle);
    tween_local_rotate(Flour_Spoon, {0, 0, 0}, 1);
    co_await wait(1.01);

    tween_local_move_x(Flour_Main, 10, 0.3);
    tween_scale(Flour_Main, {0, 0, 0}, 0.5);
    co_await wait(0.3);

    tween_local_move(Baking_Soda_Main, {0, 0, 0}, 0.3);
    co_await wait(0.4);

    Stop_V_O();
    v_add_baking_soda->play();
}

engine::Sequence Donut_Making_2_Main_KX::Baking_Soda_Fill() {
    stop_tilting(Baking_Soda_Coll);
    co_await wait(0.01);

    cue().Celebration_s();
    till_check = false;
    hide(till_indication);
    Stop_All_Particle();
    show(Baking_Soda_Particle);
    tween_local_rotate(Baking_Soda_Coll, {0, 0, 80}, 0);
    co_await wait(1.01);

    tween_scale(Baking_Soda_In_Bowl, {1, 1, 1}, 2);
    tween_scale(Baking_Soda_In_Box, {1, 0.5f, 1}, 2);
    Stop_All_Effect_Sounds();
    baking_soda_s->play();
    co_await wait(3.01);

    baking_soda_s->stop();
    hide(Baking_Soda_Particle);
    tween_local_rotate(Baking_Soda_Coll, {0, 0, 0}, 1);
    co_await wait(1.01);

    tween_local_move_x(Baking_Soda_Coll, 100, 0.3);
    tween_scale(Baking_Soda_Coll, {0, 0, 0}, 0.5);
    co_await wait(0.3);

    tween_local_move_x(Flour_Box_Main, 0, 0);
    co_await wait(0.4);

    Stop_V_O();
    v_add_Grain_flour->play();
}

engine::Sequence Donut_Making_2_Main_KX::Flour_Box_Fill() {
    stop_tilting(Flour_Box_Coll);
    co_await wait(0.01);

    cue().Celebration_s();
    till_check = false;
    hide(till_indication);
    Stop_All_Particle();
    show(Flour_Box_Particle);
    tween_local_rotate(Flour_Box_Coll, {0, 0, 80}, 0);
    co_await wait(1.01);

    tween_scale(Flour_Box_In_Bowl, {1, 1, 1}, 1.5);
    Stop_All_Effect_Sounds();
    baking_soda_s->play();
    co_await wait(1.5);

    baking_soda_s->stop();
    hide(Flour_Box_Particle);
    tween_local_rotate(Flour_Box_Coll, {0, 0, 0}, 1);
    co_await wait(1.01);

    tween_local_move_x(Flour_Box_Coll, 10, 0.3);
    tween_scale(Flour_Box_Coll, {0, 0, 0}, 0.5);
    co_await wait(0.3);

    tween_local_move_x(Egg_Main_Plate, 0, 0);
    co_await wait(0.4);

    Stop_V_O();
    v_add_egg->play();
    show(Hand_Egg_1);
}

engine::Sequence Donut_Making_2_Main_KX::Peanut_Bottle_Fill() {
    stop_tilting(Peanut_Bottle_Coll);
    co_await wait(0.01);

    cue().Celebration_s();
    till_check = false;
    hide(till_indication);
    Stop_All_Particle();
    tween_local_rotate(Peanut_Bottle_Coll, {0, 0, 100}, 0);
    co_await wait(0.03);

    tween_local_move(Peanut_In_Bottle, {0.02f, 2.07f, 100}, 1);
    co_await wait(1);

    tween_local_move(Peanut_In_Bottle, {-2.14f, 2.05f, 100}, 1);
    co_await wait(1);

    hide(Peanut_In_Bottle);
    show(Peanut_In_Bowl);
    tween_scale(Peanut_In_Bowl, {1, 1, 1}, 0);
    Stop_All_Effect_Sounds();
    peanut_drop_s->play();
    co_await wait(1.01);

    peanut_drop_s->stop();
    tween_local_rotate(Peanut_Bottle_Coll, {0, 0, 0}, 1);
    co_await wait(1.01);

    tween_local_move_x(Peanut_Bottle_Coll, 10, 0.3);
    tween_scale(Peanut_Bottle_Coll, {0, 0, 0}, 0.5);
    co_await wait(0.4);

    tween_local_move_x(Butter_Board, 0, 0);
    co_await wait(0.4);

    Stop_V_O();
    v_add_butter->play();
}

engine::Sequence Donut_Making_2_Main_KX::Water_Fill() {
    stop_tilting(Jug_coll);
    co_await wait(0.01);

    till_check = false;
    hide(till_indication);
    show(Water_Particle);
    tween_local_rotate(Jug_coll, {0, 0, 80}, 0);
    co_await wait(1.01);

    hide(Water_Full_In_Jug);
    show(Water_Half_In_Jug);
    bowl::restart_animation(*Water_Half_In_Jug);
    tween_scale(Water_In_Bowl, {1, 1, 1}, 2);
    milk_s->play();
    co_await wait(2.01);

    milk_s->stop();
    hide(Water_Particle);
    tween_local_rotate(Jug_coll, {0, 0, 0}, 1);
    co_await wait(1.01);

    tween_local_move_x(Jug_coll, 10, 1);
    co_await wait(1.01);

    tween_local_move_x(Beater_Machine, -1, 0.5);
    co_await wait(0.5);

    show(First_Loading_Panel);
}

engine::Sequence Donut_Making_2_Main_KX::Water_Fill_2() {
    stop_tilting(Jug_coll_2);
    co_await wait(0.01);

    till_check = false;
    hide(till_indication);
    show(Water_Particle_2);
    tween_local_rotate(Jug_coll_2, {0, 0, 80}, 0);
    co_await wait(1.01);

    hide(Water_Full_In_Jug_2);
    show(Water_Half_In_Jug_2);
    bowl::restart_animation(*Water_Half_In_Jug_2);
    tween_scale(Water_In_Bowl_2, {1, 1, 1}, 2);
    milk_s->play();
    co_await wait(2.01);

    milk_s->stop();
    hide(Water_Particle_2);
    tween_local_rotate(Jug_coll_2, {0, 0, 0}, 1);
    co_await wait(1.01);

    tween_local_move_x(Jug_coll_2, 10, 1);
    co_await wait(1.01);

    tween_local_move_x(Beater_Machine, -1, 0.5);
    // The first pass took the beater's drag away; the second pass gets a fresh one, with the
    // default bounds whatever the scene gave the first.
    if (!Beater_Machine->component<Drag_Generic_Pasta_Making_Ingrediant>())
        Beater_Machine->add_component<Drag_Generic_Pasta_Making_Ingrediant>();
    GameManager::Instance().G_Beater_Anim = 1;
    co_await wait(0.5);

    show(Second_Loading_Panel);
}

engine::Sequence Donut_Making_2_Main_KX::Egg_Btn() {
    co_await wait(0.1);

    cue().Celebration_s();
    egg_break_s->play();
    hide(Egg_Anim_1);
    show(Egg_Anim_2);
    bowl::restart_animation(*Egg_Anim_2);
    hide(Hand_Egg_Btn);
    count += 1;
    co_await wait(1);

    if (count <= 2) {
        // A scene with fewer eggs than cracks skips the missing entries.
        if (count - 1 < static_cast<int>(Egg_in_bowl.size())) show(Egg_in_bowl[count - 1]);
        co_await wait(0.3);

        if (count < static_cast<int>(Egg_in_plate.size())) bowl::set_touch_area(*Egg_in_plate[count], true);
        co_return;
    }

    if (count == 3) {
        tween_local_move_x(Egg_Main_Plate, 10, 1);
        tween_local_move_x(Water_Main, 0, 1);
        tween_scale(Hand_Egg_Btn, {0, 0, 0}, 0);
        co_await wait(1.1);

        show(Hand_Water_Jug);
        v_add_water->play();
    }
}

engine::Sequence Donut_Making_2_Main_KX::Butter_Fill() {
    co_await wait(0.1);

    Stop_All_Particle();
    cue().Celebration_s();
    cue().Click_s();
    show(Butter_Anim);
    co_await wait(2.1);

    show(Butter_Active);
}

void Donut_Making_2_Main_KX::Stop_V_O() {
    for (auto& vo : All_vo)
        if (auto* source = vo.try_get()) source->stop();
}

void Donut_Making_2_Main_KX::Stop_All_Particle() {
    for (auto& particle : All_Particle)
        if (auto* object = particle.try_get()) object->set_active(false);
}

void Donut_Making_2_Main_KX::Stop_All_Effect_Sounds() {
    for (auto& sound : All_Effect_Sounds)
        if (auto* source = sound.try_get()) source->stop();
}

void Donut_Making_2_Main_KX::Next_Btn_F() {
    if (GameManager::Instance().G_Pasta_Shape == 6)
        world().scenes().load("4c_Pasta_making_Shape6");
    else
        world().scenes().load("3_Pasta_Dough_Rolling");
}

const engine::Operations* Donut_Making_2_Main_KX::operations() const {
    using C = Donut_Making_2_Main_KX;
    static const engine::Operations ops = engine::operations_of<C>({
        {"Egg_Btn", &C::Egg_Btn_F},
        {"Butter_Fill", &C::Butter_Fill_F},
        {"Stop_V_O", &C::Stop_V_O},
        {"Stop_All_Particle", &C::Stop_All_Particle},
        {"Stop_All_Effect_Sounds", &C::Stop_All_Effect_Sounds},
        {"Next_Btn_F", &C::Next_Btn_F},
    });
    return &ops;
}

}  // namespace game
