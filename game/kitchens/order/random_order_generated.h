#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/slot.h"

namespace game {

// The order board: when it comes up it draws the customer's dish, one variant per field, shows
// the drawn pictures and copies them (the sauce too) into the reminder panel.
class Random_Order_Generated : public engine::Component {
public:
    using Object = engine::Ref<engine::GameObject>;
    using Objects = std::vector<Object>;

    static engine::Slot<engine::Ref<Random_Order_Generated>> _inst;

    // The board's pictures.
    Object Pasta_Shape, Boil_Topping, Souce, Beef, Carrot, Corn, Green_Capsicum, Onion, Tomato;
    // The variants each picture is drawn from.
    Objects Pasta_Shape_Change, Boil_Topping_Change, Beef_Change, Carrot_Change, Corn_Change, Green_Capsicum_Change,
        Onion_Change, Tomato_Change;
    // The same pictures on the reminder panel.
    Object Pasta_Shape_R, Boil_Topping_R, Souce_R, Beef_R, Carrot_R, Corn_R, Green_Capsicum_R, Onion_R, Tomato_R;
    // Read by nothing.
    Object Red_Capsicum_R, Sausage_R;

    void on_enable() override;
    void fields(engine::FieldList& f) const override;
};

}  // namespace game
