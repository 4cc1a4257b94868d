#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "game/core/scene_parts.h"
#include "game/interaction/kitchen_kit.h"

namespace game {

// Keeps a machine's tool drawn still whenever it is not running: its run animation may be paused
// on a blurred frame when the machine is let go or its work ends.
class Still_When_Idle : public engine::Component {
public:
    // The tool's picture at rest.
    std::string still_sprite;
    void update() override;
};

}  // namespace game

// A machine the child holds in the bowl (the beater): its body with its own hum, and the tool that
// works in the bowl, still at rest and running through its frames while the machine runs; and
// the mixture it works, whose clip plays while the tool is in the bowl.
namespace game::scenes::kit {

struct MachineDef {
    std::string name{}, sprite{};
    // Where it rests, off to the side until its step brings it in.
    Vec3 at{};
    Vec3 box{};
    int order = layers::Machine;
    // Its own sound, which its drag plays while it is held.
    std::string hum_clip{};
    // The tool: its name, its picture at rest and the blurred frame it runs through, its
    // place on the body and the trigger box that meets the bowl's work area.
    std::string tool{}, tool_sprite{}, run_sprite{};
    Vec3 tool_at{};
    int tool_order = layers::Bowl_Front - 2;
    BoxDef tool_box{};
    float run_seconds = 0.12f;
};
struct Machine {
    Ref<GameObject> body{}, tool{};
};

// The body with its touch area and its hum, and the tool on it.
Ref<GameObject> machine_body(World& world, const MachineDef& def);
Ref<GameObject> machine_tool(World& world, const MachineDef& def, Ref<GameObject> body);

// A machine of drag D; the scene adds its tool's receiver.
template <class D>
Machine machine(World& world, MachineDef def) {
    Machine made;
    made.body = machine_body(world, def);
    made.body->add_component<D>();
    made.tool = machine_tool(world, def, made.body);
    return made;
}

struct MixtureDef {
    std::string name{}, sprite{};
    Vec3 at{};
    int order = layers::Bowl_Mixture;
    std::shared_ptr<engine::AnimationClip> clip{};
    // Operations its clip calls at its marked times (the end of the work, and what it hides).
    std::vector<engine::AnimationEvent> events{};
};
// A mixture of script S in the bowl, hidden until its work starts; its clip stands still until
// the tool runs it.
template <class S>
Ref<GameObject> mixture(World& world, MixtureDef def) {
    Ref<GameObject> m = common::sprite(world, def.name, def.sprite, def.at, def.order);
    for (auto& e : def.events) def.clip->events.push_back(e);
    common::animator(m, def.clip, false);
    m->add_component<S>();
    m->set_active(false);
    return m;
}

}  // namespace game::scenes::kit
