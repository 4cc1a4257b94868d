/*
 * Builds a pulsing mark on a drop place and keeps its picture in step with the place's collider.
 * The builder hands the collider to the component, which checks it on each update, so code that
 * opens or closes a place needn't know about the mark.
 */
#include "game/kitchens/molds/place_mark.h"

#include "engine/fields.h"
#include "engine/render.h"

namespace game {

void Place_Mark::update() {
    auto picture = component<engine::SpriteRenderer>();
    if (!picture) return;
    bool open = Place && Place->enabled() && Place->game_object().active_in_hierarchy();
    // Only the renderer is switched; the mark's object stays active, so a later update can show it
    // again.
    if (picture->enabled() != open) picture->set_enabled(open);
}

void Place_Mark::fields(engine::FieldList& f) const { f.add("Place", Place); }

}  // namespace game

namespace game::scenes {

using common::track;
using engine::AnimProperty;

Ref<GameObject> place_mark(World& world, MarkDef def) {
    Ref<GameObject> mark =
        common::sprite(world, std::move(def.name), std::move(def.sprite), {0, 0, 0}, def.order, def.place);
    common::animator(mark,
                     common::looping_clip("pulse", 1.2f,
                                          {track(AnimProperty::LocalScaleX, {{0, 1}, {0.6f, 1.08f}, {1.2f, 1}}),
                                           track(AnimProperty::LocalScaleY, {{0, 1}, {0.6f, 1.08f}, {1.2f, 1}})}));
    // The place needs its box before this call, or the mark has nothing to watch and stays hidden.
    mark->add_component<Place_Mark>()->Place = def.place->component<engine::BoxCollider>();
    return mark;
}

}  // namespace game::scenes
