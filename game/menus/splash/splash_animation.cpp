/*
 * Plays the studio logo as a chain of timed steps, from the arrows meeting to the name pulsing.
 * start() launches the first step, and the rest follow from tween callbacks, one timer and one
 * direct call. Where two pieces move together the callback hangs on just one of them, so if that
 * piece is not found the chain stops there, while a lost partner merely fails to move. Pieces
 * found by name are looked up again in each step, so no pointer to them is kept between steps.
 */
#include "game/menus/splash/splash_animation.h"

#include <string_view>

#include "engine/render.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/effects/fill_up_fast.h"

namespace game {

namespace {

using engine::Ease;

// The pieces of the logo the animation finds by name.
constexpr std::string_view kPieces[] = {"Pink-Arrow",
                                        "Blue-Arrow",
                                        "Pink-Angular-Line",
                                        "Blue-Angular-Line",
                                        "Pink-Straight-Line",
                                        "Blue-Straight-Line",
                                        "Open-Eye",
                                        "Vuzi",
                                        "vexor",
                                        "NameParent"};

engine::GameObject* named(std::string_view name) { return engine::World::current().find(name).try_get(); }

// A move to a world x and y; the object keeps its depth.
engine::TweenHandle move_xy(engine::GameObject& o, float x, float y, double seconds, Ease ease) {
    engine::Vec3 p = o.transform().position();
    return engine::tween_move(o, {x, y, p.z}, seconds).ease(ease);
}

void show_picture(engine::GameObject* o) {
    if (!o) return;
    if (auto sprite = o->component<engine::SpriteRenderer>()) sprite->set_enabled(true);
    if (auto image = o->component<engine::Image>()) image->set_enabled(true);
}

void enable_fill(engine::GameObject* o) {
    if (!o) return;
    if (auto fill = o->component<FillUpFast>()) fill->set_enabled(true);
}

}  // namespace

// The callback holds a checked reference instead of a bare this, so a tween or timer that fires
// after the component is gone does nothing.
std::function<void()> SplashAnimation::then(void (SplashAnimation::*step)()) {
    return [self = ref<SplashAnimation>(), step] {
        if (auto* s = self.try_get()) (s->*step)();
    };
}

void SplashAnimation::start() { Arrows_Meet(); }

void SplashAnimation::Arrows_Meet() {
    if (auto* blue = named("Blue-Arrow")) move_xy(*blue, 1.549f, -0.016f, 2, Ease::InOutBounce);
    if (auto* pink = named("Pink-Arrow"))
        move_xy(*pink, -1.55f, 0.01f, 2, Ease::InOutBounce).on_complete(then(&SplashAnimation::Angular_Lines_Out));
}

void SplashAnimation::Angular_Lines_Out() {
    auto* pink = named("Pink-Angular-Line");
    auto* blue = named("Blue-Angular-Line");
    show_picture(pink);
    show_picture(blue);
    // From the arrows' end points near x 1.55 the brackets move out to about 1.7 and up by half a
    // unit; Angular_Lines_In then pulls them in to 1.2, mirrored on the pink side.
    if (blue) move_xy(*blue, 1.7f, 0.5f, 0.2, Ease::Linear);
    if (pink) move_xy(*pink, -1.73f, 0.57f, 0.2, Ease::Linear).on_complete(then(&SplashAnimation::Angular_Lines_In));
}

void SplashAnimation::Angular_Lines_In() {
    if (auto* blue = named("Blue-Angular-Line")) move_xy(*blue, 1.2f, 0, 0.5, Ease::Linear);
    if (auto* pink = named("Pink-Angular-Line"))
        move_xy(*pink, -1.2f, 0, 0.5, Ease::Linear).on_complete(then(&SplashAnimation::Lines_Fill));
}

void SplashAnimation::Lines_Fill() {
    enable_fill(named("Pink-Angular-Line"));
    enable_fill(named("Blue-Angular-Line"));
    // The fill gives no callback here, so a fixed wait starts the next step: the bars begin to
    // grow about 2 + 0.2 + 0.5 + 0.25 = 2.95 s after start().
    invoke(0.25, then(&SplashAnimation::Straight_Lines_Grow));
}

void SplashAnimation::Straight_Lines_Grow() {
    if (auto* blue = named("Blue-Straight-Line")) engine::tween_scale_y(*blue, 1.5f, 1).ease(Ease::Linear);
    if (auto* pink = named("Pink-Straight-Line"))
        engine::tween_scale_y(*pink, 1.5f, 1).ease(Ease::Linear).on_complete(then(&SplashAnimation::Straight_Lines_Settle));
}

void SplashAnimation::Straight_Lines_Settle() {
    for (std::string_view name : {"Pink-Straight-Line", "Blue-Straight-Line"})
        if (auto* line = named(name)) {
            float z = line->transform().local_scale().z;
            engine::tween_scale(*line, {1, 1, z}, 0.5).ease(Ease::Linear);
        }
    // Called directly rather than on completion, so the face falls while the bars are still
    // shrinking.
    Face_Drops_In();
}

void SplashAnimation::Face_Drops_In() {
    // Used without a null check, so the scene must have set FacialParent before this step.
    FacialParent->set_active(true);
    move_xy(*FacialParent, 0, -1, 1, Ease::OutBounce).on_complete(then(&SplashAnimation::Eye_And_Name));
}

void SplashAnimation::Eye_And_Name() {
    if (auto* eye = named("Open-Eye")) {
        // Read only now that the face has landed, because the target is a world position: the eyes
        // rest at y -1 + 1.3 - 0.05 = 0.25 and swing down to 0.05 and back.
        engine::Vec3 p = eye->transform().position();
        engine::tween_move(*eye, {p.x, p.y - 0.2f, -1}, 0.5).ease(Ease::OutSine).loops(-1, engine::LoopType::Yoyo);
    }
    if (auto* second = named("vexor")) engine::tween_scale_y(*second, 1, 1).ease(Ease::Linear);
    if (auto* first = named("Vuzi"))
        engine::tween_scale_y(*first, 1, 1).ease(Ease::Linear).on_complete(then(&SplashAnimation::Name_Breathes));
}

void SplashAnimation::Name_Breathes() {
    // Scaling the parent shrinks both words about one shared centre.
    if (auto* name = named("NameParent")) {
        float z = name->transform().local_scale().z;
        engine::tween_scale(*name, {0.9f, 0.9f, z}, 0.5).ease(Ease::Linear).loops(-1, engine::LoopType::Yoyo);
    }
}

void SplashAnimation::fields(engine::FieldList& f) const {
    f.add("FacialParent", FacialParent);
    for (std::string_view name : kPieces) f.named(name);
}

}  // namespace game
