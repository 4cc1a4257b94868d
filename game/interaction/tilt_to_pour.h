#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "game/interaction/step_controller_link.h"

namespace game {

// How much a device tilt counts, from the x component of the acceleration (in g). Only a lean
// to the left of 0.2 g or more counts, and then at least fully (1 or more); anything else is 0,
// so a parked item only ever turns one way.
float Tilt_Value(float acceleration_x);

// One row of a tilt table: the parked item of that name pours once its z rotation reaches the
// threshold, by starting the controller's step.
struct Tilt_Pour {
    std::string item_name;
    float threshold = 15;
    Controller_Step step;
};

// Tilt to pour: sits on a carried item next to its snap-and-tilt receiver, disabled in the scene
// until the snap enables it. Every frame in which the controller's till_check is set, the item
// turns by tilt value x ROTATE_AMOUNT degrees (per frame, not per second).
class Tilt_To_Pour : public engine::Component {
public:
    // Degrees of turn per frame per unit of tilt value.
    float ROTATE_AMOUNT = 2;
    // The scene's step controller; found in the scene when not wired.
    engine::Ref<Pour_Step_Controller> Controller;

    const std::vector<Tilt_Pour>& table() const { return table_; }
    void update() override;

protected:
    explicit Tilt_To_Pour(std::vector<Tilt_Pour> table) : table_(std::move(table)) {}

private:
    std::vector<Tilt_Pour> table_;
    bool reported_missing_ = false;
    bool reported_unknown_ = false;
};

}  // namespace game
