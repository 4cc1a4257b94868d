/*
 * Runs the sauce scene as timed sequences that hand over to one another. Lighting the stove leads
 * either to the oil bottle or, by the other stove step, straight to the onion plate. Both bottles
 * share one pour, told apart by a row of member pointers: oil goes on to bubbles and the plate,
 * soy sauce to the spoon. Tweens are started without being awaited, so the waits after them must
 * cover their lengths.
 */
#include "game/kitchens/sauce/controller.h"

#include "engine/animation.h"
#include "engine/physics.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/interaction/kitchen_kit.h"
#include "game/interaction/kit_stove.h"
#include "game/kitchens/sauce/bottles.h"

namespace game {

using engine::tween_local_move;
using engine::tween_local_move_x;
using engine::tween_local_rotate;
using engine::tween_scale;
using engine::wait;

engine::Slot<engine::Ref<Sacuce_Making_Main>> Sacuce_Making_Main::_inst;

// The first controller to start takes the slot; a later one leaves it alone while it is filled.
void Sacuce_Making_Main::start() {
    if (!_inst) _inst = ref<Sacuce_Making_Main>();
}

// One bottle over the pan: the bottle, its stream, what it leaves in the pan, and what its pour
// brings next.
struct Sacuce_Making_Main::Bottle_Row {
    using C = Sacuce_Making_Main;
    // Pointers to members, not objects: the constant rows exist without a scene and are resolved
    // against the running controller at pour time.
    Object C::*bottle;
    Object C::*stream;
    Object C::*in_pan;
    // Null sends the pour on to Spoon_In.
    Step<C> then;
};

namespace {

using K = Sacuce_Making_Main;

// The bottles turn further than the boiling scene's jug: their mouths are narrow.
constexpr float kPourAngle = 100;
// Where a poured bottle goes: off the right edge.
constexpr float kAwayX = 10;

}  // namespace

const Steps<Sacuce_Making_Main>& Sacuce_Making_Main::steps() {
    static const Steps<K> list{
        {"Stove_Btn_F_New", &K::Stove_Btn_F_New}, {"Stove_Btn_F", &K::Stove_Btn_F},
        {"Oil_Fill_F", &K::Oil_Fill_F},           {"Soya_Souce_Fill", &K::Soya_Souce_Fill},
        {"After_Oil_Add_F", &K::After_Oil_Add_F},
    };
    return list;
}

const engine::Operations* Sacuce_Making_Main::operations() const {
    static const engine::Operations ops = operations_with_steps<K>({});
    return &ops;
}

void Sacuce_Making_Main::fields(engine::FieldList& f) const {
    f.add("till_indication", till_indication).add("Smoke_Particle", Smoke_Particle);
    f.add("Oil_Particle_Bubble", Oil_Particle_Bubble).add("oil_coll", oil_coll).add("Oil_Particle", Oil_Particle);
    f.add("Oil_in_Pan", Oil_in_Pan).add("Oil_Hand", Oil_Hand).add("Onion_Plate", Onion_Plate);
    f.add("Hand_Plate", Hand_Plate).add("Stove_Btn", Stove_Btn).add("Stove_Hand_Btn", Stove_Hand_Btn);
    f.add("Fire", Fire).add("Salt_Layer_In_Pan", Salt_Layer_In_Pan).add("Soya_coll", Soya_coll);
    f.add("Soya_Particle", Soya_Particle).add("Soya_in_Pan", Soya_in_Pan).add("Spoon_Main", Spoon_Main);
    f.add("Hand_Spoon", Hand_Spoon).add("Add_Oil_Vo", Add_Oil_Vo).add("oil_s", oil_s);
    f.add("Stove_s", Stove_s).add("fire_s", fire_s);
}

engine::Sequence Sacuce_Making_Main::Stove_Btn_F_New() {
    co_await wait(0.01);

    scenes::kit::light(*this);
    co_await wait(2);

    Smoke_Particle->set_active(true);
    Oil_Hand->set_active(true);
    // The bottle's touch area comes on together with its hint, about two seconds after the flame.
    scenes::kit::set_touch_area(oil_coll, true);
    Add_Oil_Vo->play();
}

// Lights the stove without asking for oil: bubbles at about 2 seconds, and the plate starts in at
// about 4.
engine::Sequence Sacuce_Making_Main::Stove_Btn_F() {
    co_await wait(0.01);

    scenes::kit::light(*this);
    co_await wait(2);

    Smoke_Particle->set_active(true);
    Oil_Particle_Bubble->set_active(true);
    co_await wait(2);

    co_await Onion_Plate_In();
}

engine::Sequence Sacuce_Making_Main::Onion_Plate_In() {
    tween_local_move(Onion_Plate, {0, 0, 0}, 1);
    co_await wait(1);

    Hand_Plate->set_active(true);
    // The hand shows after 1 second, but a caller awaiting this sequence resumes only after 9.5.
    co_await wait(8.5);
}

namespace {

const Sacuce_Making_Main::Bottle_Row kOil{
    .bottle = &K::oil_coll, .stream = &K::Oil_Particle, .in_pan = &K::Oil_in_Pan, .then = &K::After_Oil_Add_F};
const Sacuce_Making_Main::Bottle_Row kSoya{
    .bottle = &K::Soya_coll, .stream = &K::Soya_Particle, .in_pan = &K::Soya_in_Pan, .then = nullptr};

}  // namespace

engine::Sequence Sacuce_Making_Main::Oil_Fill_F() { return Pour_Bottle(&kOil); }
engine::Sequence Sacuce_Making_Main::Soya_Souce_Fill() { return Pour_Bottle(&kSoya); }

// The row is read again after each wait, so it must outlive the pour, as the constants above do.
// The pan starts filling at 1.02 seconds, the stream stops at 3.03, the bottle leaves at 4.04 and
// the next step comes at 5.05.
engine::Sequence Sacuce_Making_Main::Pour_Bottle(const Bottle_Row* row) {
    Object bottle = this->*row->bottle;
    // No more tilting: a tap or a tilt pours once.
    destroy(bottle->component<Till_Script_Sauce_Making>());
    co_await wait(0.01);

    till_check = false;
    till_indication->set_active(false);
    (this->*row->stream)->set_active(true);
    // A length of 0 tips the bottle at once; only the turn back upright is animated.
    tween_local_rotate(bottle, {0, 0, kPourAngle}, 0);
    co_await wait(1.01);

    // The fill takes 2 seconds and the wait 2.01, so it is complete before sound and stream stop.
    tween_scale(this->*row->in_pan, {1, 1, 0}, 2);
    oil_s->play();
    co_await wait(2.01);

    oil_s->stop();
    (this->*row->stream)->set_active(false);
    tween_local_rotate(bottle, {0, 0, 0}, 1);
    co_await wait(1.01);

    tween_local_move_x(bottle, kAwayX, 1);
    co_await wait(1.01);

    // The oil's next step starts as a sequence of its own and the pour ends; the spoon is awaited
    // as part of the pour.
    if (row->then)
        start_sequence((this->*row->then)());
    else
        co_await Spoon_In();
}

engine::Sequence Sacuce_Making_Main::After_Oil_Add_F() {
    co_await wait(0.1);

    Oil_Particle_Bubble->set_active(true);
    co_await wait(2);

    co_await Onion_Plate_In();
}

// The hand waits out the half-second slide, so it appears when the spoon has arrived.
engine::Sequence Sacuce_Making_Main::Spoon_In() {
    tween_local_move(Spoon_Main, {0, 0, 0}, 0.5);
    co_await wait(0.5);

    Hand_Spoon->set_active(true);
}

}  // namespace game
