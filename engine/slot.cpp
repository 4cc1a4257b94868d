#include "engine/slot.h"

#include <vector>

namespace engine {

namespace {

// Made on first use and never destroyed: slots register during static start-up, in any order.
std::vector<SlotBase*>& registry() {
    static auto* slots = new std::vector<SlotBase*>();
    return *slots;
}

}  // namespace

SlotBase::SlotBase() { registry().push_back(this); }

void SlotBase::reset_all() {
    for (SlotBase* slot : registry()) slot->reset();
}

}  // namespace engine
