#include "game/kitchens/boiling/controller.h"

#include <string>

#include "engine/animation.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/interaction/kitchen_kit.h"
#include "game/interaction/kit_stove.h"
#include "game/kitchens/boiling/jug.h"

namespace game {

using engine::tween_local_move;
using engine::tween_local_move_x;
using engine::tween_local_rotate;
using engine::tween_scale;
using engine::wait;

engine::Slot<engine::Ref<Boiling_Pasta_Main>> Boiling_Pasta_Main::_inst;

namespace {

// The chosen shape's entry of a per-shape list. Shape 0 (no shape chosen, a scene opened on its
// own) shows nothing; a list shorter than the shape says so once.
void show_shape_entry(const std::vector<engine::Ref<engine::GameObject>>& list, int shape, const char* what) {
    if (shape == 0) return;
    if (shape < 1 || shape > static_cast<int>(list.size())) {
        engine::log_warning(std::string("boiling: no ") + what + " for pasta shape " + std::to_string(shape));
        return;
    }
    list[shape - 1]->set_active(true);
}

}  // namespace

void Boiling_Pasta_Main::start() {
    if (!_inst) _inst = ref<Boiling_Pasta_Main>();
    int shape = GameManager::Instance().G_Pasta_Shape;
    show_shape_entry(Main_Shape, shape, "picture");
    show_shape_entry(Shape_In_Plate, shape, "pasta on the plate");
}

const Steps<Boiling_Pasta_Main>& Boiling_Pasta_Main::steps() {
    using C = Boiling_Pasta_Main;
    // The strings are matched against names kept elsewhere: the jug's tilt row asks for
    // "Water_Fill", so renaming that entry here alone breaks the pour.
    static const Steps<C> list{
        {"Stove_Btn_F_New", &C::Stove_Btn_F_New},
        {"Stove_Btn_F", &C::Stove_Btn_F},
        {"Water_Fill", &C::Water_Fill},
        {"After_Oil_Function", &C::After_Oil_Function},
    };
    return list;
}

void Boiling_Pasta_Main::Boil_Water() {
    // Only the picture is swapped, so Water_In_Bowl keeps the scale Water_Fill gave it and the
    // animator that the spoon step switches on later.
    Water_In_Bowl->component<engine::SpriteRenderer>()->sprite =
        Change_Water_In_Bowl->component<engine::SpriteRenderer>()->sprite;
    Smoke_Particle->set_active(true);
    Water_Boiling_Particle->set_active(true);
    for (engine::GameObject* drop : Oil_Drops->transform().children())
        if (auto animator = drop->component<engine::Animator>()) animator->set_enabled(true);
}

engine::Sequence Boiling_Pasta_Main::Stove_Btn_F_New() {
    co_await wait(0.01);

    scenes::kit::light(*this);
    Hand_Water_Jug->set_active(true);
    scenes::kit::set_touch_area(Jug_coll, true);
    co_await wait(3.01);

    Smoke_Particle->set_active(true);
}

engine::Sequence Boiling_Pasta_Main::Stove_Btn_F() {
    co_await wait(0.01);

    scenes::kit::light(*this);
    co_await wait(2);

    Boil_Water();
    co_await wait(5.2);

    tween_local_move(Shape_Plate_Main, {0, 0, 0}, 0.5);
    co_await wait(0.5);

    Hand_Plate->set_active(true);
}

engine::Sequence Boiling_Pasta_Main::Water_Fill() {
    engine::destroy(Jug_coll->component<Till_Script_Boiling_Pasta_KX>());
    cue().Celebration_s();
    co_await wait(0.01);

    till_check = false;
    till_indication->set_active(false);
    Water_Particle->set_active(true);
    tween_local_rotate(Jug_coll, {0, 0, 80}, 0);
    co_await wait(1.01);

    Water_Full_In_Jug->set_active(false);
    Water_Half_In_Jug->set_active(true);
    if (auto animator = Water_Half_In_Jug->component<engine::Animator>()) {
        animator->set_enabled(true);
        animator->restart();
    }
    tween_scale(Water_In_Bowl, {1, 1, 0}, 2);
    water_s->play();
    co_await wait(2.01);

    water_s->stop();
    Water_Particle->set_active(false);
    tween_local_rotate(Jug_coll, {0, 0, 0}, 1);
    co_await wait(1.01);

    tween_local_move_x(Jug_coll, 10, 1);
    co_await wait(1.01);

    Hand_Salt->set_active(true);
    scenes::kit::set_touch_area(Salt_Bottle_Coll, true);
    Add_Salt_Vo->play();
}

// Repeats the end of Stove_Btn_F without Light_Fire, since on this path the fire is already
// burning. The plate has arrived after 2 + 3.2 + 0.5 = 5.7 seconds.
engine::Sequence Boiling_Pasta_Main::After_Oil_Function() {
    co_await wait(2);

    Boil_Water();
    co_await wait(3.2);

    tween_local_move(Shape_Plate_Main, {0, 0, 0}, 0.5);
    co_await wait(0.5);

    Hand_Plate->set_active(true);
}

const engine::Operations* Boiling_Pasta_Main::operations() const {
    // Static, so the returned pointer stays valid after the call and the table is built once.
    static const engine::Operations ops = operations_with_steps<Boiling_Pasta_Main>({});
    return &ops;
}

void Boiling_Pasta_Main::fields(engine::FieldList& f) const {
    f.add("Main_Shape", Main_Shape).add("Shape_In_Plate", Shape_In_Plate).add("Water_Particle", Water_Particle);
    f.add("Jug_coll", Jug_coll).add("Water_Full_In_Jug", Water_Full_In_Jug);
    f.add("Water_Half_In_Jug", Water_Half_In_Jug).add("Water_In_Bowl", Water_In_Bowl);
    f.add("Change_Water_In_Bowl", Change_Water_In_Bowl).add("Hand_Water_Jug", Hand_Water_Jug);
    f.add("Salt_Bottle_Coll", Salt_Bottle_Coll).add("Salt_Layer_In_Pan", Salt_Layer_In_Pan);
    f.add("Hand_Salt", Hand_Salt).add("Oil_Drops", Oil_Drops).add("Shape_Plate_Main", Shape_Plate_Main);
    f.add("Hand_Plate", Hand_Plate).add("Stove_Btn", Stove_Btn).add("Stove_Hand_Btn", Stove_Hand_Btn);
    f.add("Spoon_Main", Spoon_Main).add("Hand_Spoon", Hand_Spoon);
    f.add("Water_Boiling_Particle", Water_Boiling_Particle).add("Smoke_Particle", Smoke_Particle).add("Fire", Fire);
    f.add("till_indication", till_indication);
    f.add("water_s", water_s).add("Stove_s", Stove_s).add("fire_s", fire_s).add("Add_Salt_Vo", Add_Salt_Vo);
    f.add("Next_Btn", Next_Btn);
}

}  // namespace game
