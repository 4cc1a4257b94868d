/*
 * Builds a press-and-hold button on one object that carries the touch area, the callbacks and, if
 * named, the picture.
 */
#include "game/interaction/kit_hold_button.h"

#include "game/core/scene_parts.h"
#include "game/interaction/kitchen_kit.h"

namespace game::scenes::kit {

engine::Ref<Press_Hold_Button> hold_button(engine::World& world, HoldButtonDef def) {
    // With no sprite the object is a plain group, and def.order goes unused.
    engine::Ref<engine::GameObject> o =
        def.sprite.empty() ? common::group(world, def.name, def.at, def.parent)
                           : common::sprite(world, def.name, def.sprite, def.at, def.order, def.parent);
    box(o, {.size = def.box});
    auto button = o->add_component<Press_Hold_Button>();
    // Without a held picture, both sprite fields keep their defaults.
    if (!def.held_sprite.empty()) {
        button->up_sprite = def.sprite;
        button->down_sprite = def.held_sprite;
    }
    button->on_press = std::move(def.on_press);
    button->on_release = std::move(def.on_release);
    button->set_enabled(def.on);
    return button;
}

}  // namespace game::scenes::kit
