#pragma once

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "game/interaction/step_controller_link.h"

namespace game {

// The ingredients and mixing scene's controller (Donut_Making_2_Main_KX) as the beater drags and
// the bottles poured in place see it.
class Ingrediants_Step_Controller : public virtual Pour_Step_Controller {
public:
    // Beater_Coll: the whisk part, whose animator runs while the beater is held.
    virtual engine::Ref<engine::GameObject> beater_coll() const = 0;
    // beater_s: the beater's sound.
    virtual engine::Ref<engine::AudioSource> beater_sound() const = 0;
    // v_add_egg: the spoken prompt that ends a bottle pour.
    virtual engine::Ref<engine::AudioSource> add_egg_voice() const = 0;
};

}  // namespace game
