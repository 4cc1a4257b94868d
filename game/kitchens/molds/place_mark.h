#pragma once

#include <string>

#include "engine/physics.h"
#include "game/interaction/kitchen_kit.h"

namespace game {

// A mark drawn on a drop place (a dashed ring where the mold goes): it shows while the place can
// take what is carried to it, and goes when the place has been used or is not open yet.
class Place_Mark : public engine::Component {
public:
    engine::Ref<engine::BoxCollider> Place;

    void update() override;
    void fields(engine::FieldList& f) const override;
};

}  // namespace game

namespace game::scenes {

struct MarkDef {
    std::string name{};
    std::string sprite = "place_mark";
    // The place it marks; the mark rides on it.
    Ref<GameObject> place{};
    int order{};
};
// A gently pulsing mark on a place of the cutter scene, shown while the place's touch area is on.
Ref<GameObject> place_mark(World& world, MarkDef def);

}  // namespace game::scenes
