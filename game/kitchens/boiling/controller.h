#pragma once

#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "engine/slot.h"
#include "game/interaction/step_controller_link.h"

namespace game {

// Step controller of the boiling scene "5_Pasta_Boiling". The child lights the stove, pours the
// jug into the pot, adds salt and oil, tips the raw pasta in from its plate, stirs it until it is
// cooked and drops one packet of their choice into the pot; then the Next button comes in.
// Each step shows or slides in the next utensil with its hint and turns its touch area on.
class Boiling_Pasta_Main : public engine::Component, public Salt_Step_Controller {
public:
    using Object = engine::Ref<engine::GameObject>;
    using Sound = engine::Ref<engine::AudioSource>;

    static engine::Slot<engine::Ref<Boiling_Pasta_Main>> _inst;

    // Per pasta shape (index = shape - 1): the shape's picture in the scene, and its raw pasta
    // on the plate.
    std::vector<Object> Main_Shape, Shape_In_Plate;
    Object Water_Particle;
    // The jug: its drag, its snap-and-tilt receiver and its tilt component.
    Object Jug_coll;
    Object Water_Full_In_Jug, Water_Half_In_Jug;
    // The water in the pot, grown from flat when poured; it turns to boiling water.
    Object Water_In_Bowl;
    // Holds the picture of boiling water.
    Object Change_Water_In_Bowl;
    Object Hand_Water_Jug;
    // The salt bottle; its touch area comes on when the water is in.
    Object Salt_Bottle_Coll;
    Object Salt_Layer_In_Pan;
    Object Hand_Salt;
    // The oil drops on the water, each with its own animation.
    Object Oil_Drops;
    // The plate of raw pasta, waiting off screen until the water boils.
    Object Shape_Plate_Main;
    Object Hand_Plate;
    // The stove knob (a button that turns) and its hint.
    Object Stove_Btn, Stove_Hand_Btn;
    Object Spoon_Main, Hand_Spoon;
    Object Water_Boiling_Particle, Smoke_Particle, Fire;
    // True while the parked jug may be tilted.
    bool till_check = false;
    Object till_indication;
    Sound water_s, Stove_s, fire_s, Add_Salt_Vo;
    Object Next_Btn;

    void start() override;
    const engine::Operations* operations() const override;
    void fields(engine::FieldList& f) const override;

    // The stove knob: lights the fire and makes the jug touchable.
    engine::Sequence Stove_Btn_F_New();
    // The other stove knob: lights the fire and brings the water to the boil straight away.
    engine::Sequence Stove_Btn_F();
    // The jug pours into the pot; started by a tap on the parked jug or by tilting it.
    engine::Sequence Water_Fill();
    // Started by the second bottle poured: the water boils and the plate comes in.
    engine::Sequence After_Oil_Function();

    static const Steps<Boiling_Pasta_Main>& steps();

    // What the jug, its tilt and the bottles see.
    bool get_till_check() const override { return till_check; }
    void set_till_check(bool on) override { till_check = on; }
    Object salt_layer_in_pan() const override { return Salt_Layer_In_Pan; }
    Object oil_drops() const override { return Oil_Drops; }

private:
    // The water turns to boiling water with its bubbles and steam, and the oil drops move.
    void Boil_Water();
};

}  // namespace game
