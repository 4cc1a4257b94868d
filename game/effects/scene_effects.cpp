/*
 * Shifts a background's texture offset so that it scrolls, and turns a press on the plate into a
 * bite. EatScript converts the pointer to a world point and hands it to FinalScene::AddMask, which
 * drops points off the food, plays the munch and puts the bite mark there. The scroll is worked
 * out afresh from the world's time in each update, so no error adds up from frame to frame.
 */
#include "game/effects/scene_effects.h"

#include <cmath>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/render.h"
#include "engine/services.h"

namespace game {

namespace {
// The particles drawn in front of a scrolling background.
constexpr int kParticleOrder = 50;
// Where the food lies on the plate: bites outside it go nowhere.
constexpr float kFoodHalfWidth = 2.4f, kFoodLow = -1.91f, kFoodHigh = 0;
}  // namespace

// --- the scrolling background ---

void bgScrollling::start() {
    if (auto sprite = component<engine::SpriteRenderer>()) savedOffset = sprite->texture_offset;
    // An object the scene lacks, or one without a particle system, is passed over.
    for (const char* name : {"collision", "partical1"})
        if (engine::Ref<engine::GameObject> o = world().find(name))
            if (auto particles = o->component<engine::ParticleSystem>()) {
                particles->order = kParticleOrder;
                particles->play();
            }
}

void bgScrollling::update() {
    // Only the fraction is used: at speed 0.1 and time 37 the product is 3.7 and the offset 0.7.
    double along = world().time() * speed;
    if (auto sprite = component<engine::SpriteRenderer>())
        sprite->texture_offset = {static_cast<float>(along - std::floor(along)), 0};
}

void bgScrollling::on_disable() {
    // Puts back the offset that start saved.
    if (auto sprite = component<engine::SpriteRenderer>()) sprite->texture_offset = savedOffset;
}

// --- eating ---

void EatScript::on_pointer_down() {
    if (engine::Camera* camera = world().main_camera())
        offset = camera->screen_to_world(world().input().pointer_position, screenPoint.z);
    fsScript->AddMask(offset.x, offset.y);
    // The mouse pointer hides while the child eats, and comes back when the finger lifts.
    world().services().set_cursor_visible(false);
    // Listeners hear of the press after AddMask has run, whether or not the point was on the food.
    ActionDownEvent.invoke();
}

void EatScript::on_pointer_up() { world().services().set_cursor_visible(true); }

void FinalScene::AddMask(float x, float y) {
    engine::log_line("Rect Start");
    // The edges are outside: (1, -1) is a bite, (1, 0) is not.
    if (x > -kFoodHalfWidth && x < kFoodHalfWidth && y > kFoodLow && y < kFoodHigh) {
        if (engine::Ref<engine::GameObject> munch = world().find("eatingsound"))
            if (auto sound = munch->component<engine::AudioSource>()) sound->play();
        if (DepthMask) {
            engine::Ref<engine::GameObject> bite = world().instantiate(DepthMask);
            if (bite) {
                bite->transform().set_position({x, y, 0});
                bite->transform().set_euler({0, 0, 0});
            }
        } else {
            engine::log_error("FinalScene: the bite mark DepthMask is not set");
        }
        engine::log_line("In To The Rect Start");
    }
    engine::log_line("Rect End");
}

}  // namespace game
