/*
 * Polls the network in an endless coroutine that pauses and mutes the game when offline; only a
 * successful retry undoes this.
 */
#include "game/core/no_internet_popup.h"

#include "engine/services.h"
#include "engine/world.h"
#include "game/core/settings.h"

namespace game {

void NoInternetPopup::start() {
    if (world().services().remote_config().get_string("Internet", settings().Internet) != "true") return;
    start_sequence(Check_Network());
}

engine::Sequence NoInternetPopup::Check_Network() {
    while (true) {
        // Game time stops while the pop-up is open, so the wait must use real time.
        co_await engine::wait_realtime(10);
        if (!world().services().network_reachable()) {
            Popup->set_active(true);
            world().set_time_scale(0);
            world().set_volume(0);
        }
    }
}

void NoInternetPopup::Retry() {
    // Offline, nothing changes: the pop-up stays and the clock remains stopped.
    if (!world().services().network_reachable()) return;
    Popup->set_active(false);
    world().set_time_scale(1);
    world().set_volume(1);
}

const engine::Operations* NoInternetPopup::operations() const {
    static const engine::Operations ops = engine::operations_of<NoInternetPopup>({{"Retry", &NoInternetPopup::Retry}});
    return &ops;
}

void NoInternetPopup::fields(engine::FieldList& f) const { f.add("Popup", Popup); }

}  // namespace game
