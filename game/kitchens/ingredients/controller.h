#pragma once

#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "engine/slot.h"
#include "game/kitchens/ingredients/step_controller.h"

namespace game {

// Step controller of the ingredients and mixing scene "2_Pasta_Making_Ingrediants". The child
// fills the bowl one ingredient at a time: each container slides in with a spoken prompt and a
// hint hand, is carried onto its place over the bowl and then tilted or tapped; the pour
// sequences below play the pour, send the empty container away and bring the next one. Three
// eggs, two jugs of water and two runs of the beater end the scene with the Next button.
class Donut_Making_2_Main_KX : public engine::Component, public Ingrediants_Step_Controller {
public:
    using Object = engine::Ref<engine::GameObject>;
    using Sound = engine::Ref<engine::AudioSource>;

    static engine::Slot<engine::Ref<Donut_Making_2_Main_KX>> _inst;

    // The tilt-the-device indication shown while an item waits to be poured.
    Object till_indication;
    // True while an item sits on its place and may be tilted.
    bool till_check = false;
    // Eggs cracked so far.
    int count = 0;

    Object Milk_Pack, Milk_Particle, Milk_in_Bowl;
    Object Sugar_Main, Sugar_Coll, Sugar_Particle, Sugar_in_Pot, Sugar_Layer_in_Blenbder;
    Object Flour_Main, Flour_Spoon, Flour_Particle, Flour_In_Spoon, Flour_Layer_In_bowl;
    Object Baking_Soda_Main, Baking_Soda_Coll, Baking_Soda_Particle, Baking_Soda_In_Box, Baking_Soda_In_Bowl;
    Object Flour_Box_Main, Flour_Box_Coll, Flour_Box_Particle, Flour_Box_In_Bowl;
    Object Peanut_Bottle_Main, Peanut_Bottle_Coll, Peanut_In_Bottle, Peanut_In_Bowl, Peanut_Particle;
    Object Butter_Board, Butter_Anim, Butter_Active;
    Object Egg_Main_Plate, Egg_Anim_1, Egg_Anim_2, Hand_Egg_Btn, Hand_Egg_1;
    // Egg contents shown in the bowl (index = eggs cracked - 1); the eggs on the plate (index = eggs cracked).
    std::vector<Object> Egg_in_bowl, Egg_in_plate;
    Object Water_Main, Jug_coll, Water_Particle, Water_Full_In_Jug, Water_Half_In_Jug, Water_In_Bowl, Hand_Water_Jug;
    Object Water_Main_2, Jug_coll_2, Water_Particle_2, Water_Full_In_Jug_2, Water_Half_In_Jug_2, Water_In_Bowl_2,
        Hand_Water_Jug_2;
    Object Hand_Sugar, Hand_Flour;
    // The electric beater and its whisk, whose animation runs while the beater is held.
    Object Beater_Machine, Beater_Coll;
    // Everything lying in the bowl before mixing, and the mixture after the first pass.
    Object All_Item_In_Bowl, Anim_1;
    Object First_Loading_Panel, First_Loading_Bar_Front, Second_Loading_Panel, Second_Loading_Bar_Front;
    Object Next_Btn;

    Sound milk_s, sugar_s, flour_s, baking_soda_s, egg_break_s, peanut_drop_s, beater_s;
    Sound vo_add_sugar, v_Add_flour, v_add_baking_soda, v_add_Grain_flour, v_add_butter, v_add_salt, v_add_egg,
        v_add_water;
    std::vector<Sound> All_vo, All_Effect_Sounds;
    std::vector<Object> All_Particle;

    void start() override;
    const engine::Operations* operations() const override;
    void fields(engine::FieldList& f) const override;

    // One pour of a container into the bowl: a row of the pour table (controller.cpp).
    struct Pour_Row;
    // One jug of water poured into the bowl, and the beater brought in after it.
    struct Water_Row;

    // Pour sequences, started by a tap on the parked item or by tilting it.
    engine::Sequence Milk_Fill();
    engine::Sequence Sugar_Fill();
    engine::Sequence Flour_Fill();
    engine::Sequence Baking_Soda_Fill();
    engine::Sequence Flour_Box_Fill();
    engine::Sequence Peanut_Bottle_Fill();
    engine::Sequence Water_Fill();
    engine::Sequence Water_Fill_2();
    // The pour every container of the table plays, and the pour of a water jug.
    engine::Sequence Pour(const Pour_Row* row);
    engine::Sequence Pour_Water(const Water_Row* row);
    // The crack button of the egg.
    engine::Sequence Egg_Btn();
    // The butter button.
    engine::Sequence Butter_Fill();

    void Stop_V_O();
    void Stop_All_Particle();
    void Stop_All_Effect_Sounds();
    // Shape 6 is pressed through the noodle machine; every other dough is rolled first.
    void Next_Btn_F();

    // Every step a row, a tap, a tilt or a button starts, by the name they use.
    static const Steps<Donut_Making_2_Main_KX>& steps();

    // What the drop targets, tilt components and beater see.
    bool get_till_check() const override { return till_check; }
    void set_till_check(bool on) override { till_check = on; }
    engine::Ref<engine::GameObject> beater_coll() const override { return Beater_Coll; }
    engine::Ref<engine::AudioSource> beater_sound() const override { return beater_s; }
    engine::Ref<engine::AudioSource> add_egg_voice() const override { return v_add_egg; }

private:
    // The opening of a container's pour, once its tilt is gone: the cheer, the tilt card away,
    // the other streams stopped.
    void Begin_Pour();
};

}  // namespace game
