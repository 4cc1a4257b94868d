#pragma once

#include <string_view>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "engine/slot.h"
#include "game/interaction/step_controller_link.h"

namespace game {

// Step controller of the sauce scene "7_Sauce_Making". The child lights the stove, carries the
// oil bottle onto the pan and tilts or taps it, tips in the cut onion and tomato from their
// plates, shakes in salt, pours the soy sauce the way the oil went, and stirs until the sauce
// forms. The plates, the salt and the spoon play their own part (their drop targets); this
// controller runs the stove and the two bottles poured over the pan.
class Sacuce_Making_Main : public engine::Component, public Salt_Step_Controller {
public:
    using Object = engine::Ref<engine::GameObject>;
    using Sound = engine::Ref<engine::AudioSource>;

    static engine::Slot<engine::Ref<Sacuce_Making_Main>> _inst;

    // True while a parked bottle may be tilted.
    bool till_check = false;
    // The tilt-the-device card shown while a bottle waits parked over the pan.
    Object till_indication;
    // Steam over the pan, and the sizzling bubbles in it.
    Object Smoke_Particle, Oil_Particle_Bubble;
    // The oil bottle (untouchable until the stove burns), its stream, the oil in the pan, its hand.
    Object oil_coll, Oil_Particle, Oil_in_Pan, Oil_Hand;
    // The plate of cut onion, which slides in once the oil sizzles, and its hand.
    Object Onion_Plate, Hand_Plate;
    // The stove knob (its press component and its turning animator), its hand, and the flame.
    Object Stove_Btn, Stove_Hand_Btn, Fire;
    // The salt layer that the salt bottle's pour plays in the pan.
    Object Salt_Layer_In_Pan;
    // The soy-sauce bottle, its stream and the soy sauce in the pan.
    Object Soya_coll, Soya_Particle, Soya_in_Pan;
    // The spoon group, which slides in after the soy sauce, and its hand.
    Object Spoon_Main, Hand_Spoon;
    // "Add oil!", the pouring sound of both bottles, the stove's click and the fire.
    Sound Add_Oil_Vo, oil_s, Stove_s, fire_s;

    void start() override;
    const engine::Operations* operations() const override;
    void fields(engine::FieldList& f) const override;

    // The stove knob. The scene binds Stove_Btn_F_New, which lights the stove and makes the oil
    // bottle touchable; Stove_Btn_F is the road without oil, straight to the onion.
    engine::Sequence Stove_Btn_F_New();
    engine::Sequence Stove_Btn_F();
    // The parked bottles, started by a tap on them or by tilting them.
    engine::Sequence Oil_Fill_F();
    engine::Sequence Soya_Souce_Fill();
    // Once the oil is in: it sizzles and the onion plate comes.
    engine::Sequence After_Oil_Add_F();

    // One bottle poured over the pan: a row of the bottle table (controller.cpp).
    struct Bottle_Row;
    engine::Sequence Pour_Bottle(const Bottle_Row* row);

    static const Steps<Sacuce_Making_Main>& steps();

    bool get_till_check() const override { return till_check; }
    void set_till_check(bool on) override { till_check = on; }
    engine::Ref<engine::GameObject> salt_layer_in_pan() const override { return Salt_Layer_In_Pan; }

private:
    // The onion plate slides in with its hand, which both stove roads end with.
    engine::Sequence Onion_Plate_In();
    // After the soy sauce: the spoon slides in with its hand.
    engine::Sequence Spoon_In();
};

}  // namespace game
