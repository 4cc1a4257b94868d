/*
 * Plays the game's sounds through SDL2_mixer, sharing one pool of mixer channels among the audio
 * sources. A play request looks its clip up in a cache, starts it on a free channel and records
 * the channel with a serial number in the source's state. The mixer reuses channels, so a recorded
 * channel is halted or changed only while its serial still matches the one stored for that
 * channel.
 */
#include "platform/sdl/audio.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/log.h"

namespace platform::sdl {

namespace {
constexpr int kChannels = 32;

// Out-of-range volumes are clamped first: 0.5 gives 64 of the mixer's 128, and 1.7 gives 128.
int mixer_volume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

bool valid_clip_name(const std::string& name) {
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string::npos;
}
}  // namespace

MixerAudio::MixerAudio(std::string audio_dir) : dir_(std::move(audio_dir)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(std::string("no audio: ") + SDL_GetError());
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Copied before the next SDL call can overwrite it. The destructor does not run when a
        // constructor throws, so the audio subsystem is shut down here.
        std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("cannot open the audio device: " + why);
    }
    int channels = Mix_AllocateChannels(kChannels);
    channel_serial_.assign(static_cast<std::size_t>(std::max(channels, 0)), 0);
}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : clips_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::clip(const std::string& name) {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (valid_clip_name(name)) {
        bool opened = false;
        for (const char* ext : {".ogg", ".wav"}) {
            std::string path = dir_ + "/" + name + ext;
            if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
                opened = true;
                chunk = Mix_LoadWAV_RW(rw, 1);
                if (!chunk) engine::log_error("audio: cannot read " + path + ": " + Mix_GetError());
                // The first file that opens decides: an unreadable .ogg does not fall back to the
                // .wav.
                break;
            }
        }
        if (!opened) engine::log_error("audio: no clip '" + name + "' (" + dir_ + "/" + name + ".ogg)");
    } else {
        engine::log_error("audio: '" + name + "' is not a clip name");
    }
    // Failures are cached as null too, so a bad name is neither looked up on disk nor logged
    // again.
    clips_[name] = chunk;
    return chunk;
}

int MixerAudio::start(Mix_Chunk* chunk, bool loop, float volume) {
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0) return -1;  // every channel busy: this sound is skipped
    // A channel keeps the volume of its previous sound, so it is set on every start.
    Mix_Volume(ch, mixer_volume(volume));
    if (static_cast<std::size_t>(ch) >= channel_serial_.size()) channel_serial_.resize(ch + 1, 0);
    // The caller must store this same serial in its Voice and then advance next_serial_, or the
    // voice will not own its channel.
    channel_serial_[ch] = next_serial_;
    return ch;
}

// A finished sound still owns its channel until another start takes it, so callers that need to
// know whether it is audible also ask Mix_Playing.
bool MixerAudio::owns(const Voice& v) const {
    return v.channel >= 0 && static_cast<std::size_t>(v.channel) < channel_serial_.size() &&
           channel_serial_[v.channel] == v.serial;
}

void MixerAudio::halt(const Voice& v) {
    if (owns(v)) Mix_HaltChannel(v.channel);
}

void MixerAudio::play(const engine::AudioSource& source, const std::string& name, bool loop) {
    SourceState& s = sources_[&source];
    halt(s.main);
    s.main = {};
    // An empty name just ends the main sound; one-shots play on.
    if (name.empty()) return;
    Mix_Chunk* chunk = clip(name);
    if (!chunk) return;
    int ch = start(chunk, loop, s.volume);
    if (ch >= 0) s.main = {ch, next_serial_++};
}

void MixerAudio::play_one_shot(const engine::AudioSource& source, const std::string& name) {
    if (name.empty()) return;
    Mix_Chunk* chunk = clip(name);
    if (!chunk) return;
    SourceState& s = sources_[&source];
    // Finished or displaced one-shots are dropped here, which keeps the list from growing with
    // each call.
    std::erase_if(s.one_shots, [&](const Voice& v) { return !owns(v) || !Mix_Playing(v.channel); });
    int ch = start(chunk, false, s.volume);
    if (ch >= 0) s.one_shots.push_back({ch, next_serial_++});
}

void MixerAudio::stop(const engine::AudioSource& source) {
    auto it = sources_.find(&source);
    if (it == sources_.end()) return;
    halt(it->second.main);
    for (const Voice& v : it->second.one_shots) halt(v);
    sources_.erase(it);
}

bool MixerAudio::is_playing(const engine::AudioSource& source) const {
    auto it = sources_.find(&source);
    if (it == sources_.end()) return false;
    const Voice& v = it->second.main;
    return owns(v) && Mix_Playing(v.channel);
}

void MixerAudio::set_source_volume(const engine::AudioSource& source, float volume) {
    // Creates the state if needed, so a volume set before the first play applies to it.
    SourceState& s = sources_[&source];
    s.volume = volume;
    if (owns(s.main)) Mix_Volume(s.main.channel, mixer_volume(volume));
    for (const Voice& v : s.one_shots)
        if (owns(v)) Mix_Volume(v.channel, mixer_volume(volume));
}

void MixerAudio::set_master_volume(float volume) {
    Mix_MasterVolume(mixer_volume(volume));
    Mix_VolumeMusic(mixer_volume(volume));
}

}  // namespace platform::sdl
