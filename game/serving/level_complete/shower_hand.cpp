#include "game/serving/level_complete/shower_hand.h"

#include "engine/ui.h"
#include "engine/world.h"
#include "game/core/coin_handler.h"

namespace game {

namespace {

// The face of the first big coin that waits for its tap, if any.
engine::GameObject* waiting_coin() {
    auto& wallet = CoinHandler::Instance;
    if (!wallet || !wallet->CoinParent) return nullptr;
    engine::Transform& coins = wallet->CoinParent->transform();
    for (std::size_t i = 0; i < coins.child_count(); ++i) {
        engine::GameObject* root = coins.child(i);
        engine::GameObject* face = root ? root->transform().child(0) : nullptr;
        if (!face || !face->active_in_hierarchy()) continue;
        if (auto method = face->component<CoinMethod>(); method && method->Waiting()) return face;
    }
    return nullptr;
}

}  // namespace

void Coin_Shower_Hand::on_enable() {
    // The first coin is pointed at as soon as it lands.
    timing_.waited = timing_.delay;
    if (Hand) Hand->set_active(false);
}

void Coin_Shower_Hand::update() {
    if (!Hand) return;
    engine::GameObject* coin = waiting_coin();
    Hint_Timing::Moment moment = timing_.next(world());
    bool show = coin && (moment == Hint_Timing::Moment::Show ||
                         (moment == Hint_Timing::Moment::Wait && Hand->active_self()));
    if (show) Point_Hand_At(*Hand, engine::ui_screen_rect(*coin).center());
    if (Hand->active_self() != show) Hand->set_active(show);
}

}  // namespace game
