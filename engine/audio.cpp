/*
 * Plays no sound but keeps the books on it: which source has which clip, when that clip would end
 * on the world's real time, and a history of what was asked for. AudioSource forwards its calls to
 * the world's audio service, and SilentAudio answers is_playing from the clip length read out of
 * the file headers. Lengths are read on first use and kept by clip name.
 */
#include "engine/audio.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/log.h"
#include "engine/world.h"

namespace engine {

namespace {

// The top byte is widened first, as shifting it as an int could reach the sign bit.
std::uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }

// Length in seconds from a WAV or OGG Vorbis file's headers; 0 when unknown.
double read_length(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), {});
    // This also keeps the signature checks and the data.size() - 14 below within the buffer.
    if (data.size() < 44) return 0;
    if (std::memcmp(data.data(), "RIFF", 4) == 0) {
        std::uint32_t byte_rate = 0;
        // Chunks start after the 12-byte RIFF header, each with a 4-byte name and a 4-byte size.
        // The byte rate sits 8 bytes into the "fmt " body, so 176400 data bytes at 88200 a second
        // last 2 seconds.
        for (std::size_t i = 12; i + 8 <= data.size();) {
            std::uint32_t size = le32(&data[i + 4]);
            if (std::memcmp(&data[i], "fmt ", 4) == 0 && i + 20 <= data.size()) byte_rate = le32(&data[i + 16]);
            if (std::memcmp(&data[i], "data", 4) == 0) return byte_rate ? double(size) / byte_rate : 0;
            i += 8 + size + (size & 1);
        }
        return 0;
    }
    if (std::memcmp(data.data(), "OggS", 4) == 0) {
        std::uint32_t rate = 0;
        for (std::size_t i = 0; i + 16 < data.size() && i < 512; ++i)
            if (data[i] == 1 && std::memcmp(&data[i + 1], "vorbis", 6) == 0) {
                rate = le32(&data[i + 12]);
                break;
            }
        // The last page's granule position is the total sample count: 88200 at a rate of 44100 is
        // 2 seconds. Starting 14 bytes from the end keeps all 8 granule bytes in range.
        for (std::size_t i = data.size() - 14; i > 0; --i)
            if (std::memcmp(&data[i], "OggS", 4) == 0) {
                std::uint64_t granule = 0;
                for (int b = 7; b >= 0; --b) granule = (granule << 8) | data[i + 6 + b];
                return rate ? double(granule) / rate : 0;
            }
    }
    return 0;
}

}  // namespace

double SilentAudio::clip_length(const std::string& clip) const {
    auto it = lengths_.find(clip);
    if (it == lengths_.end() && !folder_.empty() && !clip.empty() && clip.front() != '.' &&
        clip.find_first_of("/\\") == std::string::npos) {
        // Read when first asked for: the game's start does not wait for every clip's header.
        double len = 0;
        for (const char* ext : {".ogg", ".wav"}) {
            std::error_code ec;
            std::filesystem::path path = std::filesystem::path(folder_) / (clip + ext);
            if (std::filesystem::exists(path, ec)) {
                len = read_length(path);
                break;
            }
        }
        // A missing or unreadable file is stored as 0, so the disk is not asked again for that
        // name; callers get 1 second for it.
        it = lengths_.emplace(clip, len > 0 ? len : 0.0).first;
    }
    return it == lengths_.end() || it->second <= 0 ? 1.0 : it->second;
}

void SilentAudio::load_lengths(const std::string& folder) { folder_ = folder; }

void SilentAudio::play(const AudioSource& source, const std::string& clip, bool loop) {
    if (clip.empty()) return;
    // Entries are keyed by the source's address, so a new clip replaces the one before.
    playing_[&source] = {clip, world_.real_time() + clip_length(clip), loop};
    history_.push_back({source.game_object().name, clip, false});
}

void SilentAudio::play_one_shot(const AudioSource& source, const std::string& clip) {
    if (clip.empty()) return;
    // One-shots go only into the history and leave is_playing as it was.
    history_.push_back({source.game_object().name, clip, true});
}

void SilentAudio::stop(const AudioSource& source) { playing_.erase(&source); }

bool SilentAudio::is_playing(const AudioSource& source) const {
    auto it = playing_.find(&source);
    if (it == playing_.end()) return false;
    // A finished clip's entry may remain, so the end time decides; a loop plays until stopped.
    return it->second.loop || world_.real_time() < it->second.ends;
}

void AudioSource::play() {
    if (!is_active_and_enabled()) return;
    world().audio().set_source_volume(*this, volume);
    world().audio().play(*this, clip, loop);
}

void AudioSource::play_one_shot(const std::string& one_shot_clip) {
    if (!is_active_and_enabled()) return;
    world().audio().play_one_shot(*this, one_shot_clip);
}

void AudioSource::stop() { world().audio().stop(*this); }
bool AudioSource::is_playing() const { return world().audio().is_playing(*this); }

void AudioSource::on_enable() {
    if (play_on_awake) play();
}
void AudioSource::on_disable() { stop(); }
void AudioSource::on_destroy() { stop(); }

}  // namespace engine
