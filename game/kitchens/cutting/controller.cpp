/*
 * Puts the scene's controller in a static slot and lists its object references under their names.
 */
#include "game/kitchens/cutting/controller.h"

namespace game {

engine::Slot<engine::Ref<Cutting_Scene_Main>> Cutting_Scene_Main::_inst;

void Cutting_Scene_Main::start() {
    // A filled slot is kept, so a later controller never replaces it.
    if (!_inst) _inst = ref<Cutting_Scene_Main>();
}

void Cutting_Scene_Main::fields(engine::FieldList& f) const {
    f.add("Onion_Items", Onion_Items)
        .add("Tomato_Items", Tomato_Items)
        .add("Next_Btn", Next_Btn)
        .add("Tomato_Knife", Tomato_Knife)
        .add("Celebration_S", Celebration_S);
}

}  // namespace game
