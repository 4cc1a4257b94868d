#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/slot.h"

namespace game {

// Starter of the tomato stage: the cut tasks count from 1 again when the tomato comes. It holds
// the tomato's knife and its hint, which the swipe on the tomato brings out.
class Berry_Cutting_Main : public engine::Component {
public:
    static engine::Slot<engine::Ref<Berry_Cutting_Main>> _inst;

    engine::Ref<engine::GameObject> Knife_Main, Knife_Indication;

    void start() override;
    void fields(engine::FieldList& f) const override;
};

}  // namespace game
