#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ref.h"

namespace game {

// The grid of topping categories: a category button opens its grid of toppings beside the plate.
class Topping_Scene_Main_Grid_Script : public engine::Component {
public:
    // The grid of toppings of each category, by button number (from 1).
    std::vector<engine::Ref<engine::GameObject>> Active_Grid;

    void Grid_Btn(int btn);
    void fields(engine::FieldList& f) const override;
};

// The grids of toppings: each of the 18 buttons chooses a topping in one cut, shows its bowl of
// pieces, loads it into the topping source and opens its preparation pop-up, whose pieces take
// the pictures of the chosen cut.
class Shape_Select_Small_Grid_Topping : public engine::Component {
public:
    using Object = engine::Ref<engine::GameObject>;
    using Objects = std::vector<Object>;

    Object Topping_Plate, Plate_Hand;
    // By button (from 1): the bowl of prepared pieces, and the piece pressed out of it.
    Objects Topping_Shape_in_Plate;
    Objects Select_Shape_Ass;
    // The preparation pop-ups: 0 meat, 2 second meat, 4 corn, 6 carrot, 7 capsicum, 8 onion,
    // 9 tomato (1, 3 and 5 are the cutting pop-ups of the first three).
    Objects Pop_Up;
    // The pieces in each pop-up's animation whose picture follows the chosen cut.
    Objects corn_sprite_in_Anim_Object, Carrot_sprite_in_Anim_Object, Capsicum_sprite_in_Anim_Object,
        Onion_sprite_in_Anim_Object, Tomato_sprite_in_Anim_Object;
    // Where the pictures of the cuts come from.
    Object corn_round, corn_beans, Carrot_round, Carrot_slice, Green_Capsicum_round, Green_Capsicum_Slice,
        Red_Capsicum_round, Red_Capsicum_Slice, onion_red, onion_white, onion_long, Tomato_full, Tomato_half,
        Tomato_slice;
    // The capsicum being cut, and its green and red pictures, entry by entry.
    Objects Capsicum_3_Shape_Sprite, Capsicum_3_Change_Shape_Green_Sprite, Capsicum_3_Change_Shape_Red_Sprite;

    void start() override;
    void Active_Array(int btn);
    void fields(engine::FieldList& f) const override;

    // What each button prepares before its pop-up shows.
    enum class Preparation { Meat, Second_Meat, Corn, Carrot, Green_Capsicum, Red_Capsicum, Onion, Tomato };

private:
    void Prepare(Preparation preparation);
    // Every piece of `pieces` takes the picture of the source the cut kind picks (none: kept),
    // and the cut kind goes back to 0.
    void Change_Pictures(const Objects& pieces, const Object& cut_0, const Object& cut_1, const Object& cut_2);
    void Capsicum_Colour(const Objects& colour);
};

}  // namespace game
