/*
 * Polls the sound each frame and steps the z angle by elapsed time, so the frame rate does not
 * change the speed.
 */
#include "game/kitchens/noodle_machine/crank_turn.h"

#include "engine/world.h"

namespace game {

void Crank_Turn::fields(engine::FieldList& f) const { f.add("Machine_Sound", Machine_Sound); }

void Crank_Turn::update() {
    if (!Machine_Sound->is_playing()) return;
    engine::Vec3 e = transform().local_euler();
    // At -360, a 0.1 s frame adds -36 degrees.
    e.z += Degrees_Per_Second * static_cast<float>(world().delta_time());
    transform().set_local_euler(e);
}

}  // namespace game
