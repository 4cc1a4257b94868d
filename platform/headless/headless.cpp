#include "platform/headless/headless.h"

#include "engine/audio.h"
#include "engine/prefs.h"
#include "engine/services.h"
#include "engine/world.h"

namespace platform::headless {

void load_clip_lengths(engine::World& world, const std::string& audio_dir) {
    if (auto* silent = dynamic_cast<engine::SilentAudio*>(&world.audio())) silent->load_lengths(audio_dir);
}

int run(engine::World& world, double max_seconds) {
    while (!world.services().quit_requested()) {
        if (max_seconds > 0 && world.time() >= max_seconds) return 3;
        world.step(kFrameSeconds);
    }
    return 0;
}

}  // namespace platform::headless
