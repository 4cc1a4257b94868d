#pragma once

#include <optional>
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/slot.h"

namespace game {

// Step controller of the rolling scene "3_Pasta_Dough_Rolling": it holds the scene's Next button,
// which the end of the rolling slides in, and the Next button takes the dough on to the scene
// that shapes the chosen pasta.
class Pasta_Making_3_Main_KX : public engine::Component {
public:
    static engine::Slot<engine::Ref<Pasta_Making_3_Main_KX>> _inst;

    // The screen-space Next button, parked off screen until the dough is rolled flat.
    engine::Ref<engine::GameObject> Next_Btn;

    void start() override;
    void fields(engine::FieldList& f) const override;
    const engine::Operations* operations() const override;

    // Loads the shaping scene of the chosen pasta shape; a shape the kitchen does not know loads
    // nothing.
    void Next_Btn_F();
};

// The scene that shapes the rolled dough of a pasta shape: the cutters for 1 to 3, knife and
// shaping for 4 and 5, the noodle machine for 6. Empty for any other shape.
std::optional<std::string_view> Shaping_Scene_After_Rolling(int pasta_shape);

}  // namespace game
