#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/slot.h"
#include "game/core/signals.h"

namespace game {

// The recipe book "Book_Selection_Donut": the child turns the pages and picks a recipe, which
// the book holder remembers for the kitchen.
class Book_Selection_Scene : public engine::Component {
public:
    static engine::Slot<engine::Ref<Book_Selection_Scene>> _inst;
    // The last page chosen (1-based), 0 when the book opens.
    static engine::Slot<int> scene_value;

    // The preview picture, and the picture of each page (index = page minus 1).
    engine::Ref<engine::GameObject> Demo_Sprite;
    std::vector<engine::Ref<engine::GameObject>> Change_Sprite;

    void fields(engine::FieldList& f) const override;
    void start() override;

    // Chooses recipe page i, 1-based: pages 1 to 6 go on to the dish selection, 7 and above to
    // the glazing road.
    void Book_Element_Function(int i);
    // Shows page `index`'s picture (0-based) in the preview.
    void Show_Preview(int index);
    void Hear(const Preview_Requested& asked) { Show_Preview(asked.index); }
};

}  // namespace game
