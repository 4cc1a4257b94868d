#include "game/kitchens/sauce_on_pasta/controller.h"

#include <string>

#include "engine/log.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "game/core/game_manager.h"

namespace game {

namespace {

// Shows entry `number` (counted from 1) of a list. A number past the end names the list in the
// log and shows nothing, so a choice the plate has no picture for leaves it plain.
void Show_Entry(const std::vector<engine::Ref<engine::GameObject>>& list, int number, const char* list_name) {
    if (number < 1) return;
    if (number > static_cast<int>(list.size())) {
        engine::log_warning(std::string("Sauce_Add_On_Pasta_Main: no entry ") + std::to_string(number) + " in " +
                            list_name + " (it has " + std::to_string(list.size()) + ")");
        return;
    }
    list[number - 1]->set_active(true);
}

// How the plate slides in from the right and the pan goes out to the left.
constexpr double kSlideSeconds = 0.8;
constexpr float kPanGoneX = -12;
// The bowl's Next button goes back off the right edge.
constexpr float kParkedX = 300;

}  // namespace

void Sauce_Add_On_Pasta_Main::start() {
    const GameManager& gm = GameManager::Instance();
    // No shape chosen (a scene opened on its own): the plate stays empty.
    if (gm.G_Pasta_Shape <= 0) return;
    Show_Entry(Shapes, gm.G_Pasta_Shape, "Shapes");
    Show_Entry(Active_Ingrediants, gm.G_Ingrediants, "Active_Ingrediants");
}

void Plate_Comes_In::Bring_Plate() {
    // A second tap while the plate is on its way brings nothing more.
    if (brought_) return;
    brought_ = true;
    start_sequence(Plate_Arrives());
}

engine::Sequence Plate_Comes_In::Plate_Arrives() {
    if (auto rect = Bowl_Next_Btn->component<engine::RectTransform>())
        engine::tween_anchor_x(rect, kParkedX, 0.3).ease(engine::Ease::InBack);
    engine::tween_local_move_x(Pan_Side, kPanGoneX, kSlideSeconds).ease(engine::Ease::InBack);
    engine::tween_local_move(Plate_Side, {0, 0, 0}, kSlideSeconds).ease(engine::Ease::OutBack);
    engine::tween_local_move(Sauce_Bowl, Bowl_Waits_At, kSlideSeconds).ease(engine::Ease::InOutSine);
    co_await engine::wait(kSlideSeconds);

    Bowl_Next_Btn->set_active(false);
    Pan_Side->set_active(false);
    if (auto box = Sauce_Bowl->component<engine::BoxCollider>()) box->set_enabled(true);
    Prompt->play();
}

const engine::Operations* Plate_Comes_In::operations() const {
    static const engine::Operations ops =
        engine::operations_of<Plate_Comes_In>({{"Bring_Plate", &Plate_Comes_In::Bring_Plate}});
    return &ops;
}

}  // namespace game
