#pragma once

#include "engine/ref.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace game {

class SoundManager_Own_KX;
class BgSoundController;
class SoundManager;
class SoundHalper;

// What add_cue_objects made for the scene.
struct CueObjects {
    // "SoundManager_Own_KX": the scene's cue player, its audio source and one child per burst.
    engine::Ref<SoundManager_Own_KX> player;
    // "BgSoundController": the looping music. A copy arriving with a later scene removes itself,
    // so this handle is empty after the first scene's build has settled.
    engine::Ref<BgSoundController> music;
    // "SoundManager" with its kept "TaskComplete" and "MyPart" bursts; made only while none lives.
    engine::Ref<SoundManager> kept_bursts;
};

// Every scene builder calls this once: the scene's cue player with the game's click, sparkle,
// celebration, light and voice clips and all its particle bursts, the background music, and the
// task-complete and level-complete bursts that live for the whole run.
CueObjects add_cue_objects(engine::World& world);

// A scene whose pop-ups cheer through named sounds adds this: a SoundHalper with the sound
// objects "CelClapping" (applause) and "WelDonMy" (a spoken "Well done!").
engine::Ref<SoundHalper> add_sound_halper(engine::World& world);

// Clip names of the cue player (files in assets/audio without their extension).
namespace clip {
inline constexpr const char* Music = "music_bg";
inline constexpr const char* Clapping = "clapping";
inline constexpr const char* Well_Done = "vo_well_done";
}  // namespace clip

}  // namespace game
