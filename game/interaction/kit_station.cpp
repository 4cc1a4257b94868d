/*
 * Builds the pieces that pouring stations share: the bowl, the tilt card, the pictures of a
 * container's content and the hint hands. The station template in the header calls pictures,
 * waiting_hand and tap_hint for each row and wires the results to the controller. Prompts here are
 * children of the card or hand they belong to, so showing that object is what makes them speak.
 */
#include "game/interaction/kit_station.h"

namespace game::scenes::kit {

using common::track;
using engine::AnimProperty;

Ref<GameObject> bowl(World& world, BowlDef def) {
    common::sprite(world, std::move(def.name), std::move(def.sprite), def.at, layers::Bowl);
    common::sprite(world, std::move(def.front), std::move(def.front_sprite), def.at, layers::Bowl_Front);
    place(world, std::move(def.place));
    if (!def.work_area.name.empty()) place(world, std::move(def.work_area));
    return common::group(world, std::move(def.contents), {0, 0, 0});
}

Ref<GameObject> tilt_card(World& world, TiltCardDef def) {
    Ref<GameObject> card = common::sprite(world, std::move(def.name), std::move(def.sprite), def.at, layers::Tilt_Hint);
    card->transform().set_local_scale({kTiltCardScale, kTiltCardScale, 1});
    if (!def.prompt.empty()) prompt(world, {.name = def.prompt, .clip = def.prompt, .parent = card, .on_show = true});
    card->set_active(false);
    return card;
}

Pictures pictures(World& world, PicturesDef def, Ref<GameObject> item) {
    Pictures made;
    // Both pictures lie at the item's own origin in the same order, so one can replace the other
    // without a jump.
    made.full = common::sprite(world, std::move(def.full), std::move(def.full_sprite), {0, 0, 0}, def.order, item);
    made.part = common::sprite(world, std::move(def.part), std::move(def.part_sprite), {0, 0, 0}, def.order, item);
    common::animator(made.part,
                     once_clip("slosh", 0.6f,
                               {track(AnimProperty::LocalScaleY, {{0, 1}, {0.2f, 0.96f}, {0.4f, 1.02f}, {0.6f, 1}})}));
    // Only the part-poured picture starts hidden; the full one stays up.
    made.part->set_active(false);
    return made;
}

Ref<GameObject> waiting_hand(World& world, const Counter& counter, WaitingHandDef def) {
    // The hand takes x and y from the item but keeps the counter's depth, so it is not drawn at
    // the item's own z.
    Vec3 grab{def.item_at.x, def.item_at.y, counter.hand_from.z};
    Ref<GameObject> hand = hint(world, glide(counter, def.name, def.group, def.shown, grab));
    if (!def.prompt.empty()) prompt(world, {.name = def.prompt, .clip = def.prompt, .parent = hand, .on_show = true});
    return hand;
}

Ref<GameObject> tap_hint(World& world, const Counter& counter, Ref<GameObject> item) {
    Ref<GameObject> hand =
        hint(world, {.name = item->name + "_Tap_Hint", .parent = item, .motion = Motion::Tap, .at = {0.1f, -0.1f, -2}});
    prompt(world, {.name = counter.tap_prompt, .clip = counter.tap_prompt, .parent = hand, .on_show = true});
    return hand;
}

}  // namespace game::scenes::kit
