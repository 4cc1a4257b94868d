#pragma once

#include "engine/ref.h"
#include "engine/sequence.h"
#include "game/interaction/knife_coll.h"
#include "game/kitchens/cutting/controller.h"

namespace game {

// The knife of the vegetable cutting scene: nine cuts through the onion, then the onion's things
// slide away and the tomato's come; seven cuts through the tomato bring the Next button. Which
// stage runs is the game state's G_Count.
class Knife_Coll_1_Onion : public Knife_Coll_Core {
public:
    // The cutting scene's controller; found in the scene when not wired.
    engine::Ref<Cutting_Scene_Main> Controller;

protected:
    engine::Sequence After_Cut() override;
};

}  // namespace game
