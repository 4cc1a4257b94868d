#include "game/core/bg_sound_controller.h"

#include "engine/world.h"

namespace game {

engine::Slot<engine::Ref<BgSoundController>> BgSoundController::instance;

void BgSoundController::awake() {
    if (instance && instance.raw() != this) {
        // Switched off before its music source wakes, so the copy never starts a second tune.
        game_object().set_active(false);
        world().destroy(game_object());
        return;
    }
    instance = ref<BgSoundController>();
    if (!MainBgSound) MainBgSound = component<engine::AudioSource>();
    world().keep_across_loads(game_object());
}

void BgSoundController::fields(engine::FieldList& f) const { f.add("MainBgSound", MainBgSound); }

}  // namespace game
