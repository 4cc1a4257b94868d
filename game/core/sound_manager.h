#pragma once

#include "engine/object.h"
#include "engine/particles.h"
#include "engine/ref.h"
#include "engine/slot.h"

namespace game {

// Holds the task-complete and level-complete bursts, which live for the whole run.
class SoundManager : public engine::Component {
public:
    static engine::Slot<engine::Ref<SoundManager>> Instance;

    engine::Ref<engine::ParticleSystem> TaskCompletePart;
    engine::Ref<engine::ParticleSystem> LevelCompletePart;

    void fields(engine::FieldList& f) const override;
    void start() override;
    const engine::Operations* operations() const override;

    void TaskCompleteParticel();
    void LevelCompleteParticel();
};

}  // namespace game
