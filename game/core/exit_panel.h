#pragma once

#include "engine/object.h"
#include "engine/ref.h"

namespace game {

// The "leave the game?" pop-up of the device back key.
class Exit_Panel : public engine::Component {
public:
    engine::Ref<engine::GameObject> Exit_Panel_Pop_Up;
    engine::Ref<engine::GameObject> All_Btn;
    engine::Ref<engine::GameObject> All_Panel;
    // One more panel hidden with the others while the pop-up is up (it stays hidden after "no").
    engine::Ref<engine::GameObject> Other_Panel;

    void fields(engine::FieldList& f) const override;
    void update() override;

    // Quits the game.
    void Exit_Panel_Yes_Btn();
    // Closes the pop-up; the menu comes back only once the privacy policy has been accepted.
    void Exit_Panel_No_Btn();

    const engine::Operations* operations() const override;
};

}  // namespace game
