#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ref.h"

namespace game {

// Plays sounds that live on named scene objects (the clapping and "well done" of the coin
// pop-up, the dust bin's rustle). A missing object or one without a sound logs
// "Sound Not Found: " and its name.
class SoundHalper : public engine::Component {
public:
    // Only the scenes with the coin shop have the watch-video pop-up (the level-complete pop-ups
    // come without it); closing it where there is none does nothing.
    engine::Ref<engine::GameObject> WatchVideoPopUp;

    // Plays the object's sound unless it is already playing.
    void PlaySound(const std::string& SoundObjName);
    // Plays the object's clip once more on top of whatever it is playing.
    void PlaySoundOnce(const std::string& SoundObjName);
    void StopSound(const std::string& SoundObjName);
    // One of the baby laughs "laugh1" .. "laugh20", drawn at random.
    void PlayBabyLaugh();
    // Hides the watch-video pop-up and takes the button off its watch entry (the third child of
    // its second child), so that it cannot be pressed again.
    void ClosePopUpWatchVideo();

    const engine::Operations* operations() const override;
};

}  // namespace game
