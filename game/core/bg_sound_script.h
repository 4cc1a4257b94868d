#pragma once

#include "engine/object.h"

namespace game {

// Keeps its object (with its music) across scene changes. It makes no duplicate check:
// BgSoundController is the form that keeps only one.
class BgSoundScript : public engine::Component {
public:
    void start() override;
};

}  // namespace game
