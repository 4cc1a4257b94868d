#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace platform::sdl {

// Sound through SDL2_mixer. Clips are assets/audio/NAME.ogg (or .wav), decoded when first
// played and kept until the scene changes (release_idle_clips). Music (a clip named "music_...")
// is streamed from its file instead, never decoded whole; one tune plays at a time. Each source
// owns the channel of its last play(); its one-shots go to any free channel on top. A missing
// clip logs its file once and stays silent.
class MixerAudio : public engine::AudioDevice {
public:
    // Opens the audio device; throws std::runtime_error when there is none.
    explicit MixerAudio(std::string audio_dir);
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    void play(const engine::AudioSource& source, const std::string& clip, bool loop) override;
    void play_one_shot(const engine::AudioSource& source, const std::string& clip) override;
    void stop(const engine::AudioSource& source) override;
    bool is_playing(const engine::AudioSource& source) const override;
    void set_source_volume(const engine::AudioSource& source, float volume) override;
    void set_master_volume(float volume) override;

    // The clip, loaded now when needed; null when it cannot be read.
    Mix_Chunk* clip(const std::string& name);
    // Frees the decoded clips that no channel is playing now (at a scene change: the next
    // scene decodes what it cues).
    void release_idle_clips();
    std::size_t decoded_clips() const;
    static bool is_music(const std::string& clip);

private:
    struct Voice {
        int channel = -1;
        std::uint64_t serial = 0;
    };
    struct SourceState {
        Voice main;
        std::vector<Voice> one_shots;
        float volume = 1;
    };
    int start(Mix_Chunk* chunk, bool loop, float volume);
    void play_music(const engine::AudioSource& source, const std::string& name, bool loop);
    void stop_music();
    std::string path_of(const std::string& name, bool* found) const;
    bool owns(const Voice& voice) const;
    void halt(const Voice& voice);

    std::string dir_;
    std::map<std::string, Mix_Chunk*> clips_;  // null: could not be read (logged once)
    std::map<const engine::AudioSource*, SourceState> sources_;
    std::vector<std::uint64_t> channel_serial_;  // which play a channel carries now
    std::uint64_t next_serial_ = 1;

    Mix_Music* music_ = nullptr;
    std::string music_name_;
    const engine::AudioSource* music_source_ = nullptr;
    float master_ = 1;
};

}  // namespace platform::sdl
