#pragma once

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "engine/ref.h"
#include "engine/slot.h"

namespace game {

// The scene's player of sound and particle cues. Scripts call its cues by name through
// cue() (or Instance). Every sound cue plays on the one source Controller, so a new cue cuts
// off the one before; particle cues make no sound and never interrupt one. A cue whose clip
// or particle system the scene did not set does nothing.
class SoundManager_Own_KX : public engine::Component {
public:
    // The current scene's cue player; a player destroyed with its scene counts as absent.
    static engine::Slot<engine::Ref<SoundManager_Own_KX>> Instance;

    engine::Ref<engine::AudioSource> Controller;

    // Clip names (files in assets/audio).
    std::vector<std::string> clickSound, particleSounds, celebrationSounds;
    std::string light_on, light_off;
    std::string vo_blowr, vo_boom, vo_dust_remover, vo_paintbrush, vo_shower, vo_spider_boom, vo_spounge, vo_viper,
        vo_pluck_leaves, vo_put_strawberry;

    using Particles = engine::Ref<engine::ParticleSystem>;
    Particles superb_partticle, gud_1, gud_2, hit, magic_wall, part_thread, Star_1, Star_2, complete,
        fire_cracker_boom_Long, fire_cracker_boom, hit_boom, vfx_thin_star, Winning_Star, Shine_P, ConFetty_P,
        ConFetty_new_P, shine_static_P, shine_1_down_P, shine_2_down_P, shine_3_down_P, sprinkle_new_P, star_mid_P,
        star_side_right_P, star_side_left_P, Balloon_P, Heart_P;

    // Last pointer position in world units, stored by P_Hit_Boom.
    engine::Vec3 pos{};

    void awake() override;
    void start() override;
    const engine::Operations* operations() const override;

    // Sound cues.
    void Click_s();
    void Part_s();
    void Celebration_s();
    void b_light_on();
    void b_light_off();
    void v_o_blower();
    void v_o_boom();
    void v_o_dust_remover();
    void v_o_dust_paint_brush();
    void v_o_shower();
    void v_o_spider();
    void v_o_spounge();
    void v_o_viper();
    void v_o_pluck_leaves();
    void v_o_put_strawberry();
    void StopSound();

    // Particle cues.
    void superb_part();
    void P_Gud_1();
    void P_Gud_2();
    void P_Hit();
    void P_Magic_Wall();
    void P_Third();
    void P_Star_1();
    void P_Star_2();
    void P_Complete();
    void P_Fire_Cracker_Boom_Long();
    void P_Fire_Cracker_Boom();
    void P_Hit_Boom();
    void P_Hit_Boom_S();
    void P_V_FX_Thin_Star();
    void P_Winning_Star();
    void P_Shine();
    void P_Confetty();
    void New_P_Confetty();
    void New_P_shine_static();
    void New_P_shine_1_down();
    void New_P_shine_2_down();
    void New_P_shine_3_down();
    void New_P_Sprinkle();
    void New_P_star_Mid();
    void New_P_star_Side();
    void New_P_Ballon();
    void New_P_Heart();

private:
    void play_clip(const std::string& clip);
    void play_random(const std::vector<std::string>& pool);
    static void burst(const Particles& system);
};

// The current scene's cue player, or a silent stand-in when the scene has none, so that a
// cue from a scene without a player simply does nothing.
SoundManager_Own_KX& cue();

}  // namespace game
