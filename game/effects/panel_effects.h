#pragma once

#include <string>

#include "engine/animation.h"
#include "engine/ease.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "game/core/title_bounce.h"

namespace game {

// Effects of the screen panels: a number that runs up, and containers that scroll or slide in. Each works on its own
// object's picture or text.

// A number that runs up on its text: startVal when shown, then 5 more each second; after
// i_wait seconds it stops, goes blank, and 0.3 s later shows endVal. A start of 0 or less
// stays where it is.
class TextEnable : public engine::Component {
public:
    int startVal = 0;
    int endVal = 0;
    float val = 0;
    float waitingVal = 0;
    float i_wait = 1;
    int a = 0;
    bool b_start = false;

    void on_enable() override;
    void update() override;

private:
    engine::Sequence Run_Up();
    void show(const std::string& text);
};

// Slides a container's anchored x (or y) to First_Value, then a second later to Second_Value.
class Scroll_Item_Move_By_Value : public engine::Component {
public:
    engine::Ref<engine::GameObject> Container;
    float First_Value = 0, Second_Value = 0;
    // Not used.
    float time = 0;
    void fields(engine::FieldList& f) const override { f.add("Container", Container); }
    void on_enable() override;

protected:
    virtual bool vertical() const { return false; }

private:
    engine::Sequence Slide();
};
class Scroll_Item_Move_Verticle : public Scroll_Item_Move_By_Value {
protected:
    bool vertical() const override { return true; }
};

}  // namespace game
