#pragma once

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/slot.h"

namespace game {

// The spin wheel: while a finger is down the wheel follows it round its centre, and let go it
// coasts and slows down. After glPlIntLapsBeforeStopping full clockwise turns it locks for 22 s,
// then turns freely for good. The strip at the bottom of the screen (below y -2.09) is ignored.
class RotationManager : public engine::Component {
public:
    static engine::Slot<engine::Ref<RotationManager>> Instance;

    engine::Ref<engine::GameObject> object_to_be_rotated;
    float glPlFltDeltaLimit = 10;
    float glPlFltDeltaReduce = 1;
    int glPlIntLapsBeforeStopping = 3;
    bool glPlBoolCanRotate = true;
    // Not used.
    engine::Ref<engine::GameObject> glPlSpinSound;
    // While false the wheel does nothing at all.
    bool IsRotate = true;

    float glPrFltDeltaRotation = 0;
    float glPrFltPreviousRotation = 0, glPrFltCurrentRotation = 0;
    int glPrIntCurrentLaps = 0;
    float glPrFloatRotation = 0;
    float glPrFltQuarterRotation = 0;
    bool boolCountRotations = true;
    engine::Vec3 cur_pos{};

    void fields(engine::FieldList& f) const override { f.add("object_to_be_rotated", object_to_be_rotated); }
    void start() override;
    void update() override;

    void zoom_in();
    void zoom_out();

    // The direction from `from` to `to`, in degrees 0 up to 360, counterclockwise from +x.
    static float Finger_Angle(engine::Vec3 from, engine::Vec3 to);

private:
    void Count_Rotations();
    void Turn_Wheel();
    void Turn_By(float degrees);
};

}  // namespace game
