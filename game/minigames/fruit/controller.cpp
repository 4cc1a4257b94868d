/*
 * Drops fruits and bombs one at a time and picks an x for each that the basket can cope with.
 * Every tick waits, drops one item and starts the next tick, until Fruit_Gene_Bool is found
 * lowered. The positions depend on a short memory: fruits are placed by the last fruit and the
 * bombs still up, bombs by the last two fruits.
 */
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
    // The flag is shared by the whole class and a finished round leaves it false, so it must be
    // raised before the first tick reads it.
    Fruit_Gene_Bool = true;
    start_sequence(Drop_Tick());
}

engine::Sequence Fruit_Generator_Mini_Game::Drop_Tick() {
    if (!Fruit_Gene_Bool) co_return;
    co_await engine::wait(kDropEvery);

    engine::Random& random = world().random();
    int templates = std::min<int>(kTemplates, static_cast<int>(Fruits_Array.size()));
    bool first = !dropped_ && First_Drop;
    if (first || templates > 0) {
        dropped_ = true;
        Fruit = first ? First_Drop : Fruits_Array[random.range(0, templates)];
        instatiate_fruit = world().instantiate(Fruit);
        bool bomb = instatiate_fruit->tag == "bomb";
        double now = world().time();
        // Old bombs are forgotten before the new x is chosen, so they no longer narrow the range.
        std::erase_if(bombs_, [&](const Bomb& b) { return now - b.dropped >= Bomb_Up; });
        if (first)
            Fruit_X_Pose = std::clamp(First_Drop_X, Min_val, Max_val);
        else
            Fruit_X_Pose = bomb ? Bomb_X(random) : Fruit_X(random);
        if (bomb) {
            bombs_.push_back({Fruit_X_Pose, now});
        } else {
            fruits_.insert(fruits_.begin(), Fruit_X_Pose);
            if (fruits_.size() > 2) fruits_.pop_back();
        }
        instatiate_fruit->transform().set_position({Fruit_X_Pose, transform().position().y, 0});
        instatiate_fruit->set_active(true);
    } else {
        engine::log_error("Fruit_Generator_Mini_Game: no fruit templates in Fruits_Array");
    }

    start_sequence(Drop_Tick());
}

// Narrows the range step by step. With a range of -5 to 5, last = 1 and Max_Step = 3 leave -2 to
// 4; a bomb at 3 with Bomb_Apart = 1.5 then lowers the upper end to 1.5.
float Fruit_Generator_Mini_Game::Fruit_X(engine::Random& random) {
    float lo = Min_val, hi = Max_val;
    float last = fruits_.empty() ? (Min_val + Max_val) / 2 : fruits_.front();
    if (Max_Step > 0 && !fruits_.empty()) {
        lo = std::max(lo, last - Max_Step);
        hi = std::min(hi, last + Max_Step);
    }
    // On the basket's side of every bomb still up, clear of it.
    if (Bomb_Apart > 0)
        for (const Bomb& b : bombs_) {
            if (b.x >= last)
                hi = std::min(hi, b.x - Bomb_Apart);
            else
                lo = std::max(lo, b.x + Bomb_Apart);
        }
    // No room is left between the limits, so the fruit falls where the last one did.
    if (lo > hi) return std::clamp(last, Min_val, Max_val);
    return random.range(lo, hi);
}

float Fruit_Generator_Mini_Game::Bomb_X(engine::Random& random) const {
    if (Bomb_Apart <= 0 || fruits_.empty()) return random.range(Min_val, Max_val);
    auto [near, far] = std::minmax_element(fruits_.begin(), fruits_.end());
    // Left of the fruits, or right of them, each far enough off; a point drawn evenly over both.
    float left = std::max(0.0f, *near - Bomb_Apart - Min_val);
    float right = std::max(0.0f, Max_val - (*far + Bomb_Apart));
    if (left + right <= 0) return *near - Bomb_Apart < Min_val ? Max_val : Min_val;
    // One draw covers both sides. With a range of -5 to 5, fruits at -1 and 1 and Bomb_Apart = 2,
    // each side is 2 wide: at = 1 gives -4, and at = 3 gives 3 + (3 - 2) = 4.
    float at = random.range(0.0f, left + right);
    return at < left ? Min_val + at : *far + Bomb_Apart + (at - left);
}

}  // namespace game
