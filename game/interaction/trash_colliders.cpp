/*
 * Handles trigger contacts: a bin destroys an entering object tagged Sticker or Toy and plays a
 * sound, while an exit collider destroys its own object, not the visitor, when something tagged
 * pasta leaves.
 */
#include "game/interaction/trash_colliders.h"

#include "engine/log.h"
#include "engine/world.h"
#include "game/core/sound_halper.h"

namespace game {

namespace {

void Throw_Away(engine::GameObject& other) {
    if (other.tag != "Sticker" && other.tag != "Toy") return;
    engine::destroy(other);
    // The helper is looked up after the object is destroyed, so without one the object still goes
    // and only an error is logged.
    if (auto helper = engine::world().find_component<SoundHalper>())
        helper->PlaySound("trash 3Snd");
    else
        engine::log_error("DustBinCollider: no SoundHalper in the scene for \"trash 3Snd\"");
}

}  // namespace

void DustBinCollider::on_trigger_enter(engine::GameObject& other) { Throw_Away(other); }
void DustBinCollider::on_trigger_enter_2d(engine::GameObject& other) { Throw_Away(other); }

void Exit_Collider::on_trigger_exit(engine::GameObject& other) {
    if (other.tag == "pasta") engine::destroy(game_object());
}
void Exit_Collider::on_trigger_exit_2d(engine::GameObject& other) {
    if (other.tag == "pasta") engine::destroy(game_object());
}

}  // namespace game
