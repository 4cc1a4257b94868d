/*
 * Leads from the rolled dough to the scene that shapes it: Next_Btn_F() reads the chosen shape
 * from GameManager, Shaping_Scene_After_Rolling() turns it into a scene name, and that scene is
 * loaded. start() puts the controller into _inst, where the end of the rolling finds the Next
 * button, so it has to run before the bar is full.
 */
#include "game/kitchens/rolling/controller.h"

#include <string>

#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/world.h"
#include "game/core/game_manager.h"
#include "game/core/scene_names.h"

namespace game {

engine::Slot<engine::Ref<Pasta_Making_3_Main_KX>> Pasta_Making_3_Main_KX::_inst;

std::optional<std::string_view> Shaping_Scene_After_Rolling(int pasta_shape) {
    if (pasta_shape >= 1 && pasta_shape <= 3) return scene::Pasta_Dough_Shape123;
    if (pasta_shape == 4 || pasta_shape == 5) return scene::Pasta_Dough_Shape45;
    // Shape 6 never comes here (its dough goes straight into the noodle machine), but a Next
    // that still sees it takes it there.
    if (pasta_shape == 6) return scene::Pasta_Making_Shape6;
    return std::nullopt;
}

void Pasta_Making_3_Main_KX::start() {
    if (!_inst) _inst = ref<Pasta_Making_3_Main_KX>();
}

void Pasta_Making_3_Main_KX::fields(engine::FieldList& f) const { f.add("Next_Btn", Next_Btn); }

void Pasta_Making_3_Main_KX::Next_Btn_F() {
    int shape = GameManager::Instance().G_Pasta_Shape;
    std::optional<std::string_view> next = Shaping_Scene_After_Rolling(shape);
    // A shape such as 0 or 7 has no scene: it is logged and the child stays here, free to tap Next
    // again.
    if (!next) {
        engine::log_line("Pasta_Making_3_Main_KX: no shaping scene for pasta shape " + std::to_string(shape) +
                         ", Next stays here");
        return;
    }
    world().scenes().load(*next);
}

const engine::Operations* Pasta_Making_3_Main_KX::operations() const {
    // Static, so the returned pointer outlives the call and all controllers share one table.
    static const engine::Operations ops = engine::operations_of<Pasta_Making_3_Main_KX>({
        {"Next_Btn_F", &Pasta_Making_3_Main_KX::Next_Btn_F},
    });
    return &ops;
}

}  // namespace game
