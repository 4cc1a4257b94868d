#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

// One live particle, as the backends draw it.
struct Particle {
    Vec3 position{};  // world units; relative to the system's object when it is not world_space
    Vec3 velocity{};
    float size = 0;      // world units across
    float rotation = 0;  // degrees about z
    float spin = 0;      // degrees per second
    Color color{};
    float age = 0;
    float lifetime = 1;
};

// What a particle effect looks like and how it emits: plain settings, set up with designated
// initialisers (ParticleDef{.sprite = "particle_star", .burst_count = 20, .gravity = 3}) and
// handed to ParticleSystem::set.
struct ParticleDef {
    std::string sprite;
    int burst_count = 10;  // emitted at play (and at the start of every loop)
    float rate = 0;        // particles per second while emitting; 0 = bursts only
    float duration = 1;    // seconds of emission for a rate, and the length of one loop
    bool looping = false;
    float lifetime_min = 1, lifetime_max = 1;
    float speed_min = 1, speed_max = 2;
    float size_min = 0.2f, size_max = 0.4f;
    Color start_color{};
    float end_alpha = 0;           // alpha at the end of a particle's life
    float gravity = 0;             // units per second squared, pulling down y
    float direction_degrees = 90;  // centre of the emission cone (0 = right, 90 = up), turned with the object
    float spread_degrees = 360;    // width of the cone; 360 = all round
    float shape_radius = 0;        // particles start anywhere within this disc around the object
    float rotation_speed = 0;      // degrees per second, each particle turning one way or the other
    std::string sorting_layer = "Default";
    int order = 0;
    bool play_on_awake = true;
    bool world_space = true;  // false: particles move with the object
    int max_particles = 1000;
};

// A simple sprite particle effect: a burst when it plays, an optional steady rate while it
// emits, particles that fly out in a cone, fall, spin and fade. Simulated here in game time
// (the backend only draws), with every draw from the world's seeded random service, so a
// route replays the same sparkles. Showing the object plays it from its next update
// (play_on_awake); hiding it stops and clears it.
class ParticleSystem : public Component, public ParticleDef {
public:
    // Takes every setting of the definition at once.
    void set(const ParticleDef& def) { static_cast<ParticleDef&>(*this) = def; }

    // Starts emitting, again from the beginning if it already plays.
    void play();
    // No new particles; the live ones live out their lives.
    void stop();
    void clear();
    // True while emitting or while particles are alive.
    bool is_playing() const { return emitting() || !particles_.empty(); }
    bool emitting() const;

    std::span<const Particle> particles() const { return particles_; }
    // A particle's world position (follows the object for a system that is not world_space).
    Vec3 world_position(const Particle& p) const;

    void on_enable() override;
    void on_disable() override;
    void update() override;

private:
    void emit(int count);
    Vec3 origin() const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool play_pending_ = false;  // shown with play_on_awake, plays at its next update
    double elapsed_ = 0;         // time into the current loop
    double rate_credit_ = 0;     // fractional particles owed to the rate
};

}  // namespace engine
