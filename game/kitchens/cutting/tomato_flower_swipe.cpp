/*
 * Finishes a swipe by giving the next part a touch box of 1.8 by 1.9 and showing the hand that
 * Swipe_Frame hid.
 */
#include "game/kitchens/cutting/tomato_flower_swipe.h"

#include "engine/physics.h"

namespace game {

void Tomato_Flower_Swipe::fields(engine::FieldList& f) const {
    Flower_Swipe_Core::fields(f);
    f.add("Next_Item_BoxCollider", Next_Item_BoxCollider);
}

void Tomato_Flower_Swipe::Swiped() {
    Next_Item_BoxCollider->component<engine::BoxCollider>()->size = {1.8f, 1.9f, 0};
    Hand->set_active(true);
}

}  // namespace game
