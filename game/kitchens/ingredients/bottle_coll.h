#pragma once

#include "engine/audio.h"
#include "engine/ref.h"
#include "game/interaction/pour_in_place.h"
#include "game/kitchens/ingredients/step_controller.h"

namespace game {

// Bottles of the ingredients scene: they end with the spoken prompt for the next utensil, the
// controller's egg prompt unless the scene sets another.
class Bottle_Coll : public Pour_In_Place_Receiver {
public:
    Bottle_Coll() : Pour_In_Place_Receiver({.next_item_seconds = 0.4, .after_next_item_wait = 0.3}) {}
    engine::Ref<Ingrediants_Step_Controller> Controller;
    // The prompt for what comes next (the oil after the salt, the milk after the oil); when
    // unset, the controller's v_add_egg.
    engine::Ref<engine::AudioSource> Next_Prompt;

protected:
    void Poured() override;
};

}  // namespace game
