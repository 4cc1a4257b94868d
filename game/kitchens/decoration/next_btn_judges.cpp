// The decoration scene's Next button, which serves the dish to the judges.
#include "game/core/game_manager.h"
#include "game/core/next_btn_pasta.h"

namespace game {

void Next_Btn_Pasta::Next_Btn_Judges_Scene() {
    if (GameManager::Instance().G_Order_Mode() == 1) GameManager::Instance().Order_Mode_Dish_Finished();
    Panel->set_active(true);
}

}  // namespace game
