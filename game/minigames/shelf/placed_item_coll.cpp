/*
 * Settles a grocery on its outline and counts it; the fourth ends the round and, through the
 * controller's _inst, brings in the Next button.
 */
#include "game/minigames/shelf/placed_item_coll.h"

#include "engine/ease.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/interaction/drag_variants.h"
#include "game/interaction/next_slide.h"
#include "game/minigames/shelf/controller.h"
#include "game/minigames/shelf/drag_shelf_mini_game.h"
#include "game/minigames/round_end.h"

namespace game {

engine::Slot<int> Placed_Item_Coll::count{0};

// The count is shared by the places and reset by each as it starts, so a shelf's places must all
// have started before its first grocery lands.
void Placed_Item_Coll::start() { count = 0; }

void Placed_Item_Coll::on_trigger_enter(engine::GameObject& other) {
    engine::GameObject* item = col_game_obj.try_get();
    if (item == nullptr || item != &other) return;

    // It snaps in while the finger is still down: without its drag it neither follows nor returns.
    destroy(item->component<Drag_Shelf_Mini_Game>());
    if (auto box = item->component<engine::BoxCollider>()) box->set_enabled(false);

    // Works because both share a parent. The grocery also takes the place's z: cereal_box goes
    // from (0.65, -1.05, -1) to (-3.6, 1.37, 0).
    item->transform().set_local_position(transform().local_position());

    if (auto outline = component<engine::SpriteRenderer>()) outline->set_enabled(false);
    // With both boxes off, this pair cannot trigger again and be counted twice.
    if (auto box = component<engine::BoxCollider>()) box->set_enabled(false);

    if (auto* thunk = Place_s.try_get()) thunk->play();

    count += 1;
    cue().Celebration_s();
    cue().Click_s();
    cue().Part_s();

    if (count == kGroceriesPerShelf) {
        // Traced before the controller is looked up, so the win is reported even without one.
        trace_round_end(world(), "shelf", Round::Won);
        Shelf_Mini_Game_Main* main = Shelf_Mini_Game_Main::_inst.try_get();
        if (main == nullptr) return;
        if (main->Next_Btn) slide_in_next(main->Next_Btn);
        cue().New_P_Ballon();
        cue().Celebration_s();
    }
}

}  // namespace game
