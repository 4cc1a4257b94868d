#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ref.h"

namespace game {

// On a knife: of its cuts' guides (the dotted line and the stroke hint where a cut goes), only
// the guide of the cut the knife is at shows (the game state's loading_task). So a thing whose
// later cuts are in sight before their turn (the penne's second tube) shows one line and one
// hand at a time, and none once the cuts are done.
class Cut_Guides : public engine::Component {
public:
    // Guide n of the knife's task n + 1.
    std::vector<engine::Ref<engine::GameObject>> Guides;

    void on_enable() override { update(); }
    void update() override;
    void fields(engine::FieldList& f) const override;
};

}  // namespace game
