#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/slot.h"

namespace game {

// Starter of the onion stage: the first cut task comes first.
class Onion_Cutting_Main : public engine::Component {
public:
    static engine::Slot<engine::Ref<Onion_Cutting_Main>> _inst;

    void start() override;
};

}  // namespace game
