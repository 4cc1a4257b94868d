/*
 * Drives the order scene from the ringing telephone to the dish selection. start() locks the order
 * panel and the holder's touch; answering the call runs Telephone_Btn, which brings the pencil
 * over, plays the writing, unlocks both and loads the next scene. Its steps follow the tweens and
 * clips by fixed waits, not by completion signals, so a changed duration needs its wait changed
 * too.
 */
#include "game/kitchens/order/controller.h"

#include "engine/animation.h"
#include "engine/physics.h"
#include "engine/scenes.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/game_manager.h"
#include "game/core/hidden_button_access.h"
#include "game/core/scene_names.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/serving/donut_controller_comparison_kx.h"

namespace game {

using engine::next_frame;
using engine::wait;

engine::Slot<engine::Ref<Order_Generate_Main_KX>> Order_Generate_Main_KX::_inst;

namespace {

// Runs an object's animation from its start.
void run_animation(const engine::Ref<engine::GameObject>& object) {
    // An object without an Animator is skipped, so a picture with no clip does not stop the
    // writing.
    if (auto animator = object->component<engine::Animator>()) {
        animator->set_enabled(true);
        animator->restart();
    }
}

}  // namespace

void Order_Generate_Main_KX::start() {
    if (!_inst) _inst = ref<Order_Generate_Main_KX>();
    Show_Achievements_Button();
    if (auto button = world().find("Achievements Button")) engine::tween_scale(*button, {0.85f, 0.85f, 0.85f}, 0);
    // The order cannot be opened before it is taken.
    Donut_Controller->component<Donut_Controller_Comparison_KX>()->Touchable = false;
    set_touch_area(*Pop_All_Item_R, false);
    start_sequence(Start_Action());
}

engine::Sequence Order_Generate_Main_KX::Start_Action() {
    co_await wait(0.1);
    co_await next_frame();
}

void Order_Generate_Main_KX::Telephone_Btn_F() {
    // One call per order: a second tap while the pencil writes does nothing.
    if (answered_) return;
    // Set before the sequence starts, so a tap during its first wait is already refused.
    answered_ = true;
    start_sequence(Telephone_Btn());
}

engine::Sequence Order_Generate_Main_KX::Telephone_Btn() {
    co_await wait(0.01);

    engine::tween_local_move(Pencil_item, {2.04f, 2.53f, 0}, 1);
    engine::tween_local_rotate(Pencil_item, {0, 0, 0}, 1);
    engine::tween_scale(Board_item, {1, 1, 1}, 1);
    Telephone_s->stop();
    // Slightly longer than the one second tweens, so the pencil has arrived before it writes.
    co_await wait(1.05);

    if (auto animator = Telephone->component<engine::Animator>()) animator->set_enabled(false);
    if (auto box = Telephone->component<engine::BoxCollider>()) box->set_enabled(false);
    Sound_Layer->set_active(false);
    run_animation(Pen);
    co_await wait(0.5);

    // The pictures start together and each clip carries its own delay: the ninth begins at 8 x
    // 0.36 = 2.88 seconds and ends at 3.18, inside the 3.5 second wait.
    for (const auto& picture : Animation_Object) run_animation(picture);
    pen_s->play();
    co_await wait(3.5);

    pen_s->stop();
    co_await wait(0.5);

    Act_Pop_Up_Bg->set_active(true);
    set_touch_area(*Pop_All_Item_R, true);
    // The holder is kept across scene loads, so the touch unlocked here carries over to the next
    // scene.
    Donut_Controller->component<Donut_Controller_Comparison_KX>()->Touchable = true;
    cue().New_P_Heart();
    cue().Celebration_s();
    GameManager::Instance().set_mode(game::Mode::Order);
    world().scenes().load(scene::Pasta_Selection);
}

void Order_Generate_Main_KX::fields(engine::FieldList& f) const {
    f.add("Donut_Controller", Donut_Controller)
        .add("Pencil_item", Pencil_item)
        .add("Board_item", Board_item)
        .add("Pen", Pen)
        .add("Pop_All_Item_R", Pop_All_Item_R)
        .add("Act_Pop_Up_Bg", Act_Pop_Up_Bg)
        .add("Telephone", Telephone)
        .add("Sound_Layer", Sound_Layer)
        .add("Animation_Object", Animation_Object)
        .add("Telephone_s", Telephone_s)
        .add("pen_s", pen_s);
}

}  // namespace game
