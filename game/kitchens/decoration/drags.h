#pragma once

#include <functional>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace game {

// A toy the child can pick up and wiggle about; let go, it goes back to where it stood.
class dg : public engine::Component {
public:
    engine::Vec3 screenPoint{}, offset{};
    std::function<void()> ActionDownEvent, ActionMoveEvent, ActionUpEvent;
    engine::Vec3 myPos{};
    int Sortorder = 0;
    // Whether the item moved since the last drag frame; read by nothing else.
    int flag1 = 0, flag2 = 0, flagb = 0;
    engine::Vec3 Pos{};

    void start() override;
    void on_pointer_down() override;
    void on_pointer_drag() override;
    void on_pointer_up() override;

protected:
    // dg2 follows the finger only inside its region.
    virtual bool Follows() const { return true; }

private:
    engine::Vec3 Pointer_World() const;
    void Set_Order(int order);
};

// The same toy kept to the lower right: once a move takes it out of x >= 0 and y <= -0.7 it
// stays put until it is let go.
class dg2 : public dg {
protected:
    bool Follows() const override;
};

}  // namespace game
