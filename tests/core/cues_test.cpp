// The cue player, the named-object sounds, the run-long bursts and the background music.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/audio.h"
#include "engine/particles.h"
#include "engine/render.h"
#include "game/core/bg_sound_script.h"
#include "game/core/cue_setup.h"
#include "game/core/sound_halper.h"

using namespace core_test;
using engine::AudioSource;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Ref;
using game::SoundManager_Own_KX;

namespace {

namespace fs = std::filesystem;

// Checks the game's sounds and bursts by loading small scenes, firing cues and reading back the
// silent audio's history, the source's current clip and the live particles. Tables pair the cue
// names with the player fields they should use, so a cue wired to the wrong clip or burst shows up
// by name. Clip and sprite names are also looked up in the source tree's assets, because silent
// audio would not reveal a missing file. The later tests move between scenes to see which players
// are replaced, which live on and which pile up as copies.
bool clip_file_exists(const std::string& clip) {
    fs::path dir = fs::path(PK_SOURCE_DIR) / "assets" / "audio";
    return fs::exists(dir / (clip + ".ogg")) || fs::exists(dir / (clip + ".wav"));
}

// Bursts draw svg sprites, so one extension is enough here, while a clip may be either ogg or wav.
bool sprite_file_exists(const std::string& sprite) {
    return fs::exists(fs::path(PK_SOURCE_DIR) / "assets" / "sprites" / (sprite + ".svg"));
}

// The camera stands back at z -10 and looks at the z 0 plane where the bursts are placed. The
// hit-boom cue needs it to turn the finger's screen position into a world position.
Ref<GameObject> add_camera(engine::World& world) {
    Ref<GameObject> camera = world.create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().set_local_position({0, 0, -10});
    camera->add_component<engine::Camera>()->half_height = 3.6f;
    return camera;
}

// A scene script that clicks from its own start, which runs before the cue player's.
struct Clicks_At_Start : engine::Component {
    void start() override { game::cue().Click_s(); }
};

using Burst = SoundManager_Own_KX::Particles SoundManager_Own_KX::*;
// The fields are held as pointers to members, so one constant table can be applied to whichever
// player the loaded scene has made. The list has room for several systems because New_P_star_Side
// sets off a right and a left burst with one call.
struct ParticleCue {
    const char* operation;
    std::vector<Burst> systems;
};

// The first entry is the name given to call_operation and need not resemble the field: P_Third,
// for instance, fires part_thread. A new burst cue needs a row here to have its sprite and its
// firing checked.
const std::vector<ParticleCue> kParticleCues = {
    {"superb_part", {&SoundManager_Own_KX::superb_partticle}},
    {"P_Gud_1", {&SoundManager_Own_KX::gud_1}},
    {"P_Gud_2", {&SoundManager_Own_KX::gud_2}},
    {"P_Hit", {&SoundManager_Own_KX::hit}},
    {"P_Magic_Wall", {&SoundManager_Own_KX::magic_wall}},
    {"P_Third", {&SoundManager_Own_KX::part_thread}},
    {"P_Star_1", {&SoundManager_Own_KX::Star_1}},
    {"P_Star_2", {&SoundManager_Own_KX::Star_2}},
    {"P_Complete", {&SoundManager_Own_KX::complete}},
    {"P_Fire_Cracker_Boom_Long", {&SoundManager_Own_KX::fire_cracker_boom_Long}},
    {"P_Fire_Cracker_Boom", {&SoundManager_Own_KX::fire_cracker_boom}},
    {"P_Hit_Boom", {&SoundManager_Own_KX::hit_boom}},
    {"P_V_FX_Thin_Star", {&SoundManager_Own_KX::vfx_thin_star}},
    {"P_Winning_Star", {&SoundManager_Own_KX::Winning_Star}},
    {"P_Shine", {&SoundManager_Own_KX::Shine_P}},
    {"P_Confetty", {&SoundManager_Own_KX::ConFetty_P}},
    {"New_P_Confetty", {&SoundManager_Own_KX::ConFetty_new_P}},
    {"New_P_shine_static", {&SoundManager_Own_KX::shine_static_P}},
    {"New_P_shine_1_down", {&SoundManager_Own_KX::shine_1_down_P}},
    {"New_P_shine_2_down", {&SoundManager_Own_KX::shine_2_down_P}},
    {"New_P_shine_3_down", {&SoundManager_Own_KX::shine_3_down_P}},
    {"New_P_Sprinkle", {&SoundManager_Own_KX::sprinkle_new_P}},
    {"New_P_star_Mid", {&SoundManager_Own_KX::star_mid_P}},
    {"New_P_star_Side", {&SoundManager_Own_KX::star_side_right_P, &SoundManager_Own_KX::star_side_left_P}},
    {"New_P_Ballon", {&SoundManager_Own_KX::Balloon_P}},
    {"New_P_Heart", {&SoundManager_Own_KX::Heart_P}},
};

using Clip = std::string SoundManager_Own_KX::*;
// Describes a cue tied to one fixed clip. Cues that draw from a pool, such as Click_s, are tested
// apart, as their clip can be any member of the pool.
struct SoundCue {
    const char* operation;
    Clip clip;
};

const std::vector<SoundCue> kSoundCues = {
    {"b_light_on", &SoundManager_Own_KX::light_on},
    {"b_light_off", &SoundManager_Own_KX::light_off},
    {"v_o_blower", &SoundManager_Own_KX::vo_blowr},
    {"v_o_boom", &SoundManager_Own_KX::vo_boom},
    {"v_o_dust_remover", &SoundManager_Own_KX::vo_dust_remover},
    {"v_o_dust_paint_brush", &SoundManager_Own_KX::vo_paintbrush},
    {"v_o_shower", &SoundManager_Own_KX::vo_shower},
    {"v_o_spider", &SoundManager_Own_KX::vo_spider_boom},
    {"v_o_spounge", &SoundManager_Own_KX::vo_spounge},
    {"v_o_viper", &SoundManager_Own_KX::vo_viper},
    {"v_o_pluck_leaves", &SoundManager_Own_KX::vo_pluck_leaves},
    {"v_o_put_strawberry", &SoundManager_Own_KX::vo_put_strawberry},
};

// Used where a cue may pick any clip of its pool, so a test can ask for membership but not for one
// particular clip.
bool contains(const std::vector<std::string>& pool, const std::string& clip) {
    return std::find(pool.begin(), pool.end(), clip) != pool.end();
}

class Cues : public CoreTest {
protected:
    // The builders are only registered here; a scene's objects come into being when a test loads
    // it. Menu and Kitchen both add the cue objects, which lets tests see what happens to second
    // copies. Garden has just a camera, so whatever sound object is found there has outlived its
    // own scene.
    Cues() {
        add_scene("Menu", [](engine::World& w) {
            add_camera(w);
            game::add_cue_objects(w);
        });
        add_scene("Kitchen", [](engine::World& w) {
            add_camera(w);
            // The stove must be created before the cue objects so that its start runs first. With
            // the order swapped, the test of early cues would no longer meet a cue fired before
            // the player is ready.
            w.create("Stove")->add_component<Clicks_At_Start>();
            game::add_cue_objects(w);
        });
        add_scene("Garden", [](engine::World& w) { add_camera(w); });
    }
    // Looks the player up afresh at each call, so it follows the current scene. A reference kept
    // from it must not be used after another scene is loaded.
    SoundManager_Own_KX& player() { return SoundManager_Own_KX::Instance.get(); }
    AudioSource& controller() { return player().Controller.get(); }
    // Returns copies in playing order, so the result stays valid when the history is cleared or
    // grows afterwards.
    std::vector<engine::SilentAudio::Played> played_on(std::string_view object) {
        std::vector<engine::SilentAudio::Played> out;
        for (auto& p : audio().history())
            if (p.object == object) out.push_back(p);
        return out;
    }
};

}  // namespace

TEST_F(Cues, EverySceneCuePlaysARealClipOrBurst) {
    load("Menu");
    frame();
    SoundManager_Own_KX& p = player();

    for (const auto* pool : {&p.clickSound, &p.particleSounds, &p.celebrationSounds}) {
        EXPECT_FALSE(pool->empty());
        for (auto& clip : *pool) EXPECT_TRUE(clip_file_exists(clip)) << clip;
    }
    // The file is checked before the cue is fired, so a missing asset and a cue wired to the wrong
    // field give different failures. Comparing the controller's clip with the field catches the
    // second.
    for (auto& [op, clip] : kSoundCues) {
        ASSERT_TRUE(clip_file_exists(p.*clip)) << op << " plays '" << p.*clip << "'";
        audio().clear_history();
        ASSERT_TRUE(p.call_operation(op)) << op;
        EXPECT_EQ(controller().clip, p.*clip) << op;
        EXPECT_TRUE(controller().is_playing()) << op;
    }
    for (auto [op, pool] : {std::pair{"Click_s", &p.clickSound}, std::pair{"Part_s", &p.particleSounds},
                            std::pair{"Celebration_s", &p.celebrationSounds}}) {
        ASSERT_TRUE(p.call_operation(op)) << op;
        EXPECT_TRUE(contains(*pool, controller().clip)) << op << " played '" << controller().clip << "'";
    }

    for (auto& [op, systems] : kParticleCues) {
        for (Burst b : systems) {
            ASSERT_TRUE((p.*b)) << op << ": burst not set";
            EXPECT_TRUE(sprite_file_exists((p.*b)->sprite)) << op << " draws '" << (p.*b)->sprite << "'";
            // No frame passes inside this loop, so a burst wrongly set off by an earlier row's cue
            // is still playing when its own row is reached, and is caught here.
            EXPECT_FALSE((p.*b)->is_playing()) << op << " played before its cue";
        }
        ASSERT_TRUE(p.call_operation(op)) << op;
        for (Burst b : systems) {
            EXPECT_FALSE((p.*b)->particles().empty()) << op << " did not burst";
            (p.*b)->clear();
        }
    }
    EXPECT_EQ(game::BgSoundController::instance->MainBgSound->clip, game::clip::Music);
    EXPECT_TRUE(clip_file_exists(game::clip::Music));
}

// Sounds share one source, so a new one replaces the last, while bursts leave that source alone.
TEST_F(Cues, ANewCueCutsOffTheLastAndABurstInterruptsNothing) {
    load("Menu");
    frame();
    audio().clear_history();

    game::cue().Click_s();
    game::cue().Celebration_s();
    // One source: the click was replaced by the cheer, and nothing was layered on top.
    auto played = played_on("SoundManager_Own_KX");
    ASSERT_EQ(played.size(), 2u);
    EXPECT_FALSE(played[0].one_shot || played[1].one_shot);
    EXPECT_TRUE(contains(player().celebrationSounds, controller().clip));
    EXPECT_TRUE(controller().is_playing());

    // The exact clip is kept, because a pool check would miss a burst cue that switched from one
    // cheer to another.
    std::string cheer = controller().clip;
    game::cue().New_P_Ballon();
    game::cue().New_P_star_Side();
    EXPECT_EQ(controller().clip, cheer);
    EXPECT_TRUE(controller().is_playing());
    // Still the click and the cheer: the two burst cues added no entry of their own.
    EXPECT_EQ(played_on("SoundManager_Own_KX").size(), 2u);

    game::cue().StopSound();
    EXPECT_FALSE(controller().is_playing());
    // Stopping also empties the clip, so the source no longer names the last sound.
    EXPECT_TRUE(controller().clip.empty());
}

TEST_F(Cues, ACueWithNothingSetDoesNothingAndNeverFails) {
    // No scene player at all: the stand-in takes every cue.
    EXPECT_NO_THROW(game::cue().Click_s());
    EXPECT_NO_THROW(game::cue().P_Hit_Boom());

    // A bare player: no source on its object, no clips, no bursts.
    add_scene("Bare", [](engine::World& w) { w.create("Bare_Cues")->add_component<SoundManager_Own_KX>(); });
    load("Bare");
    frame();
    // Drops whatever loading the scene logged, so that the check below sees lines from the cues
    // alone.
    log.clear();
    // Walks the player's own list of operations and not the tables above, so a cue added to that
    // list is covered without a change here.
    for (const engine::Operation& op : *player().operations()) EXPECT_NO_THROW(op.call(player())) << op.name;
    // The message is evaluated only when the check fails, so front is not called on an empty log.
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_TRUE(audio().history().empty());
}

TEST_F(Cues, EachScenesOwnPlayerTakesOverEvenForCuesFromEarlierStarts) {
    load("Menu");
    frame();
    Ref<SoundManager_Own_KX> menu_player = SoundManager_Own_KX::Instance;

    // Cleared before the load and not after it, because the stove clicks while the kitchen is
    // starting.
    audio().clear_history();
    load("Kitchen");
    frame();
    // The reference turns false once its object is destroyed, which shows that the menu's player
    // went with its scene.
    EXPECT_FALSE(menu_player);
    ASSERT_TRUE(SoundManager_Own_KX::Instance);
    // The stove's start ran before the player's and still clicked on the kitchen's player.
    auto played = played_on("SoundManager_Own_KX");
    // Exactly one entry means the early click was neither lost nor played twice.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(contains(player().clickSound, played[0].clip));
}

TEST_F(Cues, HitBoomBurstsWhereTheFingerIsAndTheQuietTwinOnlyMoves) {
    load("Menu");
    frame();
    engine::Camera* camera = world.main_camera();
    ASSERT_NE(camera, nullptr);

    // The finger has to be in place before the cue, which reads the position when it is called.
    world.input().move({960, 180});
    game::cue().P_Hit_Boom();
    engine::Vec3 at = camera->screen_to_world({960, 180}, 0);
    ParticleSystem& boom = player().hit_boom.get();
    EXPECT_FLOAT_EQ(player().pos.x, at.x);
    EXPECT_FLOAT_EQ(player().pos.y, at.y);
    EXPECT_FLOAT_EQ(boom.transform().position().x, at.x);
    EXPECT_FLOAT_EQ(boom.transform().position().y, at.y);
    EXPECT_FLOAT_EQ(boom.transform().position().z, 0);
    EXPECT_FALSE(boom.particles().empty());

    // Emptied and moved well away, so the second cue must do the moving itself. The odd z of 2
    // also shows that the cue puts the burst back on the z 0 plane.
    boom.clear();
    boom.transform().set_position({-5, -3, 2});
    game::cue().P_Hit_Boom_S();
    EXPECT_FLOAT_EQ(boom.transform().position().x, at.x);
    EXPECT_FLOAT_EQ(boom.transform().position().y, at.y);
    EXPECT_FLOAT_EQ(boom.transform().position().z, 0);
    EXPECT_TRUE(boom.particles().empty());
}

TEST_F(Cues, NamedObjectSoundsPlayOnceOverlapOrStopAndReportMissingOnes) {
    Ref<game::SoundHalper> halper;
    add_scene("Popup", [&halper](engine::World& w) {
        halper = game::add_sound_halper(w);
        Ref<GameObject> bin = w.create("trash 3Snd");
        bin->add_component<AudioSource>()->clip = "pop";
    });
    load("Popup");
    for (const char* named : {"CelClapping", "WelDonMy"}) {
        Ref<GameObject> sound = world.find(named);
        ASSERT_TRUE(sound) << named;
        EXPECT_TRUE(clip_file_exists(sound->component<AudioSource>()->clip)) << named;
    }
    // Lengths are set by hand so the test knows when a sound ends. At 0.5 seconds, pop is still
    // playing after one frame and has finished after the 0.6 second wait.
    audio().set_clip_length("pop", 0.5);
    audio().set_clip_length(game::clip::Well_Done, 0.8);
    audio().clear_history();

    halper->PlaySound("trash 3Snd");
    frame();
    halper->PlaySound("trash 3Snd");
    EXPECT_EQ(played_on("trash 3Snd").size(), 1u) << "a sound still playing is not restarted";
    advance(0.6);
    halper->PlaySound("trash 3Snd");
    EXPECT_EQ(played_on("trash 3Snd").size(), 2u) << "a finished sound plays again";

    // Both calls fall in the same frame, and both must be heard: unlike PlaySound, this one layers
    // a one-shot over a sound that is still playing.
    halper->PlaySoundOnce("WelDonMy");
    halper->PlaySoundOnce("WelDonMy");
    auto overlapping = played_on("WelDonMy");
    ASSERT_EQ(overlapping.size(), 2u);
    EXPECT_TRUE(overlapping[0].one_shot && overlapping[1].one_shot);
    EXPECT_EQ(overlapping[1].clip, game::clip::Well_Done);

    halper->PlaySound("CelClapping");
    Ref<AudioSource> clap = world.find("CelClapping")->component<AudioSource>();
    EXPECT_TRUE(clap->is_playing());
    halper->StopSound("CelClapping");
    EXPECT_FALSE(clap->is_playing());

    log.clear();
    halper->PlaySound("CelClap");
    halper->PlaySoundOnce("CelClap");
    halper->StopSound("CelClap");
    // The name matches no object in the scene, so the three calls log one line apiece and go on
    // without failing.
    EXPECT_EQ(log, std::vector<std::string>(3, "Sound Not Found: CelClap"));
}

TEST_F(Cues, BabyLaughAndTheWatchVideoPopupCloseOnce) {
    Ref<game::SoundHalper> halper;
    Ref<GameObject> popup;
    add_scene("Popup", [&](engine::World& w) {
        halper = game::add_sound_halper(w);
        // The laughs are numbered from 1 to 20 with no padding, and the helper finds them by that
        // name.
        for (int i = 1; i <= 20; ++i) w.create("laugh" + std::to_string(i))->add_component<AudioSource>()->clip = "pop";
        popup = w.create("Watch_Video_Popup");
        w.create("Title", popup);
        Ref<GameObject> body = w.create("Body", popup);
        // Position decides which entry loses its button: Body is child 1 of the pop-up, and within
        // it Text is 0, Coin 1 and Watch 2.
        for (const char* n : {"Text", "Coin", "Watch"}) w.create(n, body)->add_component<engine::Button>();
        halper->WatchVideoPopUp = popup;
    });
    load("Popup");
    audio().clear_history();

    // Thirty calls give the choice of laugh many chances to stray; the loop below checks that what
    // played stays within 1 to 20.
    for (int i = 0; i < 30; ++i) halper->PlayBabyLaugh();
    ASSERT_FALSE(audio().history().empty());
    for (auto& p : audio().history()) {
        ASSERT_EQ(p.object.rfind("laugh", 0), 0u) << p.object;
        // Skips the five letters of laugh to leave the number, so laugh12 gives 12.
        int n = std::stoi(p.object.substr(5));
        EXPECT_TRUE(n >= 1 && n <= 20) << p.object;
    }

    halper->ClosePopUpWatchVideo();
    frame();
    EXPECT_FALSE(popup->active_self());
    GameObject* body = popup->transform().child(1);
    // Closing removes the watch entry's button component for good, so a second press cannot start
    // it again. The coin entry keeps its button, which shows that the removal is aimed at one
    // child.
    EXPECT_FALSE(body->transform().child(2)->component<engine::Button>()) << "the watch entry can still be pressed";
    EXPECT_TRUE(body->transform().child(1)->component<engine::Button>());
}

TEST_F(Cues, TheTaskAndLevelBurstsLiveForTheWholeRun) {
    load("Menu");
    frame();
    Ref<game::SoundManager> first = game::SoundManager::Instance;
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->TaskCompletePart);
    ASSERT_TRUE(first->LevelCompletePart);
    EXPECT_EQ(first->TaskCompletePart->game_object().name, "TaskComplete");
    EXPECT_EQ(first->LevelCompletePart->game_object().name, "MyPart");

    // Garden adds no cue objects, so the manager has to survive the change by itself. The second
    // load of Menu then builds another one, which must give way to the first.
    load("Garden");
    frame();
    load("Menu");
    frame();
    EXPECT_EQ(game::SoundManager::Instance, first);
    // count_named includes inactive objects and skips destroyed ones, so a spare copy that was
    // merely hidden would still be counted.
    EXPECT_EQ(count_named("SoundManager"), 1);
    EXPECT_EQ(count_named("TaskComplete"), 1);
    EXPECT_EQ(count_named("MyPart"), 1);

    // The bursts are fired after the scene changes, to show that the surviving manager still holds
    // working particle systems and not references to destroyed ones.
    ASSERT_TRUE(first->call_operation("TaskCompleteParticel"));
    ASSERT_TRUE(first->call_operation("LevelCompleteParticel"));
    EXPECT_FALSE(first->TaskCompletePart->particles().empty());
    EXPECT_FALSE(first->LevelCompletePart->particles().empty());
}

TEST_F(Cues, ReturningToTheMusicsSceneKeepsOneTunePlaying) {
    load("Menu");
    frame();
    Ref<game::BgSoundController> music = game::BgSoundController::instance;
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->MainBgSound->is_playing());

    load("Garden");
    frame();
    // Kitchen adds its own cue objects too, so a second music controller turns up here and a third
    // with the return to Menu.
    load("Kitchen");
    frame();
    load("Menu");
    frame();

    EXPECT_EQ(game::BgSoundController::instance, music);
    EXPECT_EQ(count_named("BgSoundController"), 1);
    EXPECT_TRUE(music->MainBgSound->is_playing());
    int starts = 0;
    for (auto& p : audio().history())
        if (p.clip == game::clip::Music) ++starts;
    // The history has not been cleared in this test, so it covers the whole run. A copy that began
    // the tune before being removed would make this 2 or more, even though one controller is left.
    EXPECT_EQ(starts, 1) << "a copy of the music started";
}

// Unlike BgSoundController, this component does not look for an earlier copy. The object lives on
// into Garden, and loading its scene again adds a second one beside it.
TEST_F(Cues, ThePlainMusicKeeperKeepsEveryCopy) {
    add_scene("Radio", [](engine::World& w) { w.create("Radio")->add_component<game::BgSoundScript>(); });
    load("Radio");
    frame();
    load("Garden");
    frame();
    EXPECT_EQ(count_named("Radio"), 1);
    load("Radio");
    frame();
    EXPECT_EQ(count_named("Radio"), 2);
}
