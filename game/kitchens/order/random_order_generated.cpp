/*
 * Draws the customer's order when the board is enabled and keeps it as picture names on the
 * board's objects. A random variant is chosen for each field but the sauce, then all nine board
 * pictures are copied to the reminder panel, so that both show the same order. The copy has to
 * follow the draw. The objects are used without a null check, so board, variants and reminder
 * pictures must be assigned before on_enable() runs.
 */
#include "game/kitchens/order/random_order_generated.h"

#include "engine/log.h"
#include "engine/render.h"
#include "engine/world.h"

namespace game {

engine::Slot<engine::Ref<Random_Order_Generated>> Random_Order_Generated::_inst;

namespace {

using Object = engine::Ref<engine::GameObject>;

// Works for world sprites and canvas images alike, because the board is made of the first and the
// reminder panel of the second. An object with neither gives an empty name.
std::string picture_of(const Object& o) {
    if (auto sprite = o->component<engine::SpriteRenderer>()) return sprite->sprite;
    if (auto image = o->component<engine::Image>()) return image->sprite;
    return {};
}

void set_picture(const Object& o, const std::string& picture) {
    if (auto sprite = o->component<engine::SpriteRenderer>()) sprite->sprite = picture;
    if (auto image = o->component<engine::Image>()) image->sprite = picture;
}

}  // namespace

void Random_Order_Generated::on_enable() {
    if (!_inst)
        _inst = ref<Random_Order_Generated>();
    else
        world().keep_across_loads(game_object());

    // Holds references to the component's fields, so a row is good only within this call. n is the
    // number of variants to draw from, kept apart from the length of the list.
    struct Draw {
        const Object& picture;
        const Objects& variants;
        int n;
    };
    // The sauce has no row because it has only one picture. Each n repeats the length of the
    // matching array in variants.h and has to change with it: variants beyond a smaller n would
    // not be drawn.
    const Draw draws[] = {{Pasta_Shape, Pasta_Shape_Change, 6}, {Boil_Topping, Boil_Topping_Change, 5},
                          {Beef, Beef_Change, 4},                {Carrot, Carrot_Change, 2},
                          {Corn, Corn_Change, 2},                {Green_Capsicum, Green_Capsicum_Change, 4},
                          {Onion, Onion_Change, 3},              {Tomato, Tomato_Change, 3}};
    for (const Draw& d : draws) {
        int drawn = world().random().range(0, d.n);
        // With n = 4 and only 3 variants, a draw of 3 is refused while 0 to 2 go through. A
        // refused field keeps the picture it already had, and the reminder copies that one.
        if (drawn >= static_cast<int>(d.variants.size())) {
            engine::log_error("order board: " + d.picture->name + " has " + std::to_string(d.variants.size()) +
                              " variants, fewer than " + std::to_string(d.n));
            continue;
        }
        // Only the picture name moves over. The board object keeps its own place, scale and
        // writing animation, and the variant stays hidden.
        set_picture(d.picture, picture_of(d.variants[drawn]));
    }

    const std::pair<const Object&, const Object&> twins[] = {
        {Pasta_Shape, Pasta_Shape_R}, {Boil_Topping, Boil_Topping_R}, {Souce, Souce_R},
        {Beef, Beef_R},               {Carrot, Carrot_R},             {Corn, Corn_R},
        {Green_Capsicum, Green_Capsicum_R}, {Onion, Onion_R},         {Tomato, Tomato_R}};
    // Replaces the sauce bowl that the holder gives all nine reminder pictures at first.
    for (const auto& [board, reminder] : twins) set_picture(reminder, picture_of(board));
}

void Random_Order_Generated::fields(engine::FieldList& f) const {
    f.add("Pasta_Shape", Pasta_Shape)
        .add("Boil_Topping", Boil_Topping)
        .add("Souce", Souce)
        .add("Beef", Beef)
        .add("Carrot", Carrot)
        .add("Corn", Corn)
        .add("Green_Capsicum", Green_Capsicum)
        .add("Onion", Onion)
        .add("Tomato", Tomato)
        .add("Pasta_Shape_Change", Pasta_Shape_Change)
        .add("Boil_Topping_Change", Boil_Topping_Change)
        .add("Beef_Change", Beef_Change)
        .add("Carrot_Change", Carrot_Change)
        .add("Corn_Change", Corn_Change)
        .add("Green_Capsicum_Change", Green_Capsicum_Change)
        .add("Onion_Change", Onion_Change)
        .add("Tomato_Change", Tomato_Change)
        .add("Pasta_Shape_R", Pasta_Shape_R)
        .add("Boil_Topping_R", Boil_Topping_R)
        .add("Souce_R", Souce_R)
        .add("Beef_R", Beef_R)
        .add("Carrot_R", Carrot_R)
        .add("Corn_R", Corn_R)
        .add("Green_Capsicum_R", Green_Capsicum_R)
        .add("Onion_R", Onion_R)
        .add("Tomato_R", Tomato_R);
}

}  // namespace game
