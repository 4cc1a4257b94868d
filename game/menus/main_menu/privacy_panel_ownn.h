#pragma once

#include "engine/object.h"
#include "engine/ref.h"

namespace game {

// The main menu's privacy panel. Until the privacy policy is accepted the panel stays up and
// the menu buttons stay hidden; once it is accepted (now or on an earlier start) the menu
// comes up instead.
class PrivacyPanel_Ownn : public engine::Component {
public:
    engine::Ref<engine::GameObject> All_Btn;
    engine::Ref<engine::GameObject> Exit_Panel;
    engine::Ref<engine::GameObject> Rate_Us_Panel;

    void fields(engine::FieldList& f) const override;
    void start() override;

    void AcceptPrivacyPolicy();

    const engine::Operations* operations() const override;
};

}  // namespace game
