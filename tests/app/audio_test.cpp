// Sound through SDL2_mixer, on SDL's dummy audio device.
#include "engine/audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/log.h"
#include "engine/world.h"
#include "platform/sdl/audio.h"

namespace {

class Mixer : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when it opens its audio, so it must be set before MixerAudio is
        // made.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::set_log_sink([this](std::string_view l) { log_.emplace_back(l); });
        audio_ = std::make_unique<platform::sdl::MixerAudio>(PK_SOURCE_DIR "/assets/audio");
        a_ = world_.create("A")->add_component<engine::AudioSource>();
        b_ = world_.create("B")->add_component<engine::AudioSource>();
    }
    void TearDown() override {
        // The mixer has to go before SDL_Quit shuts down the library under it. The log sink is
        // removed last, since it writes into this fixture's log_.
        audio_.reset();
        // SDL lets go of its D-Bus connection (used for the audio thread's priority) only here.
        SDL_Quit();
        engine::set_log_sink(nullptr);
    }
    engine::World world_;
    std::unique_ptr<platform::sdl::MixerAudio> audio_;
    engine::Ref<engine::AudioSource> a_, b_;
    std::vector<std::string> log_;
};

// Both sources play the same clip, so playing must be tracked by source and not by clip name.
TEST_F(Mixer, ASourcePlaysItsClipUntilStoppedAndStopsOnlyItself) {
    audio_->play(*a_, "beater_loop", true);
    audio_->play(*b_, "beater_loop", true);
    EXPECT_TRUE(audio_->is_playing(*a_));
    audio_->stop(*a_);
    EXPECT_FALSE(audio_->is_playing(*a_));
    EXPECT_TRUE(audio_->is_playing(*b_));
}

TEST_F(Mixer, PlayingAgainReplacesTheSourcesSoundAndOneShotsGoOnTop) {
    audio_->play(*a_, "blender_loop", true);
    audio_->play(*a_, "beater_loop", true);
    // Mix_Playing(-1) counts the busy channels: 1 means the blender's sound was stopped, not just
    // covered.
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio_->play_one_shot(*b_, "celebration_1");
    EXPECT_FALSE(audio_->is_playing(*b_));  // a one-shot is not the source's own clip
    EXPECT_EQ(Mix_Playing(-1), 2);
    // Stopping a source also ends its one-shots, even though is_playing does not report them.
    audio_->stop(*b_);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(Mixer, AMissingClipLogsItsFileOnceAndStaysSilent) {
    audio_->play(*a_, "no_such_clip", false);
    audio_->play(*a_, "no_such_clip", false);
    EXPECT_FALSE(audio_->is_playing(*a_));
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("no_such_clip.ogg"), std::string::npos) << log_[0];
}

TEST_F(Mixer, MusicStreamsOneTuneAtATimeAndASceneChangeFreesOnlyTheClipsNotPlaying) {
    audio_->play(*a_, "music_bg", true);
    EXPECT_TRUE(audio_->is_playing(*a_));
    EXPECT_EQ(Mix_Playing(-1), 0);  // not on a channel: streamed
    EXPECT_EQ(audio_->decoded_clips(), 0u);
    // A second source with a tune takes the music over.
    audio_->play(*b_, "music_bg", true);
    EXPECT_FALSE(audio_->is_playing(*a_));
    EXPECT_TRUE(audio_->is_playing(*b_));
    // The first source has lost the music already, so stopping it must not silence the second
    // one's tune.
    audio_->stop(*a_);
    EXPECT_TRUE(audio_->is_playing(*b_));

    audio_->play(*a_, "beater_loop", true);
    audio_->play_one_shot(*a_, "celebration_1");
    audio_->play_one_shot(*a_, "coin");
    // Halts the channels but not the streamed music. The loop then starts again from its decoded
    // clip, so the count stays at three: loop, celebration and coin.
    Mix_HaltChannel(-1);
    audio_->play(*a_, "beater_loop", true);
    EXPECT_EQ(audio_->decoded_clips(), 3u);
    audio_->release_idle_clips();
    // The loop is in use and stays; the two finished one-shots are freed.
    EXPECT_EQ(audio_->decoded_clips(), 1u);
    EXPECT_TRUE(audio_->is_playing(*a_));
    EXPECT_TRUE(audio_->is_playing(*b_));
    // Cued again, a freed clip is decoded again.
    audio_->play_one_shot(*b_, "coin");
    EXPECT_EQ(audio_->decoded_clips(), 2u);
    EXPECT_TRUE(log_.empty());
}

}  // namespace
