/*
 * Carries a topping from cooking to the plate's return. The end of a progress clip reaches
 * Meat_Loading_Pop_Up, which hands it to the handler: twice for a meat, with a flip in between,
 * and once for corn. The cut kind in GameManager decides whether a meat's plate returns by timer
 * or after a cutting pop-up, whose own end event brings back plate and grid. The handler has to
 * have started before these events arrive, since they find it through `_inst`.
 */
#include "game/kitchens/toppings/pop_handler.h"

#include "engine/animation.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/interaction/world_tap_button.h"
#include "game/kitchens/toppings/controller.h"

namespace game {

using Object = engine::Ref<engine::GameObject>;

engine::Slot<engine::Ref<Pop_Handler_Topping_Scene>> Pop_Handler_Topping_Scene::_inst;

namespace {

// The meat lies over its pan and under the pop-up's buttons.
constexpr int kMeatOrder = 18;

// Both parts go on and off together, so a button that is off neither handles a tap nor leaves its
// collider over the card. A part the object lacks is skipped.
void set_touchable(const Object& button, bool on) {
    if (auto tap = button->component<World_Tap_Button>()) tap->set_enabled(on);
    if (auto box = button->component<engine::BoxCollider>()) box->set_enabled(on);
}

}  // namespace

using H = Pop_Handler_Topping_Scene;
// The entries follow the member order of Meat: bake, cutting, hand, btn, flip_anim, front_loading.
// All six have the same type, so the compiler would accept a swapped pair.
const H::Meat H::kBeef{&H::Beef_Bake_Pop_Up, &H::Beef_Cutting_Pop_up, &H::Beef_Hand,
                       &H::Beef_Btn,         &H::Beef_Flip_Anim,      &H::Beef_Front_Loading};
const H::Meat H::kSauce{&H::Sauce_Bake_Pop_Up, &H::Sauce_Cutting_Pop_up, &H::Sauce_Hand,
                        &H::Sauce_Btn,         &H::Sauce_Flip_Anim,      &H::Sauce_Front_Loading};

void Pop_Handler_Topping_Scene::start() {
    if (!_inst) _inst = ref<Pop_Handler_Topping_Scene>();
}

void Pop_Handler_Topping_Scene::Beef_Hand_Active_F() { Hand_Active(kBeef, true); }
void Pop_Handler_Topping_Scene::Sauce_Hand_Active_F() { Hand_Active(kSauce, false); }
void Pop_Handler_Topping_Scene::Beef_Flip_F() { Flip(kBeef); }
void Pop_Handler_Topping_Scene::Sauce_Flip_F() { Flip(kSauce); }

// A sausage to be sliced, step by step: the first side is done, count is 1, and the hint and
// button come on; Flip runs the progress again; the second side is done, count is 2, the card
// closes, the cutting pop-up opens and count returns to 0. Both meats share this count, so each
// has to begin from 0.
void Pop_Handler_Topping_Scene::Hand_Active(const Meat& meat, bool click) {
    count += 1;
    if (click) cue().Click_s();
    if (count == 1) {
        (this->*meat.hand)->set_active(true);
        set_touchable(this->*meat.btn, true);
    } else if (count == 2) {
        (this->*meat.bake)->set_active(false);
        (this->*meat.flip_anim)->component<engine::Animator>()->set_enabled(false);
        // Plate_Come switches on the cut kind, so it has to run before the kind is cleared below.
        Plate_Come();
        count = 0;
        GameManager& game = GameManager::Instance();
        if (game.G_Topping_Shape == 2) {
            (this->*meat.cutting)->set_active(true);
            game.G_Topping_Shape = 0;
        }
    }
}

void Pop_Handler_Topping_Scene::Flip(const Meat& meat) {
    cue().Click_s();
    (this->*meat.hand)->set_active(false);
    // Off until the next hint, so a second tap cannot start the progress over.
    set_touchable(this->*meat.btn, false);
    Object piece = this->*meat.flip_anim;
    piece->component<engine::SpriteRenderer>()->flip_y = true;
    if (auto* cooked = piece->transform().child(0)) cooked->set_active(true);
    Restart_Progress(this->*meat.front_loading);
}

// Corn has no second side: the first event opens the cutting pop-up whatever the cut was, as
// Change_Pictures has already put the cut kind back to 0.
void Pop_Handler_Topping_Scene::Corn_Hand_Active_F() {
    if (count == 0) {
        Corn_Bake_Pop_Up->set_active(false);
        Corn_Cutting_Pop_up->set_active(true);
        count = 0;
    } else {
        count += 1;
    }
}

void Pop_Handler_Topping_Scene::Reset_Meat(const Object& flip_anim, const Object& front_loading) {
    // The sizzle loop stretches the meat to as much as 1.04 by 0.97 and can be stopped mid-beat,
    // so the scale is put back to 1.
    engine::tween_scale(flip_anim, {1, 1, 1}, 0);
    auto sprite = flip_anim->component<engine::SpriteRenderer>();
    sprite->set_enabled(true);
    sprite->flip_y = false;
    sprite->order = kMeatOrder;
    if (auto* cooked = flip_anim->transform().child(0)) cooked->set_active(false);
    Restart_Progress(front_loading);
}

void Pop_Handler_Topping_Scene::Restart_Progress(const Object& front_loading) {
    auto animator = front_loading->component<engine::Animator>();
    animator->set_enabled(true);
    animator->restart();
}

void Pop_Handler_Topping_Scene::Plate_Come() {
    switch (GameManager::Instance().G_Topping_Shape) {
        case 1:
            // The plate slides from 0.5 s to 1.0 s, and the hand and the grid follow at 1.2 s,
            // when it is at rest.
            invoke(0.5, [this] { _plate_come(); });
            invoke(1.2, [this] { Plate_Hand_Active(); });
            break;
        // The sausage goes on to be sliced: the slicing card brings the plate and the grid back
        // when its cut is done, not sooner (a grid reopened by a timer lay over the card).
        case 2:
            break;
        default:
            break;
    }
}

void Pop_Handler_Topping_Scene::_plate_come() { engine::tween_local_move(Plate, {0, 0, 0}, 0.5); }

void Pop_Handler_Topping_Scene::Plate_Hand_Active() {
    Plate_Hand->set_active(true);
    Topping_Main_Scene::_inst.get().Main_Grid->set_active(true);
}

void Pop_Handler_Topping_Scene::fields(engine::FieldList& f) const {
    f.add("Plate", Plate)
        .add("Plate_Hand", Plate_Hand)
        .add("Beef_Bake_Pop_Up", Beef_Bake_Pop_Up)
        .add("Beef_Cutting_Pop_up", Beef_Cutting_Pop_up)
        .add("Sauce_Bake_Pop_Up", Sauce_Bake_Pop_Up)
        .add("Sauce_Cutting_Pop_up", Sauce_Cutting_Pop_up)
        .add("Corn_Bake_Pop_Up", Corn_Bake_Pop_Up)
        .add("Corn_Cutting_Pop_up", Corn_Cutting_Pop_up)
        .add("Beef_Hand", Beef_Hand)
        .add("Beef_Btn", Beef_Btn)
        .add("Beef_Flip_Anim", Beef_Flip_Anim)
        .add("Beef_Front_Loading", Beef_Front_Loading)
        .add("Sauce_Hand", Sauce_Hand)
        .add("Sauce_Btn", Sauce_Btn)
        .add("Sauce_Flip_Anim", Sauce_Flip_Anim)
        .add("Sauce_Front_Loading", Sauce_Front_Loading)
        .add("Corn_Front_Loading", Corn_Front_Loading);
}

const engine::Operations* Pop_Handler_Topping_Scene::operations() const {
    static const engine::Operations ops = engine::operations_of<H>({
        {"Beef_Hand_Active_F", &H::Beef_Hand_Active_F},
        {"Sauce_Hand_Active_F", &H::Sauce_Hand_Active_F},
        {"Corn_Hand_Active_F", &H::Corn_Hand_Active_F},
        {"Beef_Flip_F", &H::Beef_Flip_F},
        {"Sauce_Flip_F", &H::Sauce_Flip_F},
    });
    return &ops;
}

// The clip's event lands on the progress bar, which carries this component, so these methods only
// pass it on.
void Meat_Loading_Pop_Up::Meat_Loading_Cmp() { Pop_Handler_Topping_Scene::_inst.get().Beef_Hand_Active_F(); }
void Meat_Loading_Pop_Up::Sauce_Loading_Cmp() { Pop_Handler_Topping_Scene::_inst.get().Sauce_Hand_Active_F(); }
void Meat_Loading_Pop_Up::Corn_Loading_Cmp() { Pop_Handler_Topping_Scene::_inst.get().Corn_Hand_Active_F(); }

const engine::Operations* Meat_Loading_Pop_Up::operations() const {
    static const engine::Operations ops = engine::operations_of<Meat_Loading_Pop_Up>({
        {"Meat_Loading_Cmp", &Meat_Loading_Pop_Up::Meat_Loading_Cmp},
        {"Sauce_Loading_Cmp", &Meat_Loading_Pop_Up::Sauce_Loading_Cmp},
        {"Corn_Loading_Cmp", &Meat_Loading_Pop_Up::Corn_Loading_Cmp},
    });
    return &ops;
}

void Cutting_Pop_Cmp_Anim::On_Cmp_Cutting_Anim_F() {
    // The cutting clip sends its event at 4 s. The pop-up goes and the grid returns at 4.5 s,
    // while the plate is still sliding until 4.7 s.
    engine::tween_local_move(Plate, {0, 0, 0}, 0.7);
    invoke(0.5, [this] { Hand_Active(); });
}

void Cutting_Pop_Cmp_Anim::Hand_Active() {
    Hand_Plate->set_active(true);
    Deactive_Pop_Up->set_active(false);
    Topping_Main_Scene::_inst.get().Main_Grid->set_active(true);
}

void Cutting_Pop_Cmp_Anim::fields(engine::FieldList& f) const {
    f.add("Deactive_Pop_Up", Deactive_Pop_Up).add("Hand_Plate", Hand_Plate).add("Plate", Plate);
}

const engine::Operations* Cutting_Pop_Cmp_Anim::operations() const {
    static const engine::Operations ops = engine::operations_of<Cutting_Pop_Cmp_Anim>({
        {"On_Cmp_Cutting_Anim_F", &Cutting_Pop_Cmp_Anim::On_Cmp_Cutting_Anim_F},
    });
    return &ops;
}

}  // namespace game

namespace game {

void Pop_Up_Anim_From_Start::on_enable() {
    // The pop-up is hidden and shown again, not rebuilt. The restart brings the whole back and
    // hides the pieces, which the last run left the other way round.
    if (auto animator = component<engine::Animator>()) animator->restart();
}

// Called at 0.5, 1.5 and 2.5 s of the cutting clip, when the knife is at its lowest. chop_s has to
// be set before the first of them.
void Pop_Up_Anim_From_Start::Chop_s() { chop_s->play_one_shot(chop_s->clip); }

void Pop_Up_Anim_From_Start::fields(engine::FieldList& f) const { f.add("chop_s", chop_s); }

const engine::Operations* Pop_Up_Anim_From_Start::operations() const {
    static const engine::Operations ops = engine::operations_of<Pop_Up_Anim_From_Start>({
        {"Chop_s", &Pop_Up_Anim_From_Start::Chop_s},
    });
    return &ops;
}

}  // namespace game
