#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "engine/slot.h"
#include "game/interaction/pour_in_place.h"
#include "game/interaction/scale_and_animate.h"

namespace game {

// The plate of raw pasta: carried onto the pot, it tips the chosen shape in and brings the spoon.
class Coll_Plate_Boiling_Pasta_Shape : public Scale_And_Animate_Receiver {
public:
    engine::Ref<engine::GameObject> Hand_Plate;
    // Per pasta shape (index = shape - 1): the plate tipping that shape into the pot.
    std::vector<engine::Ref<engine::GameObject>> Anim_Plate;
    // The raw pasta in the pot; each lies inside its shape's picture, so only the chosen one shows.
    std::vector<engine::Ref<engine::GameObject>> Active_Shape_in_Pan;
    void fields(engine::FieldList& f) const override {
        f.add("Hand_Plate", Hand_Plate).add("Anim_Plate", Anim_Plate).add("Active_Shape_in_Pan", Active_Shape_in_Pan);
    }

protected:
    engine::Sequence Play(engine::Ref<engine::GameObject> other) override;
};

// The spoon: carried into the pot, it stirs until the pasta is cooked, then the ingredient grid
// drops in.
class Coll_Spoon_Pasta_Boiling : public Scale_And_Animate_Receiver {
public:
    // The spoon stirring in the pot.
    engine::Ref<engine::GameObject> Anim_Spoon;
    engine::Ref<engine::GameObject> Hand;
    // The cooked pasta in the pot, inside each shape's picture like the raw pasta.
    std::vector<engine::Ref<engine::GameObject>> Bake_Shape_In_Pan;
    // The grid of ingredients on the screen, and the part of it that wobbles as it lands.
    engine::Ref<engine::GameObject> Ingrediant_Grid, Ingrediant_Container;
    void fields(engine::FieldList& f) const override {
        f.add("Anim_Spoon", Anim_Spoon).add("Hand", Hand).add("Bake_Shape_In_Pan", Bake_Shape_In_Pan);
        f.add("Ingrediant_Grid", Ingrediant_Grid).add("Ingrediant_Container", Ingrediant_Container);
    }

protected:
    engine::Sequence Play(engine::Ref<engine::GameObject> other) override;
};

// The salt and oil bottles, poured in place over the pot. Whichever is poured first plays the
// salt layer; the second pour starts the boil: the count of pours decides, not the bottle.
class Salt_Bottle_Coll : public Pour_In_Place_Receiver {
public:
    Salt_Bottle_Coll() : Pour_In_Place_Receiver({.next_item_seconds = 0.1, .after_next_item_wait = 0.15}) {}
    // Pours so far in the scene, shared by both bottles; back to 0 when a bottle wakes with its scene.
    static engine::Slot<int> count;
    // A voice line played after the first pour.
    engine::Ref<engine::AudioSource> V_O;
    engine::Ref<Salt_Step_Controller> Controller;

    void awake() override;

protected:
    void Matched() override;
    void Pour_Started() override;
    void Sound_Stopped() override;
    void Poured() override;

private:
    // Which pour of the scene this bottle's was (1 or 2, 0 before).
    int pour_ = 0;
};

}  // namespace game
