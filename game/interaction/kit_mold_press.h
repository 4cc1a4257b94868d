#pragma once

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "game/interaction/kitchen_kit.h"

// The mold press of the kitchen kit, for the kitchens that cut the rolled sheet with a mold: the
// child carries the mold onto a marked place, where it settles and its knob lights up; pressed,
// it goes down into the sheet, the piece it cuts shows, and it rises and goes to wait for the
// next place. game/interaction/kitchen_kit.h has the rest of the kit.
namespace game {

// A place on the sheet where the mold cuts: when the mold is carried onto it, the mold stops
// following the finger, settles over the place and its knob can be pressed. Each cutting
// kitchen names its own place class after its mold's drag and knob (Mold_Place_For).
class Mold_Place : public engine::Component {
public:
    using Object = engine::Ref<engine::GameObject>;

    // This place's own name, and the mold's.
    std::string Game_Object, Col_Game_Object;
    // Where the mold settles (local position, z 0).
    float Pose_X = 0, Pose_y = 0;
    // The hand that showed the way here, and the hand on the mold's knob.
    Object Hand, Hand_Mold_Btn;
    // Kept for the scene; nothing reads them.
    Object Next_Item, Full_Dough, Next_Btn;

    void on_trigger_enter(engine::GameObject& other) override;
    void fields(engine::FieldList& f) const override;

    engine::Sequence Place_Mold(engine::Ref<engine::GameObject> mold);

protected:
    // The mold is no longer carried: its drag goes.
    virtual void Stop_Carrying(engine::GameObject& mold) = 0;
    // Its knob takes presses now.
    virtual void Knob_On(engine::GameObject& mold) = 0;
};

// The place of a mold carried by the drag D and pressed by the knob component B.
template <class D, class B>
class Mold_Place_For : public Mold_Place {
protected:
    void Stop_Carrying(engine::GameObject& mold) override { engine::destroy(mold.component<D>()); }
    void Knob_On(engine::GameObject& mold) override {
        if (auto knob = mold.component<B>()) knob->set_enabled(true);
    }
};

}  // namespace game

namespace game::scenes::kit {

struct MoldPressDef {
    // The mold, its knob (deaf from the press on) and the hand on the knob.
    engine::Ref<engine::GameObject> mold{};
    engine::Ref<engine::Component> knob{};
    engine::Ref<engine::GameObject> knob_hand{};
    // How deep it goes (local y, in half a second), and how long after the press it cuts.
    float down_y = 0;
    double cut_after = 0.5;
    // A mold with a cutting squash plays it this long as it cuts, before the cut shows (none at 0).
    double squash_seconds = 0;
    // The click of the cut, if it has one.
    engine::Ref<engine::AudioSource> click{};
    // The pieces this press cuts: their pictures show as it cuts.
    std::vector<engine::Ref<engine::GameObject>> cuts{};
    // Where it waits after the press (local).
    engine::Vec3 rest{};
};
// One press of the mold: down into the sheet with a cheer, the cut, then up and away to its rest.
engine::Sequence press_mold(MoldPressDef press);

// After a cut the mold can be carried again, to the next places, which take it from now on; its
// hand shows the way.
template <class D>
void carry_mold_again(engine::GameObject& mold, const engine::Ref<engine::GameObject>& hand,
                      const std::vector<engine::Ref<engine::GameObject>>& next_places);

template <class D>
void carry_mold_again(engine::GameObject& mold, const engine::Ref<engine::GameObject>& hand,
                      const std::vector<engine::Ref<engine::GameObject>>& next_places) {
    if (!mold.component<D>()) mold.add_component<D>();
    hand->set_active(true);
    for (const auto& place : next_places) set_touch_area(place, true);
}

}  // namespace game::scenes::kit
