#pragma once

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace game {

// On a blender: when the bowl is carried onto it, the bowl sits on the blender, the blender
// comes forward and whirs the mixture smooth, and the Next button drops in.
class Blender_Coll_Donut_Making_2_KX : public engine::Component {
public:
    engine::Ref<engine::GameObject> All_Blender, All_item_in_Bowl, Bowl_Mixture_Anim, Full_Beater, Half_Beater,
        Final_Layer_Mixture, Hand_Bowl, Next_Btn;
    engine::Ref<engine::AudioSource> Mixture_s;

    void on_trigger_enter(engine::GameObject& other) override;
    engine::Sequence Blend(engine::Ref<engine::GameObject> bowl);
};

}  // namespace game
