/*
 * Simulates particles: play() starts with a burst, update() ages and moves the live ones, drops
 * the expired and emits what the rate has earned, and emit() draws each new particle's values at
 * random. stop() ends emission only, so particles already out live on, while clear() and
 * on_disable() remove them at once. Positions are stored in world space or relative to the system,
 * as world_space says.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"

namespace engine {

void ParticleSystem::play() {
    // A hidden system does not run; it plays when it is shown (play_on_awake).
    if (destroyed() || !game_object().active_in_hierarchy()) return;
    play_pending_ = false;
    playing_ = true;
    elapsed_ = 0;
    rate_credit_ = 0;
    emit(burst_count);
    // With no rate, a one-shot has nothing left to emit after its burst; update() still ages the
    // particles.
    if (!looping && rate <= 0) playing_ = false;
}

void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::clear() { particles_.clear(); }

bool ParticleSystem::emitting() const { return playing_ || play_pending_; }

Vec3 ParticleSystem::origin() const { return transform().position(); }

Vec3 ParticleSystem::world_position(const Particle& p) const {
    return world_space ? p.position : origin() + p.position;
}

void ParticleSystem::on_enable() {
    // Played at this system's next update, so that a system added at run time is wired first.
    if (play_on_awake) play_pending_ = true;
}

void ParticleSystem::on_disable() {
    play_pending_ = false;
    playing_ = false;
    particles_.clear();
}

void ParticleSystem::update() {
    if (play_pending_) {
        play_pending_ = false;
        play();
        return;
    }
    float dt = static_cast<float>(world().delta_time());
    if (dt <= 0) return;

    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.spin * dt;
        p.color.a = lerp(start_color.a, end_alpha, std::min(p.age / p.lifetime, 1.0f));
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_) return;
    double before = elapsed_;
    elapsed_ += dt;
    // A one-shot earns particles only up to its duration: if that is 1, a step from 0.95 to 1.05
    // counts for 0.05 seconds.
    double emitting_until = looping ? elapsed_ : std::min<double>(elapsed_, duration);
    if (rate > 0 && emitting_until > before) rate_credit_ += rate * (emitting_until - before);
    // Only whole particles are emitted and the fraction is carried over, so short frames lose
    // nothing. At 10 per second and steps of 0.016, the credit reaches 1.12 on the seventh step:
    // one is emitted and 0.12 stays.
    int owed = static_cast<int>(rate_credit_);
    rate_credit_ -= owed;
    emit(owed);
    if (looping && duration > 0 && elapsed_ >= duration) {
        // A new loop begins with its burst.
        elapsed_ = std::fmod(elapsed_, static_cast<double>(duration));
        emit(burst_count);
    } else if (!looping && elapsed_ >= duration) {
        playing_ = false;
    }
}

void ParticleSystem::emit(int count) {
    Random& random = world().random();
    Vec3 at = origin();
    float facing = transform().euler().z;
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < max_particles; ++i) {
        Particle p;
        // Kept above zero because update() divides the age by it.
        p.lifetime = std::max(random.range(lifetime_min, lifetime_max), 1e-3f);
        float speed = random.range(speed_min, speed_max);
        p.size = random.range(size_min, size_max);
        // Half the spread lies to each side: direction 90 and spread 30 give 75 to 105 degrees,
        // plus the system's own turn.
        float angle = (direction_degrees + facing + random.range(-spread_degrees / 2, spread_degrees / 2)) * kDegToRad;
        Vec3 offset{};
        if (shape_radius > 0) {
            float a = random.range(0.0f, 360.0f) * kDegToRad;
            // Square root: even over the disc, not bunched at its centre.
            float r = shape_radius * std::sqrt(random.value());
            offset = {std::cos(a) * r, std::sin(a) * r, 0};
        }
        if (rotation_speed != 0) {
            p.rotation = random.range(0.0f, 360.0f);
            p.spin = random.value() < 0.5f ? -rotation_speed : rotation_speed;
        }
        p.color = start_color;
        p.position = world_space ? at + offset : offset;
        p.velocity = Vec3{std::cos(angle), std::sin(angle), 0} * speed;
        particles_.push_back(p);
    }
}

}  // namespace engine
