#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/slot.h"

namespace game {

// Step controller of the topping scene "9_Pasta_Toppings", the last kitchen: the plated pasta
// of the chosen shape with its boiling ingredient waits on a plate, the child opens a topping
// category, picks a topping and its cut, watches or helps its preparation, and then presses
// pieces out of the bowl onto the pasta. The Next button comes with the first piece.
class Topping_Main_Scene : public engine::Component {
public:
    using Object = engine::Ref<engine::GameObject>;

    static engine::Slot<engine::Ref<Topping_Main_Scene>> _inst;

    // The plated pasta of each shape, and the boiling ingredient on it.
    std::vector<Object> Shapes;
    std::vector<Object> Active_Ingrediants;
    // Removes the newest piece.
    Object Dell_Btn;
    // The grid of topping categories.
    Object Main_Grid;
    // The plate with the pasta, and the hint hand on it.
    Object Topping_Plate;
    Object Plate_Hand;
    Object Next_Btn;
    // The whole plated dish "Topping_Pasta_All_Items", carried on to the decoration in order mode.
    Object Pasta_Shape_Item;
    Object Level_Cmp_Pop_Up;
    // The white onion is not in any recipe of the book, so the book hides its button.
    Object White_Onion_Btn;
    // The loading panel of the book's retry.
    Object Loading_Panel;
    // The hand that shows the way to the categories from the start, until a category is open or a
    // piece is on the dish; and, by category, the hand on the first topping of its grid while the
    // grid is open. In the book the recipe book's hand leads instead.
    Object Category_Hint;
    std::vector<Object> Topping_Hints;

    void start() override;
    void update() override;
    void fields(engine::FieldList& f) const override;

private:
    bool Category_Hint_Wanted() const;
    // Whether a choice in the grids is what comes next (no pieces wait to go onto the pasta).
    bool Choice_Hint_Wanted() const;
    // The open grid's category (from 1), 0 when none is open.
    int Open_Grid() const;
    void Show_Hints();
};

}  // namespace game
