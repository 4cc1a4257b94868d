#pragma once

#include "engine/object.h"

namespace game {

// A picture that fills itself quickly: when enabled its fill goes to 0, then up by 0.05 a
// frame until it is full. A world sprite has no fill amount, so on one the effect fades the
// sprite in on the same schedule.
class FillUpFast : public engine::Component {
public:
    // Not used.
    bool b_start = false;

    void on_enable() override;
    void update() override;

private:
    float amount_ = 1;
    void apply();
};

}  // namespace game
