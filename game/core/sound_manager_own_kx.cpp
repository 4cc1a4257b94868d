/*
 * Plays the scene's sound and particle cues. Sound cues go through play_clip, directly or after a
 * random draw in play_random, and share the one Controller; particle cues go through burst, which
 * never touches it. Callers get the live player from cue(), while operations() offers the same
 * cues by name. An unset clip, pool or particle system makes its cue do nothing.
 */
#include "game/core/sound_manager_own_kx.h"

#include "engine/render.h"
#include "engine/world.h"

namespace game {

engine::Slot<engine::Ref<SoundManager_Own_KX>> SoundManager_Own_KX::Instance;

// When two players are alive at once, the one that woke first keeps Instance; each still finds its
// own source.
void SoundManager_Own_KX::awake() {
    // The previous scene's player died with its scene, so each scene's own player takes over.
    if (!Instance) Instance = ref<SoundManager_Own_KX>();
    // Taken here as well as at start: a scene script may cue a click from its own start,
    // which can run before this player's.
    if (!Controller) Controller = component<engine::AudioSource>();
}

// Unlike awake, this assigns without a test, so the source on this object replaces a Controller
// set before.
void SoundManager_Own_KX::start() { Controller = component<engine::AudioSource>(); }

// An empty clip returns before the source is touched, so a cue the scene did not set leaves the
// current sound playing.
void SoundManager_Own_KX::play_clip(const std::string& clip) {
    if (clip.empty() || !Controller) return;
    // One source for every cue: setting its clip and playing restarts it and cuts the last cue off.
    Controller->clip = clip;
    Controller->play();
}

// The empty test must come first, because there is no index to draw from an empty pool. The end of
// the range is left out: three clips give 0, 1 or 2. An empty name in the pool ends in play_clip,
// which ignores it.
void SoundManager_Own_KX::play_random(const std::vector<std::string>& pool) {
    if (pool.empty()) return;
    int i = engine::World::current().random().range(0, static_cast<int>(pool.size()));
    play_clip(pool[i]);
}

void SoundManager_Own_KX::burst(const Particles& system) {
    if (auto* p = system.try_get()) p->play();
}

// The three pool cues draw anew on each call, so the same clip can come twice in a row. The cues
// after them each have one fixed clip.
void SoundManager_Own_KX::Click_s() { play_random(clickSound); }
void SoundManager_Own_KX::Part_s() { play_random(particleSounds); }
void SoundManager_Own_KX::Celebration_s() { play_random(celebrationSounds); }
void SoundManager_Own_KX::b_light_on() { play_clip(light_on); }
void SoundManager_Own_KX::b_light_off() { play_clip(light_off); }
void SoundManager_Own_KX::v_o_blower() { play_clip(vo_blowr); }
void SoundManager_Own_KX::v_o_boom() { play_clip(vo_boom); }
void SoundManager_Own_KX::v_o_dust_remover() { play_clip(vo_dust_remover); }
void SoundManager_Own_KX::v_o_dust_paint_brush() { play_clip(vo_paintbrush); }
void SoundManager_Own_KX::v_o_shower() { play_clip(vo_shower); }
void SoundManager_Own_KX::v_o_spider() { play_clip(vo_spider_boom); }
void SoundManager_Own_KX::v_o_spounge() { play_clip(vo_spounge); }
void SoundManager_Own_KX::v_o_viper() { play_clip(vo_viper); }
void SoundManager_Own_KX::v_o_pluck_leaves() { play_clip(vo_pluck_leaves); }
void SoundManager_Own_KX::v_o_put_strawberry() { play_clip(vo_put_strawberry); }

// Also empties the clip name, so the source no longer holds the stopped cue. The next cue sets its
// own clip before it plays.
void SoundManager_Own_KX::StopSound() {
    if (!Controller) return;
    Controller->stop();
    Controller->clip.clear();
}

void SoundManager_Own_KX::superb_part() { burst(superb_partticle); }
void SoundManager_Own_KX::P_Gud_1() { burst(gud_1); }
void SoundManager_Own_KX::P_Gud_2() { burst(gud_2); }
void SoundManager_Own_KX::P_Hit() { burst(hit); }
void SoundManager_Own_KX::P_Magic_Wall() { burst(magic_wall); }
// The cue names do not always match their fields: this one plays part_thread.
void SoundManager_Own_KX::P_Third() { burst(part_thread); }
void SoundManager_Own_KX::P_Star_1() { burst(Star_1); }
void SoundManager_Own_KX::P_Star_2() { burst(Star_2); }
void SoundManager_Own_KX::P_Complete() { burst(complete); }
void SoundManager_Own_KX::P_Fire_Cracker_Boom_Long() { burst(fire_cracker_boom_Long); }
void SoundManager_Own_KX::P_Fire_Cracker_Boom() { burst(fire_cracker_boom); }

// The order matters: the pointer position is stored first, then the system is moved there, then it
// bursts. Without a main camera there is no world position, so nothing moves or plays. The world
// comes from World::current() because cue() can hand out a player that is attached to no object.
void SoundManager_Own_KX::P_Hit_Boom() {
    engine::World& w = engine::World::current();
    engine::Camera* camera = w.main_camera();
    if (!camera) return;
    pos = camera->screen_to_world(w.input().pointer_position, 0);
    P_Hit_Boom_S();
    burst(hit_boom);
}

// Moves the system without playing it. Called by name on its own, it reuses the position of the
// last P_Hit_Boom. The depth is set to 0 whatever the camera conversion gave.
void SoundManager_Own_KX::P_Hit_Boom_S() {
    if (auto* p = hit_boom.try_get()) p->transform().set_position({pos.x, pos.y, 0});
}

void SoundManager_Own_KX::P_V_FX_Thin_Star() { burst(vfx_thin_star); }
void SoundManager_Own_KX::P_Winning_Star() { burst(Winning_Star); }
void SoundManager_Own_KX::P_Shine() { burst(Shine_P); }
void SoundManager_Own_KX::P_Confetty() { burst(ConFetty_P); }
void SoundManager_Own_KX::New_P_Confetty() { burst(ConFetty_new_P); }
void SoundManager_Own_KX::New_P_shine_static() { burst(shine_static_P); }
void SoundManager_Own_KX::New_P_shine_1_down() { burst(shine_1_down_P); }
void SoundManager_Own_KX::New_P_shine_2_down() { burst(shine_2_down_P); }
void SoundManager_Own_KX::New_P_shine_3_down() { burst(shine_3_down_P); }
void SoundManager_Own_KX::New_P_Sprinkle() { burst(sprinkle_new_P); }
void SoundManager_Own_KX::New_P_star_Mid() { burst(star_mid_P); }

// One cue for two systems; either side still plays when the other is not set.
void SoundManager_Own_KX::New_P_star_Side() {
    burst(star_side_right_P);
    burst(star_side_left_P);
}

void SoundManager_Own_KX::New_P_Ballon() { burst(Balloon_P); }
void SoundManager_Own_KX::New_P_Heart() { burst(Heart_P); }

const engine::Operations* SoundManager_Own_KX::operations() const {
    // Animation events and scene buttons reach the cues by name.
    using S = SoundManager_Own_KX;
    // Built once and shared by all players, since it holds method pointers and not objects. A new
    // cue needs a row here before it can be reached by name.
    static const engine::Operations ops = engine::operations_of<S>({
        {"Click_s", &S::Click_s},
        {"Part_s", &S::Part_s},
        {"Celebration_s", &S::Celebration_s},
        {"b_light_on", &S::b_light_on},
        {"b_light_off", &S::b_light_off},
        {"v_o_blower", &S::v_o_blower},
        {"v_o_boom", &S::v_o_boom},
        {"v_o_dust_remover", &S::v_o_dust_remover},
        {"v_o_dust_paint_brush", &S::v_o_dust_paint_brush},
        {"v_o_shower", &S::v_o_shower},
        {"v_o_spider", &S::v_o_spider},
        {"v_o_spounge", &S::v_o_spounge},
        {"v_o_viper", &S::v_o_viper},
        {"v_o_pluck_leaves", &S::v_o_pluck_leaves},
        {"v_o_put_strawberry", &S::v_o_put_strawberry},
        {"StopSound", &S::StopSound},
        {"superb_part", &S::superb_part},
        {"P_Gud_1", &S::P_Gud_1},
        {"P_Gud_2", &S::P_Gud_2},
        {"P_Hit", &S::P_Hit},
        {"P_Magic_Wall", &S::P_Magic_Wall},
        {"P_Third", &S::P_Third},
        {"P_Star_1", &S::P_Star_1},
        {"P_Star_2", &S::P_Star_2},
        {"P_Complete", &S::P_Complete},
        {"P_Fire_Cracker_Boom_Long", &S::P_Fire_Cracker_Boom_Long},
        {"P_Fire_Cracker_Boom", &S::P_Fire_Cracker_Boom},
        {"P_Hit_Boom", &S::P_Hit_Boom},
        {"P_Hit_Boom_S", &S::P_Hit_Boom_S},
        {"P_V_FX_Thin_Star", &S::P_V_FX_Thin_Star},
        {"P_Winning_Star", &S::P_Winning_Star},
        {"P_Shine", &S::P_Shine},
        {"P_Confetty", &S::P_Confetty},
        {"New_P_Confetty", &S::New_P_Confetty},
        {"New_P_shine_static", &S::New_P_shine_static},
        {"New_P_shine_1_down", &S::New_P_shine_1_down},
        {"New_P_shine_2_down", &S::New_P_shine_2_down},
        {"New_P_shine_3_down", &S::New_P_shine_3_down},
        {"New_P_Sprinkle", &S::New_P_Sprinkle},
        {"New_P_star_Mid", &S::New_P_star_Mid},
        {"New_P_star_Side", &S::New_P_star_Side},
        {"New_P_Ballon", &S::New_P_Ballon},
        {"New_P_Heart", &S::New_P_Heart},
    });
    return &ops;
}

// Looks up the live player on each call. Call it again for each cue instead of keeping the
// reference, because a player dies with its scene.
SoundManager_Own_KX& cue() {
    if (auto* live = SoundManager_Own_KX::Instance.try_get()) return *live;
    // Never attached to an object: every field is empty, so every cue does nothing.
    static SoundManager_Own_KX silent;
    return silent;
}

}  // namespace game
