#pragma once

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/slot.h"

namespace game {

// An outlined place on the shelf. Only its own grocery snaps in; any other one passing over it
// is left to its drag and goes back when let go.
class Placed_Item_Coll : public engine::Component {
public:
    // The one grocery that belongs here (under the same parent as the place).
    engine::Ref<engine::GameObject> col_game_obj;
    // Groceries placed so far in the scene; a shelf is full with kGroceriesPerShelf.
    static engine::Slot<int> count;
    static constexpr int kGroceriesPerShelf = 4;
    // The thunk of a grocery set down on the shelf, on a source of its own so the cues that
    // follow do not cut it; none when unset.
    engine::Ref<engine::AudioSource> Place_s;

    void start() override;
    void on_trigger_enter(engine::GameObject& other) override;
    void fields(engine::FieldList& f) const override { f.add("col_game_obj", col_game_obj); }
};

}  // namespace game
