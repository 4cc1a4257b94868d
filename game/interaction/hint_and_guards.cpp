/*
 * Times the idle hint hand, switches buttons on and off, and moves a pop-up's sprites between two
 * sorting layers. The hint reads the pointer each frame and keeps at most one pending wait, whose
 * handle is cleared whenever the wait ends or is stopped; a nonzero popup_value overrides the
 * pointer. The two button guards share Set_Button_On, one working from a list and the other from a
 * tag, and publish their methods by name through operations.
 */
#include "game/interaction/hint_and_guards.h"

#include "engine/input.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "engine/world.h"

namespace game {

// --- idle hint ---

engine::Slot<int> Wating_for_hint_script::popup_value{0};

void Wating_for_hint_script::start() { popup_value = 0; }

void Wating_for_hint_script::Stop_Waiting() {
    if (waitingCourtine) stop_sequence(waitingCourtine);
    waitingCourtine = {};
}

// The pop-up test comes first and returns, so a release made while a pop-up is open starts no
// wait. Nothing is pending at the start either: the first ten seconds begin with the first
// release.
void Wating_for_hint_script::update() {
    const engine::Input& input = world().input();
    if (popup_value != 0) {
        hint_hand->set_active(false);
        Stop_Waiting();
        return;
    }
    if (input.pointer_released_this_frame) {
        // The ten seconds count from the last time the child let go.
        Stop_Waiting();
        waitingCourtine = start_sequence(Check_screen_touch());
    } else if (input.pointer_pressed_this_frame) {
        hint_hand->set_active(false);
        Stop_Waiting();
    }
}

engine::Sequence Wating_for_hint_script::Check_screen_touch() {
    co_await engine::wait(10);
    hint_hand->set_active(true);
    // The sequence is about to finish, so its handle is dropped here; otherwise Stop_Waiting would
    // later try to stop a wait that is over.
    waitingCourtine = {};
}

// --- button guards ---

void Set_Button_On(engine::GameObject& button, bool on) {
    // Just the first component found is switched: an object with both a box collider and a Button
    // keeps its Button as it was. An object with none of the three is left alone.
    if (auto box = button.component<engine::BoxCollider>()) {
        box->set_enabled(on);
    } else if (auto box2d = button.component<engine::BoxCollider2D>()) {
        box2d->set_enabled(on);
    } else if (auto ui = button.component<engine::Button>()) {
        ui->set_enabled(on);
    }
}

// One entry at most is removed per call, from the end. Empty entries elsewhere stay in the list
// and are skipped by the loops.
void For_Deactive_BoxCollider_Btn::on_enable() {
    // A button that went with its part of the scene is dropped from the list.
    if (!Btn_list.empty() && !Btn_list.back()) Btn_list.pop_back();
    for (auto& button : Btn_list)
        if (button) Set_Button_On(*button, false);
}

void For_Deactive_BoxCollider_Btn::Btn_Box_Collider_Active() {
    for (auto& button : Btn_list)
        if (button) Set_Button_On(*button, true);
}

const engine::Operations* For_Deactive_BoxCollider_Btn::operations() const {
    using S = For_Deactive_BoxCollider_Btn;
    // Built on the first call and then shared by the instances of this class; being static, it
    // outlives the returned pointer's use.
    static const engine::Operations ops =
        engine::operations_of<S>({{"Btn_Box_Collider_Active", &S::Btn_Box_Collider_Active}});
    return &ops;
}

void Deactive_Btn_2::Deactive_Btn() {
    // The tag is looked up again on each call, so the set of buttons may differ between switching
    // off and switching on.
    for (auto& button : world().find_all_with_tag("btn")) Set_Button_On(*button, false);
}

void Deactive_Btn_2::Active_Btn() {
    for (auto& button : world().find_all_with_tag("btn")) Set_Button_On(*button, true);
}

void Deactive_Btn_2::Active_Boxcollider_Object() {
    if (auto blocker = world().find("BoxCollider_Btn_Active_Deactive")) {
        // The scale itself is the state, compared exactly with the values the tweens below end on.
        // Changing the 6 in one place means changing it in the other, or the blocker would never
        // be taken as in.
        float x = blocker->transform().local_scale().x;
        if (x == 0) {
            engine::tween_scale(blocker, {6, 6, 1}, 0);
            if (auto box = blocker->component<engine::BoxCollider>()) box->set_enabled(true);
        } else if (x == 6) {
            engine::tween_scale(blocker, {0, 0, 0}, 2);
            invoke(2, [this] { False_Box_Coll(); });
        }
        // Still on its way in or out: a second toggle would fight the first.
        return;
    }
    if (auto home = world().find("Home_Btn_Press"))
        if (auto box = home->component<engine::BoxCollider>()) box->set_enabled(!box->enabled());
}

void Deactive_Btn_2::False_Box_Coll() {
    if (auto blocker = world().find("BoxCollider_Btn_Active_Deactive"))
        if (auto box = blocker->component<engine::BoxCollider>()) box->set_enabled(true);
}

const engine::Operations* Deactive_Btn_2::operations() const {
    using S = Deactive_Btn_2;
    static const engine::Operations ops = engine::operations_of<S>({
        {"Deactive_Btn", &S::Deactive_Btn},
        {"Active_Btn", &S::Active_Btn},
        {"Active_Boxcollider_Object", &S::Active_Boxcollider_Object},
        {"False_Box_Coll", &S::False_Box_Coll},
    });
    return &ops;
}

// --- sorting layer ---

void Layer_Script::on_enable() {
    // Hidden parts count too: a star or a button the pop-up shows later must not open under the scene.
    Sprite_Obj = game_object().components_in_children<engine::SpriteRenderer>(true);
    // The list is gathered afresh each time and kept for on_disable, which puts back just these
    // sprites, on "Default" whatever layer they had before.
    for (auto& sprite : Sprite_Obj) sprite->sorting_layer = "Default_2";
}

void Layer_Script::on_disable() {
    for (auto& sprite : Sprite_Obj)
        if (sprite) sprite->sorting_layer = "Default";
}

}  // namespace game
