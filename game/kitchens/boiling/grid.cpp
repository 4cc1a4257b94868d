#include "game/kitchens/boiling/grid.h"

#include "engine/log.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/kitchens/boiling/jug.h"
#include "game/interaction/next_slide.h"
#include "game/kitchens/boiling/controller.h"
#include "game/serving/book_checking_controller.h"
#include "game/serving/donut_controller_comparison_kx.h"

namespace game {

using engine::wait;

namespace {

std::string picture_of(const engine::GameObject& packet) {
    auto renderer = packet.component<engine::SpriteRenderer>();
    return renderer ? renderer->sprite : std::string();
}

}  // namespace

void Grid_Ingrediant_Script::Grid_Press_Btn(int btn) {
    int index = btn - 1;
    if (index < 0 || index >= static_cast<int>(Active_Grid.size()) ||
        index >= static_cast<int>(Active_Grid_Packets.size())) {
        engine::log_warning("ingredient grid: no ingredient " + std::to_string(btn));
        return;
    }
    GameManager& gm = GameManager::Instance();
    Grid_Btn = index;
    gm.G_Ingrediants = btn;

    Active_Grid[index]->set_active(true);
    engine::tween_scale(Active_Grid[index], {1, 1, 1}, 0.5);
    engine::tween_scale(Main_Grid, {0, 0, 0}, 0);

    if (gm.G_Order_Mode() == 1)
        Donut_Controller_Comparison_KX::Record(&Donut_Creat::Boil_Toppimg, picture_of(*Active_Grid_Packets[index]));

    invoke(0.6, [this] { Active_Box_Collider(); });
}

void Grid_Ingrediant_Script::Active_Box_Collider() {
    if (auto box = Active_Grid_Packets[Grid_Btn]->component<engine::BoxCollider>()) box->set_enabled(true);
}

void Coll_Grid_Item::on_trigger_enter(engine::GameObject& other) { start_sequence(Drop_In_Pot(other.ref())); }

engine::Sequence Coll_Grid_Item::Drop_In_Pot(engine::Ref<engine::GameObject> other) {
    co_await wait(0.01);
    if (dropped_ || !other || game_object().tag != Game_Object || other->name != Col_Game_Object) co_return;
    dropped_ = true;

    GameManager& gm = GameManager::Instance();
    if (gm.G_Book_Mode() == 1)
        if (auto* holder = Book_Checking_Controller::_inst.try_get()) {
            holder->_inst_order_select._inst_order_making.Boiling_Topping = picture_of(game_object());
            holder->Compare_Topping_Boiling();
        }

    engine::destroy(component<Drag_Item_Boiling_Pasta>());
    engine::tween_local_rotate(game_object(), {1, 1, 50}, 0.5);
    engine::tween_local_move(game_object(), {0.5f, 0.7f, 0}, 0.1);
    engine::tween_scale(Hand, {0, 0, 0}, 0);
    co_await wait(0.5);

    if (engine::GameObject* spill = transform().child(0)) spill->set_active(true);
    engine::tween_local_move(game_object(), {1.8f, 2.31f, 0}, 2);
    co_await wait(0.5);

    for (const auto& piece : Active_Ingrediants_item) {
        piece->set_active(true);
        co_await wait(0.08);
    }

    co_await wait(0.3);
    engine::tween_local_move_x(game_object(), 20, 0.7);
    co_await wait(0.7);

    slide_in_next(Boiling_Pasta_Main::_inst.get().Next_Btn);
    cue().Celebration_s();
    cue().New_P_Ballon();
}

}  // namespace game
