/*
 * Fills a bar and opens the main menu through two independent sequences, both begun in start().
 * The bar never triggers the load: it steps every 0.3 s while the other sequence waits a fixed 3
 * s, and they end together only because ten steps take the same 3 s.
 */
#include "game/core/loading_scene_script.h"

#include "engine/scenes.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/core/scene_names.h"

namespace game {

void Loading_scene_script::start() {
    valueofFillbar = 0;
    start_sequence(Fill_Bar());
    world().services().keep_screen_on(true);
    start_sequence(Load_Main_Menu());
}

engine::Sequence Loading_scene_script::Fill_Bar() {
    // Ten steps of a tenth; the small margin keeps float sums from adding an eleventh.
    while (valueofFillbar < 1 - 1e-4f) {
        valueofFillbar += 0.1f;
        if (valueofFillbar > 1 - 1e-4f) valueofFillbar = 1;
        filbar->fill_amount = valueofFillbar;
        co_await engine::wait(0.3);
    }
}

engine::Sequence Loading_scene_script::Load_Main_Menu() {
    co_await engine::wait(3);
    world().scenes().load(scene::Main_Menu);
}

void Loading_scene_script::fields(engine::FieldList& f) const { f.add("filbar", filbar); }

}  // namespace game
