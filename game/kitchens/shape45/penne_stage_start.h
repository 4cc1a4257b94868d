#pragma once

#include "engine/object.h"

namespace game {

// Opens a stage of the penne: when its group is first shown, the game state's counters that
// stage uses start over, whatever an earlier dish or an abandoned visit left in them. The
// knife's cut tasks start from the first bar; the strips' strokes from none.
class Penne_Stage_Start : public engine::Component {
public:
    bool Cut_Tasks = false;
    bool Strip_Strokes = false;

    void start() override;
};

}  // namespace game
