#pragma once

#include "engine/object.h"

namespace game {

// A picture that fills itself quickly: when enabled its fill goes to 0, then each frame up by
// 0.05 while it is below 1. It works on the picture's own fill, so a fill that another script
// sets back keeps filling. A world sprite has no fill amount, so on one the effect fades the
// sprite in on the same schedule (its alpha stands for the fill).
class FillUpFast : public engine::Component {
public:
    // Not used.
    bool b_start = false;

    void on_enable() override;
    void update() override;

private:
    // The picture's fill (or a sprite's alpha); 1 when the object has neither, so nothing runs.
    float fill() const;
    void set_fill(float amount);
};

}  // namespace game
