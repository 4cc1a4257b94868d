#pragma once

#include <functional>

#include "engine/object.h"
#include "engine/ref.h"

namespace game {

// The studio logo of the splash: two arrows meet, their lines flash out and fill, the
// straight lines grow, the face drops in and blinks, and the name appears and breathes. Each
// step starts the next when its lead tween completes. Every piece but the face is found by name.
class SplashAnimation : public engine::Component {
public:
    engine::Ref<engine::GameObject> FacialParent;

    void fields(engine::FieldList& f) const override;
    void start() override;

private:
    void Arrows_Meet();
    void Angular_Lines_Out();
    void Angular_Lines_In();
    void Lines_Fill();
    void Straight_Lines_Grow();
    void Straight_Lines_Settle();
    void Face_Drops_In();
    void Eye_And_Name();
    void Name_Breathes();

    // A later step of this animation, run only if the animation is still there.
    std::function<void()> then(void (SplashAnimation::*step)());
};

}  // namespace game
