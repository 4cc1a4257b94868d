#pragma once

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/slot.h"

namespace game {

// The background music: one looping source that plays across every scene. A scene that
// brings its own copy (coming back to the main menu) drops the copy, so one tune keeps playing.
class BgSoundController : public engine::Component {
public:
    static engine::Slot<engine::Ref<BgSoundController>> instance;

    // The music, set in the scene to play by itself and loop.
    engine::Ref<engine::AudioSource> MainBgSound;

    void fields(engine::FieldList& f) const override;
    void awake() override;
};

}  // namespace game
