#pragma once

#include <string>

#include "engine/object.h"

namespace game {

// A burst of little pictures for the pop-ups, which draw over the world's particles: each
// play sends `count` copies of `sprite` flying out from the object's centre, shrinking and
// fading, and removes them when they are done. Shown with `play_on_enable`, it bursts each
// time it is shown.
class UiBurst : public engine::Component {
public:
    std::string sprite = "particle_star";
    int count = 12;
    float distance = 160;  // canvas units
    float size = 48;
    double seconds = 0.8;
    bool play_on_enable = false;

    void on_enable() override;
    void play();
};

}  // namespace game
