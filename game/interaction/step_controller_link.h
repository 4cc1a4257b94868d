#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "engine/world.h"

namespace game {

// What the drop targets and tilt components of a kitchen scene need from that scene's step
// controller. The controller (a Component) also derives from this and implements it, so the
// carried items never depend on one scene's controller class:
//
//   class Boiling_Pasta_Main : public engine::Component, public game::Pour_Step_Controller {
//       bool till_check = false;
//       bool get_till_check() const override { return till_check; }
//       void set_till_check(bool on) override { till_check = on; }
//       bool start_step(std::string_view name) override { return start_listed_step(*this, name); }
//       static const Steps<Boiling_Pasta_Main>& steps();   // {{"Water_Fill", &Boiling_Pasta_Main::Water_Fill}}
//   };
class Pour_Step_Controller {
public:
    virtual ~Pour_Step_Controller() = default;

    // The controller's till_check: true while a parked item may be tilted.
    virtual bool get_till_check() const = 0;
    virtual void set_till_check(bool on) = 0;

    // Starts the controller's timed sequence of that name ("Water_Fill", "Milk_Fill", ...) on
    // the controller's own object. False, with nothing started, when it has none of that name.
    virtual bool start_step(std::string_view sequence) = 0;
};

// The ingredients and mixing scene's controller (Donut_Making_2_Main_KX) as the beater drags and
// the bottles poured in place see it.
class Ingrediants_Step_Controller : public virtual Pour_Step_Controller {
public:
    // Beater_Coll: the whisk part, whose animator runs while the beater is held.
    virtual engine::Ref<engine::GameObject> beater_coll() const = 0;
    // beater_s: the beater's sound.
    virtual engine::Ref<engine::AudioSource> beater_sound() const = 0;
    // v_add_egg: the spoken prompt that ends a bottle pour.
    virtual engine::Ref<engine::AudioSource> add_egg_voice() const = 0;
};

// A controller with a salt layer in its pan (boiling: Boiling_Pasta_Main, sauce: Sacuce_Making_Main),
// as the salt and oil bottles see it.
class Salt_Step_Controller : public virtual Pour_Step_Controller {
public:
    // Salt_Layer_In_Pan: the salt layer animation object (it carries an Animator).
    virtual engine::Ref<engine::GameObject> salt_layer_in_pan() const = 0;
    // Oil_Drops: shown by the second bottle pour of the boiling scene; empty where there is none.
    virtual engine::Ref<engine::GameObject> oil_drops() const { return {}; }
};

// The controller of the shapes 4 and 5 scene (Glaze_Donut_Making_3_KX) as the knife that cuts the
// penne tubes of shape 5 sees it.
class Shape_Knife_Step_Controller {
public:
    virtual ~Shape_Knife_Step_Controller() = default;

    // Next_Btn: the scene's Next button, parked off screen until the knife's second cut.
    virtual engine::Ref<engine::GameObject> next_btn() const = 0;
};

// A controller's steps, listed once next to the class: the name the scene's rows and buttons
// use, and the member sequence it starts.
template <class C>
using Step = engine::Sequence (C::*)();
template <class C>
using Steps = std::vector<std::pair<std::string_view, Step<C>>>;

// Starts the listed step of that name on the controller's own object; false when none has it.
template <class C>
bool start_listed_step(C& controller, std::string_view name) {
    for (const auto& [step_name, step] : C::steps()) {
        if (step_name != name) continue;
        controller.start_sequence((controller.*step)());
        return true;
    }
    return false;
}

// The controller's operations for buttons and animation events: every listed step (which starts
// it), then the plain operations.
template <class C>
engine::Operations operations_with_steps(std::initializer_list<std::pair<std::string_view, void (C::*)()>> plain) {
    engine::Operations ops;
    for (const auto& [name, step] : C::steps())
        // Copied by name: the browser build's compiler cannot capture a structured binding.
        ops.push_back({name, [step = step](engine::Component& c) {
                           auto& controller = static_cast<C&>(c);
                           controller.start_sequence((controller.*step)());
                       }});
    for (const auto& op : engine::operations_of<C>(plain)) ops.push_back(op);
    return ops;
}

// The controller a component talks to: the one wired in the scene if set, else the first active
// component of the scene that implements T. Empty when there is none.
template <class T>
engine::Ref<T> find_step_controller(const engine::Ref<T>& wired) {
    if (wired) return wired;
    if (!engine::World::has_current()) return {};
    return engine::World::current().find_component<T>();
}

}  // namespace game
