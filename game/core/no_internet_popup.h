#pragma once

#include "engine/object.h"
#include "engine/ref.h"

namespace game {

// Every 10 s of real time, when the remote setting "Internet" is "true", checks that the device
// is online; while it is not, the pop-up covers the game, the game clock stands still and the
// sound is off. Retry closes it only once the network is back.
class NoInternetPopup : public engine::Component {
public:
    engine::Ref<engine::GameObject> Popup;

    void fields(engine::FieldList& f) const override;
    void start() override;

    void Retry();

    const engine::Operations* operations() const override;

private:
    engine::Sequence Check_Network();
};

}  // namespace game
