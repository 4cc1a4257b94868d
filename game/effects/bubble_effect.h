#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "engine/slot.h"
#include "engine/world.h"

namespace game {

// Bubbles floating up through a scene: a wave of one or more every 3 s for the first 15 s,
// each from a spawn point's column drifting over to another's and up to its height.
// Spawn point 0 is never used.
class BubbleEffect : public engine::Component {
public:
    static engine::Slot<engine::Ref<BubbleEffect>> Instance;

    // Not read: the bubbles always start.
    bool StartBubbling = true;
    // Where bubbles rise: each bubble starts in a point's column and floats up to its height.
    std::vector<engine::Ref<engine::GameObject>> SpawnPoint;
    std::vector<engine::Prefab> Bubble_Pref;
    // What a popped bubble shows in its place.
    std::string KissSprt;

    void fields(engine::FieldList& f) const override;
    void start() override;

private:
    void Start_Bubbling();
    engine::Sequence Bubble_Wave();
};

// One floating bubble. It bursts by itself 8 s after it starts; a tap pops it first, and a
// coin bubble then pays a coin and a skill star into the coin counter.
class BubbleBtn : public engine::Component {
public:
    void start() override;

    void OnClickSimpleBubble();
    void OnClickCoinBubble();
    const engine::Operations* operations() const override;

    bool popped() const { return popped_; }

private:
    engine::Sequence Pop();
    // A bubble pops once, however many fingers reach it.
    bool popped_ = false;
};

}  // namespace game
