#include "game/minigames/fruit/controller.h"

#include <algorithm>

#include "engine/log.h"
#include "game/core/hidden_button_access.h"

namespace game {

namespace {
constexpr double kDropEvery = 1.5;
// The drops come from the first fourteen templates.
constexpr int kTemplates = 14;
}  // namespace

engine::Slot<engine::Ref<Fruit_Mini_Game_Main>> Fruit_Mini_Game_Main::_inst;
engine::Slot<bool> Fruit_Generator_Mini_Game::Fruit_Gene_Bool{false};

void Fruit_Mini_Game_Main::start() {
    if (!_inst) _inst = ref<Fruit_Mini_Game_Main>();
    Show_Achievements_Button();
}

void Fruit_Generator_Mini_Game::start() {
    Fruit_Gene_Bool = true;
    start_sequence(Drop_Tick());
}

engine::Sequence Fruit_Generator_Mini_Game::Drop_Tick() {
    if (!Fruit_Gene_Bool) co_return;
    co_await engine::wait(kDropEvery);

    engine::Random& random = world().random();
    int templates = std::min<int>(kTemplates, static_cast<int>(Fruits_Array.size()));
    bool first = !dropped_ && First_Drop;
    if (first) {
        Fruit_X_Pose = std::clamp(First_Drop_X, Min_val, Max_val);
    } else if (Max_Step > 0 && dropped_) {
        Fruit_X_Pose = random.range(std::max(Min_val, Fruit_X_Pose - Max_Step), std::min(Max_val, Fruit_X_Pose + Max_Step));
    } else {
        Fruit_X_Pose = random.range(Min_val, Max_val);
    }
    if (first || templates > 0) {
        dropped_ = true;
        Fruit = first ? First_Drop : Fruits_Array[random.range(0, templates)];
        instatiate_fruit = world().instantiate(Fruit);
        instatiate_fruit->transform().set_position({Fruit_X_Pose, transform().position().y, 0});
        instatiate_fruit->set_active(true);
    } else {
        engine::log_error("Fruit_Generator_Mini_Game: no fruit templates in Fruits_Array");
    }

    start_sequence(Drop_Tick());
}

}  // namespace game
