#pragma once

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace game {

// Turns the noodle machine's crank while the machine runs, that is while its sound plays.
class Crank_Turn : public engine::Component {
public:
    engine::Ref<engine::AudioSource> Machine_Sound;
    // One turn a second, clockwise.
    float Degrees_Per_Second = -360;

    void fields(engine::FieldList& f) const override;
    void update() override;
};

}  // namespace game
