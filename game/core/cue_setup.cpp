/*
 * Builds, in code, the sound and particle objects a scene uses for feedback. A constant table
 * describes each burst; add_burst turns one row into a named child object whose particle system
 * waits to be played, and the builders store the returned handles in the components that own them.
 * add_cue_objects makes the cue player and the music on each call, but the task and level bursts
 * only while SoundManager::Instance is empty. add_sound_halper stands apart and hangs two named
 * sounds below a halper object.
 */
#include "game/core/cue_setup.h"

#include <string>

#include "engine/audio.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/world.h"
#include "game/core/bg_sound_controller.h"
#include "game/core/sound_halper.h"
#include "game/core/sound_manager.h"
#include "game/core/sound_manager_own_kx.h"

namespace game {

namespace {

using engine::ParticleSystem;
using engine::Ref;
using engine::Vec3;

// The bursts are placed for the 12.8 x 7.2 view around the origin and drawn over the scene.
constexpr const char* kBurstLayer = "Default_2";
// Layer and order equal layers::Over and layers::Celebration_Burst in layers.h but are written out
// here, so a change has to be made in both places. At 500 the bursts draw over that layer's bars
// (140), hint hands (160) and other bursts (200); screen canvases still cover them.
constexpr int kBurstOrder = 500;
constexpr float kMusicVolume = 0.7f;

// One particle burst of the cue player: where it starts and how it flies.
struct BurstDef {
    const char* name;
    const char* sprite;
    // Local to the parent object, so these are view coordinates only while the parent sits at the
    // origin.
    Vec3 at;
    int count;
    float speed_min, speed_max;
    // In degrees, with 90 up and -90 down; at a spread of 360 the direction no longer matters.
    float direction, spread;
    // Positive pulls down; a negative value lifts, as for the balloons and hearts.
    float gravity;
    float life_min, life_max;
    float size_min, size_max;
    // From here on the fields have defaults, so a row may stop early. Values are positional,
    // though: kBalloon has to write 0, 0 and 1 for spin, rate and duration just to reach
    // end_alpha.
    float radius = 0;
    float spin = 0;
    float rate = 0;
    float duration = 1;
    float end_alpha = 0;
};

// Stars and sparkles fall back with a little gravity; balloons and hearts float up; confetti
// and shines drift down from the top edge.
// clang-format off
//                       name                      sprite               at               count speed        dir  spread grav   life        size         radius spin rate dur  end_alpha
const BurstDef kSuperb     {"superb_partticle",       "particle_star",     {0, 0.5f, 0},    28, 3, 6,       90,  360,  3,     1, 1.6f,    0.35f, 0.7f,  0,    180};
const BurstDef kGud1       {"gud_1",                  "particle_sparkle",  {-3, 1, 0},      16, 2, 4,       90,  360,  1,     0.8f, 1.2f, 0.3f, 0.6f,   0,    120};
const BurstDef kGud2       {"gud_2",                  "particle_sparkle",  {3, 1, 0},       16, 2, 4,       90,  360,  1,     0.8f, 1.2f, 0.3f, 0.6f,   0,    120};
const BurstDef kHit        {"hit",                    "particle_sparkle",  {0, 0, 0},       10, 1.5f, 3,    90,  360,  0,     0.5f, 0.8f, 0.25f, 0.45f, 0,    0};
// Ten sparkles at once, then more at rate 40 for a duration of 1.2, over a radius of 5 so that
// they fill most of the 12.8 wide view.
const BurstDef kMagicWall  {"magic_wall",             "particle_sparkle",  {0, -0.5f, 0},   10, 0.3f, 0.8f, 90,  60,   0,     1, 1.5f,    0.2f, 0.5f,   5,    90,  40,  1.2f};
const BurstDef kThread     {"part_thread",            "particle_shine",    {0, 0, 0},       8,  0.5f, 1.5f, 90,  360,  0,     0.8f, 1.2f, 0.4f, 0.8f,   0,    0};
const BurstDef kStar1      {"Star_1",                 "particle_star",     {-2.5f, 1.5f, 0},12, 2, 4,       90,  360,  2,     1, 1.4f,    0.3f, 0.6f,   0,    200};
const BurstDef kStar2      {"Star_2",                 "particle_star",     {2.5f, 1.5f, 0}, 12, 2, 4,       90,  360,  2,     1, 1.4f,    0.3f, 0.6f,   0,    200};
const BurstDef kComplete   {"complete",               "particle_confetti", {0, 3.8f, 0},    60, 2, 5,       -90, 70,   2.5f,  2, 3,       0.25f, 0.45f, 4,    270};
// The two crackers sit opposite each other at x -3.5 and 3.5. The long one starts with 20 sparkles
// and keeps emitting for a duration of 2; the short one spends all 36 at once.
const BurstDef kFireLong   {"fire_cracker_boom_Long", "particle_sparkle",  {-3.5f, 2, 0},   20, 3, 6,       90,  360,  3,     0.8f, 1.4f, 0.25f, 0.5f,  0,    0,   30,  2};
const BurstDef kFire       {"fire_cracker_boom",      "particle_sparkle",  {3.5f, 2, 0},    36, 3, 6,       90,  360,  3,     0.8f, 1.4f, 0.25f, 0.5f,  0,    0};
const BurstDef kHitBoom    {"hit_boom",               "particle_sparkle",  {0, 0, 0},       18, 2, 4,       90,  360,  1,     0.6f, 0.9f, 0.3f, 0.5f,   0,    160};
const BurstDef kThinStar   {"vfx_thin_star",          "particle_sparkle",  {0, -1, 0},      14, 0.5f, 1.5f, 90,  40,   0,     1.2f, 1.8f, 0.15f, 0.3f,  3,    0};
const BurstDef kWinning    {"Winning_Star",           "particle_star",     {0, 0.5f, 0},    40, 3, 7,       90,  360,  4,     1.2f, 1.8f, 0.4f, 0.8f,   0,    240};
const BurstDef kShine      {"Shine_P",                "particle_shine",    {0, 0.5f, 0},    6,  0.2f, 0.8f, 90,  360,  0,     1, 1.5f,    0.8f, 1.6f,   0,    0};
// The view's top edge is at 7.2 / 2 = 3.6 and its sides at 12.8 / 2 = 6.4, so a centre at y 4 lies
// just above the picture and a radius of 6.5 covers its full width.
const BurstDef kConfetti   {"ConFetty_P",             "particle_confetti", {0, 4, 0},       80, 1, 3,       -90, 30,   1.5f,  3, 4,       0.25f, 0.45f, 6.5f, 300};
const BurstDef kConfettiNew{"ConFetty_new_P",         "particle_confetti", {0, -3.8f, 0},   70, 6, 9,       90,  50,   5,     2, 2.5f,    0.25f, 0.45f, 2,    300};
const BurstDef kShineStatic{"shine_static_P",         "particle_shine",    {0, 1, 0},       10, 0, 0.3f,    90,  360,  0,     2, 3,       0.6f, 1.4f,   4,    0};
const BurstDef kShine1Down {"shine_1_down_P",         "particle_shine",    {-4, 3.8f, 0},   10, 0.5f, 1.5f, -90, 30,   0,     2, 3,       0.5f, 1,      1,    0};
const BurstDef kShine2Down {"shine_2_down_P",         "particle_shine",    {0, 3.8f, 0},    10, 0.5f, 1.5f, -90, 30,   0,     2, 3,       0.5f, 1,      1,    0};
const BurstDef kShine3Down {"shine_3_down_P",         "particle_shine",    {4, 3.8f, 0},    10, 0.5f, 1.5f, -90, 30,   0,     2, 3,       0.5f, 1,      1,    0};
const BurstDef kSprinkle   {"sprinkle_new_P",         "particle_confetti", {0, 4, 0},       60, 1, 2.5f,    -90, 30,   1.5f,  2.5f, 3.5f, 0.15f, 0.25f, 6,    360};
const BurstDef kStarMid    {"star_mid_P",             "particle_star",     {0, 0.8f, 0},    20, 2, 5,       90,  360,  2.5f,  1, 1.5f,    0.35f, 0.7f,  0,    200};
// The side stars start just inside the edges at 6.4 and -6.4 and shoot up and inwards: 135 degrees
// from the right, 45 from the left. Moving one to the other side means mirroring its angle too.
const BurstDef kStarRight  {"star_side_right_P",      "particle_star",     {6.2f, -1, 0},   18, 4, 7,       135, 30,   4,     1.2f, 1.6f, 0.3f, 0.6f,   0,    200};
const BurstDef kStarLeft   {"star_side_left_P",       "particle_star",     {-6.2f, -1, 0},  18, 4, 7,       45,  30,   4,     1.2f, 1.6f, 0.3f, 0.6f,   0,    200};
// Starts below the bottom edge at -3.6 and lives long enough to cross much of the view: at the
// lowest speed, 1.8 for 3.5 seconds climbs 6.3, from -4.2 to about 2.1, before any lift from the
// negative gravity.
const BurstDef kBalloon    {"Balloon_P",              "particle_balloon",  {0, -4.2f, 0},   14, 1.8f, 3.2f, 90,  20,   -0.2f, 3.5f, 4.5f, 0.6f, 0.9f,   5.5f, 0,   0,   1,   0.6f};
const BurstDef kHeart      {"Heart_P",                "particle_heart",    {0, -0.5f, 0},   14, 1.5f, 3,    90,  120,  -0.5f, 1.2f, 1.8f, 0.4f, 0.7f,   0.5f, 0};
// The run-long task and level bursts of SoundManager.
const BurstDef kTaskComplete{"TaskComplete",          "particle_star",     {0, 0.5f, 0},    30, 3, 6,       90,  360,  3,     1, 1.6f,    0.35f, 0.7f,  0,    200};
const BurstDef kLevelComplete{"MyPart",               "particle_confetti", {0, 4, 0},       90, 1, 3,       -90, 40,   1.5f,  3, 4,       0.25f, 0.45f, 6.5f, 300};
// clang-format on

Ref<ParticleSystem> add_burst(engine::World& world, const BurstDef& def, Ref<engine::GameObject> parent) {
    Ref<engine::GameObject> object = world.create(def.name, parent);
    object->transform().set_local_position(def.at);
    Ref<ParticleSystem> p = object->add_component<ParticleSystem>();
    // A cue plays it; showing the scene must not.
    p->set({.sprite = def.sprite,
            .burst_count = def.count,
            .rate = def.rate,
            .duration = def.duration,
            .lifetime_min = def.life_min,
            .lifetime_max = def.life_max,
            .speed_min = def.speed_min,
            .speed_max = def.speed_max,
            .size_min = def.size_min,
            .size_max = def.size_max,
            .end_alpha = def.end_alpha,
            .gravity = def.gravity,
            .direction_degrees = def.direction,
            .spread_degrees = def.spread,
            .shape_radius = def.radius,
            .rotation_speed = def.spin,
            .sorting_layer = kBurstLayer,
            .order = kBurstOrder,
            .play_on_awake = false});
    return p;
}

Ref<SoundManager_Own_KX> add_cue_player(engine::World& world) {
    Ref<engine::GameObject> root = world.create("SoundManager_Own_KX");
    // Added before the cue component, so the source is already on the object when that component
    // arrives.
    root->add_component<engine::AudioSource>();
    Ref<SoundManager_Own_KX> cues = root->add_component<SoundManager_Own_KX>();

    // The first three cues hold several clips each, the rest one. The compiler cannot check these
    // names against the audio files, so renaming a file means editing it here too.
    cues->clickSound = {"click_1", "click_2", "click_3"};
    cues->particleSounds = {"particle_1", "particle_2"};
    cues->celebrationSounds = {"celebration_1", "celebration_2", "celebration_3"};
    cues->light_on = "light_on";
    cues->light_off = "light_off";
    cues->vo_blowr = "vo_blowr";
    cues->vo_boom = "vo_boom";
    cues->vo_dust_remover = "vo_dust_remover";
    cues->vo_paintbrush = "vo_paintbrush";
    cues->vo_shower = "vo_shower";
    cues->vo_spider_boom = "vo_spider_boom";
    cues->vo_spounge = "vo_spounge";
    cues->vo_viper = "vo_viper";
    cues->vo_pluck_leaves = "vo_pluck_leaves";
    cues->vo_put_strawberry = "vo_put_strawberry";

    // Each burst goes into the field that bears the name of its object. All the handles have one
    // type, so a swapped row or field still compiles and shows up only as the wrong effect.
    cues->superb_partticle = add_burst(world, kSuperb, root);
    cues->gud_1 = add_burst(world, kGud1, root);
    cues->gud_2 = add_burst(world, kGud2, root);
    cues->hit = add_burst(world, kHit, root);
    cues->magic_wall = add_burst(world, kMagicWall, root);
    cues->part_thread = add_burst(world, kThread, root);
    cues->Star_1 = add_burst(world, kStar1, root);
    cues->Star_2 = add_burst(world, kStar2, root);
    cues->complete = add_burst(world, kComplete, root);
    cues->fire_cracker_boom_Long = add_burst(world, kFireLong, root);
    cues->fire_cracker_boom = add_burst(world, kFire, root);
    cues->hit_boom = add_burst(world, kHitBoom, root);
    cues->vfx_thin_star = add_burst(world, kThinStar, root);
    cues->Winning_Star = add_burst(world, kWinning, root);
    cues->Shine_P = add_burst(world, kShine, root);
    cues->ConFetty_P = add_burst(world, kConfetti, root);
    cues->ConFetty_new_P = add_burst(world, kConfettiNew, root);
    cues->shine_static_P = add_burst(world, kShineStatic, root);
    cues->shine_1_down_P = add_burst(world, kShine1Down, root);
    cues->shine_2_down_P = add_burst(world, kShine2Down, root);
    cues->shine_3_down_P = add_burst(world, kShine3Down, root);
    cues->sprinkle_new_P = add_burst(world, kSprinkle, root);
    cues->star_mid_P = add_burst(world, kStarMid, root);
    cues->star_side_right_P = add_burst(world, kStarRight, root);
    cues->star_side_left_P = add_burst(world, kStarLeft, root);
    cues->Balloon_P = add_burst(world, kBalloon, root);
    cues->Heart_P = add_burst(world, kHeart, root);
    return cues;
}

Ref<BgSoundController> add_music(engine::World& world) {
    Ref<engine::GameObject> object = world.create("BgSoundController");
    // The controller wakes first: a copy brought by a later scene switches itself off before its
    // source could start a second tune.
    Ref<BgSoundController> controller = object->add_component<BgSoundController>();
    Ref<engine::AudioSource> music = object->add_component<engine::AudioSource>();
    music->clip = clip::Music;
    music->loop = true;
    music->play_on_awake = true;
    music->volume = kMusicVolume;
    // Handed over only now because the controller had to be added before the source existed.
    controller->MainBgSound = music;
    return controller;
}

// Both bursts are children of the manager's object, so keeping that one object across scenes keeps
// them too.
Ref<SoundManager> add_kept_bursts(engine::World& world) {
    Ref<engine::GameObject> object = world.create("SoundManager");
    Ref<SoundManager> manager = object->add_component<SoundManager>();
    manager->TaskCompletePart = add_burst(world, kTaskComplete, object);
    manager->LevelCompletePart = add_burst(world, kLevelComplete, object);
    return manager;
}

}  // namespace

CueObjects add_cue_objects(engine::World& world) {
    // kept_bursts stays empty when a manager already lives, so code using the result must test
    // that handle first.
    CueObjects made;
    made.player = add_cue_player(world);
    made.music = add_music(world);
    // Made once; the first one keeps itself and its bursts for the whole run.
    if (!SoundManager::Instance) made.kept_bursts = add_kept_bursts(world);
    return made;
}

Ref<SoundHalper> add_sound_halper(engine::World& world) {
    Ref<engine::GameObject> object = world.create("SoundHalper");
    Ref<SoundHalper> halper = object->add_component<SoundHalper>();
    // Both entries must deduce to the same pair type for the braced list to compile; the literals
    // and the clip constants all end up as const char*.
    for (auto [name, clip_name] : {std::pair{"CelClapping", clip::Clapping}, std::pair{"WelDonMy", clip::Well_Done}}) {
        Ref<engine::GameObject> sound = world.create(name, object);
        // Only the clip is set; looping, volume and play-on-awake keep the AudioSource defaults,
        // unlike the music above.
        sound->add_component<engine::AudioSource>()->clip = clip_name;
    }
    return halper;
}

}  // namespace game
