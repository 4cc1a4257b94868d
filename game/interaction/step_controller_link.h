#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "engine/world.h"

namespace game {

class Pour_Step_Controller;

// A controller's steps, listed once next to the class: the name the engine's buttons and
// animation events use, and the member sequence it starts.
template <class C>
using Step = engine::Sequence (C::*)();
template <class C>
using Steps = std::vector<std::pair<std::string_view, Step<C>>>;

// A controller's step named by its member (&Boiling_Pasta_Main::Water_Fill), for a tilt, tap or
// pour row that does not know the controller's class: a misspelt step does not compile.
class Controller_Step {
public:
    Controller_Step() = default;
    template <class C>
    Controller_Step(Step<C> step);

    // Starts it on that controller's own object; false, with nothing started, when the
    // controller is not of the step's class (or the row has no step).
    bool start_on(Pour_Step_Controller& controller) const { return start_ && start_(controller); }
    // Its name in its controller's list of steps, for the log; empty when the list leaves it out.
    std::string_view name() const { return name_; }
    // Whether it is a step of that controller's class.
    bool is_step_of(const Pour_Step_Controller& controller) const { return of_ && of_(controller); }

private:
    std::function<bool(Pour_Step_Controller&)> start_;
    bool (*of_)(const Pour_Step_Controller&) = nullptr;
    std::string_view name_;
};

// What the drop targets and tilt components of a kitchen scene need from that scene's step
// controller. The controller (a Component) also derives from this and implements it, so the
// carried items never depend on one scene's controller class (their rows name its steps by
// member, as Controller_Step):
//
//   class Boiling_Pasta_Main : public engine::Component, public game::Pour_Step_Controller {
//       bool till_check = false;
//       bool get_till_check() const override { return till_check; }
//       void set_till_check(bool on) override { till_check = on; }
//       static const Steps<Boiling_Pasta_Main>& steps();   // {{"Water_Fill", &Boiling_Pasta_Main::Water_Fill}}
//   };
class Pour_Step_Controller {
public:
    virtual ~Pour_Step_Controller() = default;

    // The controller's till_check: true while a parked item may be tilted.
    virtual bool get_till_check() const = 0;
    virtual void set_till_check(bool on) = 0;

    // Starts the controller's step (&Boiling_Pasta_Main::Water_Fill, ...) on the controller's own
    // object. False, with nothing started, when the step is another controller's.
    virtual bool start_step(const Controller_Step& step) { return step.start_on(*this); }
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

// The name of a controller's step in its list; empty when the list leaves it out.
template <class C>
std::string_view step_name(Step<C> step) {
    for (const auto& [name, listed] : C::steps())
        if (listed == step) return name;
    return {};
}

template <class C>
Controller_Step::Controller_Step(Step<C> step)
    : start_([step](Pour_Step_Controller& controller) {
          auto* c = dynamic_cast<C*>(&controller);
          if (!c) return false;
          c->start_sequence((c->*step)());
          return true;
      }),
      of_([](const Pour_Step_Controller& controller) { return dynamic_cast<const C*>(&controller) != nullptr; }),
      name_(step_name(step)) {}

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
