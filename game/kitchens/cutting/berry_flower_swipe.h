#pragma once

#include "game/kitchens/cutting/swipe_part.h"

namespace game {

// The last part of the tomato swiped away: the swipe brings the tomato's knife and its hint.
class Berry_Flower_Swipe : public Flower_Swipe_Core {
protected:
    void Swiped() override;
};

}  // namespace game
