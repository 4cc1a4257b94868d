/*
 * Builds a machine as a body with a looping hum and a tool parented to it, so the body must exist
 * first. The tool's clip swaps two pictures while its animator is enabled; a component on the tool
 * restores the resting one afterwards.
 */
#include "game/kitchens/ingredients/machine.h"

#include "engine/render.h"

namespace game {

void Still_When_Idle::update() {
    auto animator = component<engine::Animator>();
    auto sprite = component<engine::SpriteRenderer>();
    // An enabled animator keeps control of the picture; a missing animator or renderer leaves
    // nothing to do.
    if (animator && sprite && !animator->enabled() && sprite->sprite != still_sprite) sprite->sprite = still_sprite;
}

}  // namespace game

namespace game::scenes::kit {

Ref<GameObject> machine_body(World& world, const MachineDef& def) {
    Ref<GameObject> body = common::sprite(world, def.name, def.sprite, def.at, def.order);
    box(body, {.size = def.box});
    auto hum = body->add_component<engine::AudioSource>();
    hum->clip = def.hum_clip;
    hum->loop = true;
    return body;
}

Ref<GameObject> machine_tool(World& world, const MachineDef& def, Ref<GameObject> body) {
    Ref<GameObject> tool = common::sprite(world, def.tool, def.tool_sprite, def.tool_at, def.tool_order, body);
    box(tool, def.tool_box);
    // Two frames, blurred and still, over and over while it runs; paused, it shows its still picture.
    auto run = once_clip("spin", def.run_seconds);
    run->loop = true;
    // With the default 0.12 seconds, the blurred picture starts at 0 and the resting one at 0.06,
    // until the loop restarts.
    run->sprites.push_back({"", {{0, def.run_sprite}, {def.run_seconds / 2, def.tool_sprite}}});
    common::animator(tool, run, false);
    tool->add_component<Still_When_Idle>()->still_sprite = def.tool_sprite;
    return tool;
}

}  // namespace game::scenes::kit
