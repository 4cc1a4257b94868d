/*
 * Plays named sound files for game sources on SDL_mixer's channels and its single music stream. A
 * play request splits by name: a tune goes through play_music, while other names go through clip,
 * which finds or decodes the chunk, and start, which puts it on a free channel. Channels get
 * reused, so start stamps its channel with a serial and the source keeps that pair as a Voice;
 * per-source halts, volume changes and playing checks touch a channel only while the stamps match.
 * Sources are keyed by address and not dereferenced here.
 */
#include "platform/sdl/audio.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/log.h"

namespace platform::sdl {

namespace {
constexpr int kChannels = 32;

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64; values outside 0 to 1 are clamped first.
int mixer_volume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// With no separator and no leading dot, the name can only mean an entry directly inside dir_.
bool valid_clip_name(const std::string& name) {
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string::npos;
}
}  // namespace

MixerAudio::MixerAudio(std::string audio_dir) : dir_(std::move(audio_dir)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(std::string("no audio: ") + SDL_GetError());
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The reason is copied before the clean-up, which could replace it; the destructor does
        // not run when a constructor throws.
        std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("cannot open the audio device: " + why);
    }
    int channels = Mix_AllocateChannels(kChannels);
    // Serial 0 means no play yet: next_serial_ starts at 1, so no started voice matches an unused
    // channel.
    channel_serial_.assign(static_cast<std::size_t>(std::max(channels, 0)), 0);
}

MixerAudio::~MixerAudio() {
    // Playback ends before the chunks and the tune are freed, and both are freed while the mixer
    // is still open.
    Mix_HaltChannel(-1);
    stop_music();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [name, chunk] : clips_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::is_music(const std::string& clip) { return clip.rfind("music_", 0) == 0; }

std::string MixerAudio::path_of(const std::string& name, bool* found) const {
    *found = false;
    for (const char* ext : {".ogg", ".wav"}) {
        std::string path = dir_ + "/" + name + ext;
        if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
            SDL_RWclose(rw);
            *found = true;
            return path;
        }
    }
    // Nothing opened: this path only gives the caller's log line a file to name.
    return dir_ + "/" + name + ".ogg";
}

void MixerAudio::release_idle_clips() {
    std::vector<Mix_Chunk*> playing;
    // Mix_GetChunk still returns the last chunk of a finished channel, so only channels that are
    // playing count.
    for (int ch = 0; ch < static_cast<int>(channel_serial_.size()); ++ch)
        if (Mix_Playing(ch)) playing.push_back(Mix_GetChunk(ch));
    for (auto it = clips_.begin(); it != clips_.end();) {
        // A clip that could not be read stays known, so that it is logged only once.
        if (it->second && std::find(playing.begin(), playing.end(), it->second) == playing.end()) {
            Mix_FreeChunk(it->second);
            it = clips_.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t MixerAudio::decoded_clips() const {
    std::size_t n = 0;
    for (auto& [name, chunk] : clips_) n += chunk != nullptr;
    return n;
}

void MixerAudio::stop_music() {
    if (music_source_) Mix_HaltMusic();
    music_source_ = nullptr;
}

void MixerAudio::play_music(const engine::AudioSource& source, const std::string& name, bool loop) {
    stop_music();
    // Asking for the same tune again reuses the open file, or the earlier failure without a second
    // log line.
    if (name != music_name_) {
        if (music_) Mix_FreeMusic(music_);
        music_ = nullptr;
        music_name_ = name;
        bool found = false;
        std::string path = path_of(name, &found);
        if (!found) {
            engine::log_error("audio: no clip '" + name + "' (" + path + ")");
        } else {
            music_ = Mix_LoadMUS(path.c_str());
            if (!music_) engine::log_error("audio: cannot read " + path + ": " + Mix_GetError());
        }
    }
    if (!music_) return;
    // Set before the start, so the tune does not begin at the previous one's volume.
    Mix_VolumeMusic(mixer_volume(sources_[&source].volume * master_));
    if (Mix_PlayMusic(music_, loop ? -1 : 1) == 0) music_source_ = &source;
}

// The map keeps ownership of the chunk; the pointer is good until release_idle_clips or the
// destructor frees it.
Mix_Chunk* MixerAudio::clip(const std::string& name) {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (valid_clip_name(name)) {
        bool found = false;
        std::string path = path_of(name, &found);
        if (found) {
            chunk = Mix_LoadWAV(path.c_str());
            if (!chunk) engine::log_error("audio: cannot read " + path + ": " + Mix_GetError());
        } else {
            engine::log_error("audio: no clip '" + name + "' (" + path + ")");
        }
    } else {
        engine::log_error("audio: '" + name + "' is not a clip name");
    }
    // Failures are stored as null too, so the next request returns early, without touching the
    // disk or logging.
    clips_[name] = chunk;
    return chunk;
}

int MixerAudio::start(Mix_Chunk* chunk, bool loop, float volume) {
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0) return -1;  // every channel busy: this sound is skipped
    // A channel keeps the volume of its previous sound, so it is set on each start.
    Mix_Volume(ch, mixer_volume(volume));
    if (static_cast<std::size_t>(ch) >= channel_serial_.size()) channel_serial_.resize(ch + 1, 0);
    // The counter is not advanced here: the caller stores this same serial in its Voice and then
    // increments it.
    channel_serial_[ch] = next_serial_;
    return ch;
}

// If a voice holds channel 3 with serial 7 and a later sound takes that channel with serial 8, the
// old voice no longer owns it and cannot halt or change the new sound.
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
    if (music_source_ == &source) stop_music();
    if (name.empty()) return;
    // play_music does not check names itself; a bad one falls through to clip, which logs it once.
    if (valid_clip_name(name) && is_music(name)) {
        play_music(source, name, loop);
        return;
    }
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
    // Finished one-shots are dropped here, which keeps the list from growing; a finished voice
    // still owns its channel until reuse, hence the second test.
    std::erase_if(s.one_shots, [&](const Voice& v) { return !owns(v) || !Mix_Playing(v.channel); });
    int ch = start(chunk, false, s.volume);
    if (ch >= 0) s.one_shots.push_back({ch, next_serial_++});
}

void MixerAudio::stop(const engine::AudioSource& source) {
    if (music_source_ == &source) stop_music();
    auto it = sources_.find(&source);
    if (it == sources_.end()) return;
    halt(it->second.main);
    for (const Voice& v : it->second.one_shots) halt(v);
    // The remembered volume goes too, so a later play begins at 1 unless set_source_volume comes
    // first.
    sources_.erase(it);
}

bool MixerAudio::is_playing(const engine::AudioSource& source) const {
    if (music_source_ == &source) return Mix_PlayingMusic() != 0;
    auto it = sources_.find(&source);
    if (it == sources_.end()) return false;
    // One-shots do not count, only the last play().
    const Voice& v = it->second.main;
    return owns(v) && Mix_Playing(v.channel);
}

void MixerAudio::set_source_volume(const engine::AudioSource& source, float volume) {
    // Creates the entry when needed, so a volume set before the first play is kept for it.
    SourceState& s = sources_[&source];
    s.volume = volume;
    if (music_source_ == &source) Mix_VolumeMusic(mixer_volume(volume * master_));
    if (owns(s.main)) Mix_Volume(s.main.channel, mixer_volume(volume));
    for (const Voice& v : s.one_shots)
        if (owns(v)) Mix_Volume(v.channel, mixer_volume(volume));
}

void MixerAudio::set_master_volume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    // This scales the channels only, not the music. With master and source both at 0.5, the tune
    // is set to 0.25 of 128, which is 32.
    Mix_MasterVolume(mixer_volume(master_));
    // The music's own volume carries the master volume too.
    if (music_source_) Mix_VolumeMusic(mixer_volume(sources_[music_source_].volume * master_));
}

}  // namespace platform::sdl
