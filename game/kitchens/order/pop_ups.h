#pragma once

#include "engine/object.h"
#include "engine/ref.h"

namespace game {

// Opens the order-reference pop-up behind a full-screen touch blocker.
class Reference_Pop_Up_Active : public engine::Component {
public:
    engine::Ref<engine::GameObject> Refer_Donut_Pop_Up, Ads, AdCanvus;

    void on_pointer_down() override;
    bool handles_pointer() const override { return true; }
    void OnMouseDown1();
    const engine::Operations* operations() const override;
};

// A pop-up that shrinks away when touched, and lets touches through again 2 s later.
class Pop_Scale_Downn : public engine::Component {
public:
    void on_pointer_down() override;
    bool handles_pointer() const override { return true; }
    void Ray_Cast_False();
    const engine::Operations* operations() const override;
};

// A pop-up that grows in each time it is shown.
class Active_Pop_Up_Scale_Script : public engine::Component {
public:
    void on_enable() override;
    void Scale_Up();
    const engine::Operations* operations() const override;
};

}  // namespace game
