/*
 * Compares each prompt's playing state with that of the previous update to catch the moment it
 * starts.
 */
#include "game/interaction/say_it_again.h"

namespace game {

void Say_It_Again::update() {
    // Prompts added since the last update count as silent before.
    was_playing_.resize(Prompts.size(), false);
    // If two start in the same update, the later one in the list is remembered.
    for (std::size_t i = 0; i < Prompts.size(); ++i) {
        auto* source = Prompts[i].try_get();
        bool playing = source && source->is_playing();
        // A prompt that has just started is the one to repeat.
        if (playing && !was_playing_[i]) last_ = Prompts[i];
        was_playing_[i] = playing;
    }
}

void Say_It_Again::Say_Again() {
    auto* again = last_.try_get();
    if (!again) return;
    for (auto& prompt : Prompts)
        if (auto* source = prompt.try_get()) source->stop();
    again->play();
}

const engine::Operations* Say_It_Again::operations() const {
    static const engine::Operations ops =
        engine::operations_of<Say_It_Again>({{"Say_Again", &Say_It_Again::Say_Again}});
    return &ops;
}

}  // namespace game
