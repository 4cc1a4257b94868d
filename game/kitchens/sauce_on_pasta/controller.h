#pragma once

#include <vector>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace game {

// The plate of "8_Sauce_On_Pasta": the boiled pasta of the chosen shape, with the ingredient
// boiled with it, waiting for its sauce.
class Sauce_Add_On_Pasta_Main : public engine::Component {
public:
    // The boiled pasta of each shape, and each ingredient of the boiling scene's grid, hidden
    // until the plate shows the chosen ones.
    std::vector<engine::Ref<engine::GameObject>> Shapes;
    std::vector<engine::Ref<engine::GameObject>> Active_Ingrediants;

    void start() override;
    void fields(engine::FieldList& f) const override {
        f.add("Shapes", Shapes).add("Active_Ingrediants", Active_Ingrediants);
    }
};

// Sits on the bowl the pan is poured into; it does nothing of its own.
class Add_Sauce_In_bowl_Main : public engine::Component {};

// Between the two pours: the bowl's Next button takes the pan away and brings the plate in, and
// then the bowl of sauce can be carried onto the pasta.
class Plate_Comes_In : public engine::Component {
public:
    // The Next button of the bowl, the pan's side of the counter, the plate's side, the bowl of
    // sauce that is carried next, and the prompt asking for it.
    engine::Ref<engine::GameObject> Bowl_Next_Btn, Pan_Side, Plate_Side, Sauce_Bowl;
    engine::Ref<engine::AudioSource> Prompt;
    // Where the bowl waits for the plate, on the pan's side of the counter.
    engine::Vec3 Bowl_Waits_At{};

    // Bound to the bowl's Next button.
    void Bring_Plate();
    engine::Sequence Plate_Arrives();

    const engine::Operations* operations() const override;
    void fields(engine::FieldList& f) const override {
        f.add("Bowl_Next_Btn", Bowl_Next_Btn).add("Pan_Side", Pan_Side).add("Plate_Side", Plate_Side);
        f.add("Sauce_Bowl", Sauce_Bowl).add("Prompt", Prompt);
    }

private:
    bool brought_ = false;
};

}  // namespace game
