#pragma once

#include "engine/object.h"

namespace game {

// A bin: a sticker or a toy dropped into it is thrown away with a rustle.
class DustBinCollider : public engine::Component {
public:
    void on_trigger_enter(engine::GameObject& other) override;
    void on_trigger_enter_2d(engine::GameObject& other) override;
};

// Goes away itself once a piece of pasta leaves it.
class Exit_Collider : public engine::Component {
public:
    void on_trigger_exit(engine::GameObject& other) override;
    void on_trigger_exit_2d(engine::GameObject& other) override;
};

}  // namespace game
