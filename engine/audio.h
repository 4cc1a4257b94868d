#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/object.h"

namespace engine {

class AudioSource;

// What the platform plays sound with. Clips are named by file (assets/audio/NAME.ogg).
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void play(const AudioSource& source, const std::string& clip, bool loop) = 0;
    virtual void play_one_shot(const AudioSource& source, const std::string& clip) = 0;
    virtual void stop(const AudioSource& source) = 0;
    virtual bool is_playing(const AudioSource& source) const = 0;
    virtual void set_source_volume(const AudioSource& source, float volume) = 0;
    virtual void set_master_volume(float volume) = 0;
};

// No device: nothing is heard, but a source reports "is playing" for its clip's length.
class SilentAudio : public AudioDevice {
public:
    explicit SilentAudio(World& world) : world_(world) {}
    void set_clip_length(const std::string& clip, double seconds) { lengths_[clip] = seconds; }
    double clip_length(const std::string& clip) const;
    // Clip lengths come from the audio folder (WAV and OGG headers), each read when first asked for.
    void load_lengths(const std::string& folder);

    void play(const AudioSource& source, const std::string& clip, bool loop) override;
    void play_one_shot(const AudioSource& source, const std::string& clip) override;
    void stop(const AudioSource& source) override;
    bool is_playing(const AudioSource& source) const override;
    void set_source_volume(const AudioSource&, float) override {}
    void set_master_volume(float) override {}

    // For tests: every clip started, in order, with the source's object name.
    struct Played {
        std::string object;
        std::string clip;
        bool one_shot;
    };
    const std::vector<Played>& history() const { return history_; }
    void clear_history() { history_.clear(); }

private:
    World& world_;
    std::string folder_;
    mutable std::map<std::string, double> lengths_;  // 0: the folder has no readable clip of that name
    struct Playing {
        std::string clip;
        double ends;
        bool loop;
    };
    std::map<const AudioSource*, Playing> playing_;
    std::vector<Played> history_;
};

class AudioSource : public Component {
public:
    std::string clip;
    bool loop = false;
    bool play_on_awake = false;
    float volume = 1;

    void play();
    void play_one_shot(const std::string& one_shot_clip);
    void stop();
    bool is_playing() const;

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;
};

}  // namespace engine
