#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/slot.h"

namespace game {

// The main menu's consent panel. Until a grown-up answers it the panel stays up and the menu
// buttons stay hidden. Accepting (through the parental gate) allows our own promotions;
// "No, thanks" is remembered and keeps them off; closing it plays without an answer, and the
// panel asks again on the next start. Neither of the last two needs the gate.
class PrivacyPanel_Ownn : public engine::Component {
public:
    // "PrivacyPolicy": 0 not answered, 1 accepted, 2 declined.
    static constexpr int kDeclined = 2;

    engine::Ref<engine::GameObject> All_Btn;
    engine::Ref<engine::GameObject> Exit_Panel;
    engine::Ref<engine::GameObject> Rate_Us_Panel;

    void fields(engine::FieldList& f) const override;
    void start() override;

    void AcceptPrivacyPolicy();
    void DeclinePrivacyPolicy();
    // Closed without an answer.
    void ClosePrivacyPanel();

    const engine::Operations* operations() const override;
};

}  // namespace game
