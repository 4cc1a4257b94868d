#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace game {

// The grid of extra ingredients for the pot. A choice shrinks the grid away, so one ingredient
// goes in per dish, and brings out that ingredient's packet to carry into the pot.
class Grid_Ingrediant_Script : public engine::Component {
public:
    // Per ingredient (index = button number - 1): the chosen ingredient's display, and its packet.
    std::vector<engine::Ref<engine::GameObject>> Active_Grid, Active_Grid_Packets;
    engine::Ref<engine::GameObject> Main_Grid;
    // The last choice, 0-based.
    int Grid_Btn = 0;

    // A grid button; btn is the ingredient's number from 1.
    void Grid_Press_Btn(int btn);
    void fields(engine::FieldList& f) const override {
        f.add("Active_Grid", Active_Grid).add("Active_Grid_Packets", Active_Grid_Packets).add("Main_Grid", Main_Grid);
    }

private:
    // The chosen packet can be picked up once it has come out.
    void Active_Box_Collider();
};

// On each packet: carried into the pot, it tips its pieces in one by one and goes; then the
// Next button comes in.
class Coll_Grid_Item : public engine::Component {
public:
    // The tag the packet must have, and the name of the pot.
    std::string Game_Object, Col_Game_Object;
    // The pieces that land in the pot one by one.
    std::vector<engine::Ref<engine::GameObject>> Active_Ingrediants_item;
    engine::Ref<engine::GameObject> Hand;
    void fields(engine::FieldList& f) const override {
        f.add("Active_Ingrediants_item", Active_Ingrediants_item).add("Hand", Hand);
    }

    void on_trigger_enter(engine::GameObject& other) override;
    engine::Sequence Drop_In_Pot(engine::Ref<engine::GameObject> other);

private:
    // The packet goes into the pot once: touching the pot again on its way out does nothing.
    bool dropped_ = false;
};

}  // namespace game
