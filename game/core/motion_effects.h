#pragma once

#include "engine/ease.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace game {

// Small self-running motions a button, an arrow or a prop gets when it starts. Each one is a
// tween or two on its own object and needs nothing else of the game. Positions are world
// positions; on a UI object the arrows move in canvas units (100 to a world unit).

// A sprite or picture that blinks: gone, back, each after a wait of up to a second.
class BlinkEffect : public engine::Component {
public:
    // The wait drawn last.
    float time = 0;

    void start() override;
    // Stops the blinking and leaves the picture shown.
    void StopBlinking();

private:
    engine::Sequence Blink();
    engine::SequenceHandle blinking_{};
};

// Two pictures that take turns for ever, a second each.
class TreeEffect : public engine::Component {
public:
    engine::Ref<engine::GameObject> Go1, Go2;

    void fields(engine::FieldList& f) const override { f.add("Go1", Go1).add("Go2", Go2); }
    void start() override;

private:
    engine::Sequence Alternate();
};

// Three pictures that take turns, a second each; Go4 shows with the third.
class TreeEffectForThree : public engine::Component {
public:
    engine::Ref<engine::GameObject> Go1, Go2, Go3, Go4;

    void fields(engine::FieldList& f) const override {
        f.add("Go1", Go1).add("Go2", Go2).add("Go3", Go3).add("Go4", Go4);
    }
    void start() override;

private:
    engine::Sequence Take_Turns();
};

// A shop item's squash, like the jelly's (once wider and back, then taller and thinner for ever),
// but each half starts after a little wait of its own.
class ShopItemEffect : public engine::Component {
public:
    void start() override;

private:
    void scaleeffect();
};

// A heart that beats: down to 0.8 and back, for ever.
class hearteffect : public engine::Component {
public:
    void start() override;
};

// A soap bubble that bounces up to its full size once.
class SoapBubbleEffect : public engine::Component {
public:
    void start() override;
};

// A button that breathes: to Scale_X and back every half second, for ever.
class ScaleBtnEffect_New : public engine::Component {
public:
    float Scale_X = 1.1f;
    void start() override;
};

// How a helper's tween goes round.
enum class LoopKind { None, Restart, PingPong };

// Scales to (0.7, 0.7), or from there back to its own scale, whenever it is shown; hidden, it
// shrinks to nothing at once. Its own scale is the one it had when first shown, so a pop-up
// that springs up from 0.7 comes back whole every time it opens.
class ScaleHelper : public engine::Component {
public:
    enum class Direction { ScaleTo = 0, ScaleFrom = 1 };
    engine::Ease EaseType = engine::Ease::Linear;
    LoopKind loopType = LoopKind::None;
    Direction toTransform = Direction::ScaleTo;
    float time = 1;
    float delay = 0;

    void on_enable() override;
    void on_disable() override;

private:
    engine::Vec3 own_{};
    bool own_known_ = false;
};

// Moves to EndPoint (x and y), or from there to where it stands, when it starts.
class MoveHelper : public engine::Component {
public:
    enum class Direction { MoveTo = 0, MoveFrom = 1 };
    engine::Ease EaseType = engine::Ease::Linear;
    LoopKind loopType = LoopKind::None;
    Direction toTransform = Direction::MoveTo;
    engine::Vec3 EndPoint{};
    float time = 1;
    float delay = 0;
    // A one-off move is never started: the object stays where it is.
    bool playOnce = false;

    void start() override;
};

// Turns to EndingRotation, or from there to its own angles, when it starts.
class RotateHelper : public engine::Component {
public:
    enum class Direction { RotateTo = 0, RotateFrom = 1 };
    engine::Ease EaseType = engine::Ease::Linear;
    LoopKind loopType = LoopKind::None;
    Direction toTransform = Direction::RotateTo;
    engine::Vec3 EndingRotation{};
    float time = 1;
    float delay = 0;

    void start() override;
};

// A crane's swing between -3 and 3 degrees.
class CranEffect : public engine::Component {
public:
    void start() override;
};

// A smaller needle wobble than niddle's: between -3 and 3 degrees.
class niddleNew : public engine::Component {
public:
    void start() override;
};

// Spins round and round, 45 degrees a second.
class LoopRotate : public engine::Component {
public:
    void start() override;
};

// Turns slowly one way for a very long time (20 degrees a second).
class Rotation : public engine::Component {
public:
    void start() override;
};

// Arrows that nudge the way they point, for ever.
class rightarrow : public engine::Component {
public:
    void start() override;
};
class arrowneweffect : public engine::Component {
public:
    void start() override;
};
class DownArrowEffect : public engine::Component {
public:
    void start() override;
};

// An arrow that squeezes a little in x and back.
class ArrowEffect : public engine::Component {
public:
    void start() override;
};

// A button that rocks between 5 and -5 degrees.
class ButtonEffect : public engine::Component {
public:
    void start() override;
};

// A button that pulses to 1.1 and back with a springy ease: the Next and Play buttons.
class ScaleBtnEffect : public engine::Component {
public:
    void start() override;
};

// Drifts up along its own y axis, `speed` units a second (a balloon, a bubble).
class Translate : public engine::Component {
public:
    float speed = 1;
    void update() override;
};

// Removes its object `time` seconds after it starts (a burst that has played).
class Destroy_particle : public engine::Component {
public:
    float time = 1;
    void start() override;
};

}  // namespace game
