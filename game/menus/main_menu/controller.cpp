/*
 * Starts the main menu and answers its buttons. start() settles the sound buttons, drops the title
 * and launches the timed cooking sequence, which plays on while the buttons stay usable. The
 * handlers work on objects the scene builder puts in the public refs, so those must be set before
 * start() runs. The mute state is not kept here: it is read back from the world's volume.
 */
#include "game/menus/main_menu/controller.h"

#include "engine/animation.h"
#include "engine/services.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/ad_calls.h"
#include "game/core/hidden_button_access.h"
#include "game/core/menu_cleanup.h"
#include "game/core/settings.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/core/parental_gate.h"
#include "game/parents/parents_screen.h"

namespace game {

namespace {

void enable_animator(const engine::Ref<engine::GameObject>& object) {
    object->component<engine::Animator>()->set_enabled(true);
}

}  // namespace

void Main::start() {
    Destroy_Kept_Objects_Main_Menu();
    Show_Achievements_Button();

    // The handlers are named after the button pressed, not the result. A volume left at 0 by an
    // earlier mute goes through Sound_On_Btn, which keeps it at 0 and shows the Sound_off button.
    if (world().volume() != 1)
        Sound_On_Btn();
    else
        Sound_Off_Btn();

    cue().New_P_shine_static();
    cue().New_P_shine_2_down();

    // The target is local to the title's holder at (0.146, 2.8), so the banner settles at about x
    // 0, y 2.49 in the world.
    engine::tween_local_move(*Tittle, {-0.14599f, -0.31408f, 0}, 2.5).ease(engine::Ease::OutBounce);
    request_app_open_ad();
    start_sequence(Idle_Animation());
}

// Each tween lasts as long as the wait after it, so a piece arrives just as its clip starts;
// change both together. Counted from the start: plate at 0.1 s, pasta 1.1, salt slides at 2.1 and
// shakes at 3.1, spoon drops at 4.6 and stirs at 6.1, steam at 6.6.
engine::Sequence Main::Idle_Animation() {
    co_await engine::wait(0.1);
    Plate_Anim->set_active(true);
    co_await engine::wait(1);
    Pasta_Shape->set_active(true);
    co_await engine::wait(1);
    engine::tween_local_move_x(*Salt_Main, -1.65f, 1).ease(engine::Ease::OutBounce);
    co_await engine::wait(1);
    enable_animator(Salt_Anim);
    co_await engine::wait(1.5);
    engine::tween_local_move_y(*Spoon_Main_Item, 0.82f, 1.5).ease(engine::Ease::OutBounce);
    co_await engine::wait(1.5);
    // The tween moves the outer spoon object while the clip sways this inner one, so the two never
    // write the same transform.
    enable_animator(Spoon_Anim_Item);
    co_await engine::wait(0.5);
    Pasta_Shape_Anim->set_active(true);
    co_await engine::wait(10.5);
}

void Main::Play_Btn() { Loading_Panel->set_active(true); }

void Main::Sound_On_Btn() {
    world().set_volume(0);
    // Both buttons sit on the same spot, so one must be hidden whenever the other is shown.
    set_active(Sound_off, true);
    set_active(Sound_on, false);
}

void Main::Sound_Off_Btn() {
    world().set_volume(parent_sound_volume());
    set_active(Sound_on, true);
    set_active(Sound_off, false);
}

// Every way out of the game waits for a grown-up's answer first.
void Main::Rate_Us_Btn() { open_link_for_parent("rates_us", settings().rates_us); }

void Main::More_Btn() { open_link_for_parent("moreGames", settings().moreGames); }

void Main::Privacy_Btn() { open_link_for_parent("privacypolicy", settings().privacypolicy); }

void Main::Menu_Btn() { Other_Btn->set_active(!Other_Btn->active_self()); }

const engine::Operations* Main::operations() const {
    // Built on the first call and shared by every instance, so the returned pointer stays valid.
    static const engine::Operations ops = engine::operations_of<Main>({
        {"Play_Btn", &Main::Play_Btn},
        {"Sound_On_Btn", &Main::Sound_On_Btn},
        {"Sound_Off_Btn", &Main::Sound_Off_Btn},
        {"Rate_Us_Btn", &Main::Rate_Us_Btn},
        {"More_Btn", &Main::More_Btn},
        {"Privacy_Btn", &Main::Privacy_Btn},
        {"Menu_Btn", &Main::Menu_Btn},
    });
    return &ops;
}

void Main::fields(engine::FieldList& f) const {
    f.add("Plate_Anim", Plate_Anim)
        .add("Pasta_Shape", Pasta_Shape)
        .add("Salt_Main", Salt_Main)
        .add("Salt_Anim", Salt_Anim)
        .add("Spoon_Main_Item", Spoon_Main_Item)
        .add("Spoon_Anim_Item", Spoon_Anim_Item)
        .add("Pasta_Shape_Anim", Pasta_Shape_Anim)
        .add("Tittle", Tittle)
        .add("Sound_on", Sound_on)
        .add("Sound_off", Sound_off)
        .add("Other_Btn", Other_Btn)
        .add("Loading_Panel", Loading_Panel);
}

}  // namespace game
