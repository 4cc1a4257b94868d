#include "game/minigames/shelf/controller.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/core/game_manager.h"
#include "game/core/hidden_button_access.h"
#include "game/core/next_btn_mini_game.h"
#include "game/core/scene_names.h"
#include "game/core/way_home.h"

namespace game {

engine::Slot<engine::Ref<Shelf_Mini_Game_Main>> Shelf_Mini_Game_Main::_inst;

void Shelf_Mini_Game_Main::start() {
    // Every visit shows one of the five shelves, drawn from the game's seeded random service
    // so a replayed route meets the same shelf.
    int layouts = std::min<int>(5, static_cast<int>(Array_Active.size()));
    if (layouts > 0) {
        int chosen = world().random().range(0, layouts);
        if (auto* layout = Array_Active[chosen].try_get())
            layout->set_active(true);
        else
            engine::log_error("Shelf_Mini_Game_Main: shelf layout " + std::to_string(chosen) + " is not set");
    } else {
        engine::log_error("Shelf_Mini_Game_Main: no shelf layouts in Array_Active");
    }

    if (!_inst) _inst = ref<Shelf_Mini_Game_Main>();
    GameManager& game = GameManager::Instance();
    // Played from the main menu's game buttons, it is a game of its own: its Next and its way
    // home (the home button, the back key) lead back to the main menu, not into a dish.
    if (game.Shelf_Played_Alone) {
        if (Next_Btn)
            if (auto next = Next_Btn->component<Next_Btn_Mini_Game>()) next->Scene_Name = std::string(scene::Main_Menu);
        if (auto way = world().find_component<Way_Home>()) {
            way->Leave_To = std::string(scene::Main_Menu);
            if (way->Leave_Dialog)
                for (auto& text : way->Leave_Dialog->components_in_children<engine::Text>(true)) {
                    if (text->game_object().name == "Leave_Question") text->text = "Leave the game?";
                    if (text->game_object().name == "Leave_Hint") text->text = "Your coins are kept.";
                }
        }
    }
    game.Shelf_Played_Alone = false;

    Show_Achievements_Button();
}

}  // namespace game
