// The topping scene's Next button, which finishes the dish by mode.
#include "engine/render.h"
#include "engine/scenes.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/game_manager.h"
#include "game/core/next_btn_pasta.h"
#include "game/core/scene_names.h"
#include "game/kitchens/toppings/controller.h"
#include "game/serving/book_checking_controller.h"

namespace game {

namespace {

// Where the Next button goes once the dish is done: off to the right, under the pop-up.
constexpr float kNextAway = 540;

void send_next_away(const engine::Ref<engine::GameObject>& next) {
    engine::tween_anchor_x(next->component<engine::RectTransform>(), kNextAway, 1.5).ease(engine::Ease::OutBounce);
}

}  // namespace

void Next_Btn_Pasta::Next_Btn_Topping_Scene() {
    const GameManager& game = GameManager::Instance();
    Topping_Main_Scene& scene = Topping_Main_Scene::_inst.get();
    if (game.G_Order_Mode() == 1) {
        scene.Topping_Plate->set_active(false);
        scene.Plate_Hand->set_active(false);
        world().keep_across_loads(*scene.Pasta_Shape_Item);
        world().scenes().load(scene::Decoration);
    } else if (game.G_Book_Mode() == 1) {
        scene.Level_Cmp_Pop_Up->set_active(true);
        if (auto* book = Book_Checking_Controller::_inst.try_get()) book->Hint_Hand_Item->set_active(false);
        send_next_away(scene.Next_Btn);
    } else {
        scene.Level_Cmp_Pop_Up->set_active(true);
        send_next_away(scene.Next_Btn);
        GameManager::Instance().Free_Mode_Dish_Finished();
    }
}

}  // namespace game
