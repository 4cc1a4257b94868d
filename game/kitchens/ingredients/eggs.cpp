/*
 * Builds the objects of the egg step: the plate with its hand, one egg held over the bowl, the
 * crack button, the crack animation and the eggs lying in the bowl. egg_parts links them by
 * parenting, so showing a lying egg also shows the hand for the next one. The held egg, the
 * animation and the lying eggs start inactive, and nothing here turns them on; that is left to
 * whoever holds the returned EggParts.
 */
#include "game/kitchens/ingredients/eggs.h"

#include "engine/animation.h"
#include "game/core/scene_parts.h"

namespace game::scenes::kit {

using common::sprite;
using common::track;
using engine::AnimProperty;

WorldButton world_button(World& world, WorldButtonDef def) {
    WorldButton made;
    made.hint = hint(world, {.name = def.hint, .motion = Motion::Tap, .at = {def.at.x, def.at.y, def.hint_z}});
    // The button is a child of its hint, so switching the hint off hides both. That is also why
    // the hint is made first and aimed at the button afterwards.
    made.button = sprite(world, def.name, def.sprite, def.at, layers::World_Button, made.hint);
    box(made.button, {.size = def.box});
    point_at(made.hint, made.button);
    made.tap = made.button->add_component<World_Tap_Button>();
    made.tap->on_tap = std::move(def.on_tap);
    return made;
}

namespace {

// The crack: the shell's halves fly apart and the yolk falls into the bowl, where the egg lying
// in the bowl shows as the crack ends.
Ref<GameObject> crack_animation(World& world, const Counter& counter, const EggsDef& def) {
    Ref<GameObject> anim = common::group(world, "Egg_Anim_2", {0, 0, 0}, counter.contents);
    const Vec3 p = def.over;
    sprite(world, "Shell_Top", "egg_cracked_top", {p.x, p.y + 0.2f, 0}, layers::Item_Over_Bowl, anim);
    sprite(world, "Shell_Bottom", "egg_cracked_half", {p.x, p.y - 0.2f, 0}, layers::Item_Over_Bowl, anim);
    // Order 12 keeps the falling yolk above three lying eggs, which take 9, 10 and 11; a fourth
    // would share its order.
    sprite(world, "Yolk", "egg_yolk", {p.x, p.y, 0}, layers::Bowl_Layer + 12, anim);
    // Tracks find their sprites by name, so the names here and above must match. The yolk waits
    // until 0.25, lands at lying_y at 0.9 and vanishes at 0.95, just before the clip ends at 1.
    common::animator(
        anim, once_clip("crack", 1,
                        {track(AnimProperty::LocalPositionX, {{0, p.x}, {0.6f, p.x - 0.7f}}, "Shell_Top"),
                         track(AnimProperty::LocalPositionY, {{0, p.y + 0.2f}, {0.6f, p.y + 0.6f}}, "Shell_Top"),
                         track(AnimProperty::LocalEulerZ, {{0, 0}, {0.6f, 35}}, "Shell_Top"),
                         track(AnimProperty::Active, {{0, 1}, {0.85f, 0}}, "Shell_Top"),
                         track(AnimProperty::LocalPositionX, {{0, p.x}, {0.6f, p.x + 0.7f}}, "Shell_Bottom"),
                         track(AnimProperty::LocalEulerZ, {{0, 0}, {0.6f, -30}}, "Shell_Bottom"),
                         track(AnimProperty::Active, {{0, 1}, {0.85f, 0}}, "Shell_Bottom"),
                         track(AnimProperty::LocalPositionY, {{0, p.y}, {0.25f, p.y}, {0.9f, def.lying_y}}, "Yolk"),
                         track(AnimProperty::LocalScaleX, {{0, 0.5f}, {0.9f, 1}}, "Yolk"),
                         track(AnimProperty::LocalScaleY, {{0, 0.5f}, {0.9f, 0.8f}}, "Yolk"),
                         track(AnimProperty::Active, {{0, 1}, {0.95f, 0}}, "Yolk")}));
    anim->set_active(false);
    return anim;
}

}  // namespace

EggParts egg_parts(World& world, const Counter& counter, EggsDef def) {
    EggParts made;
    auto hand_from = [&def](int i) {
        return Vec3{def.at.x + (def.first_dx + def.spacing * i), def.hand_y, def.hand_z};
    };
    made.plate = common::group(world, def.plate, counter.off_screen);
    sprite(world, "Egg_Plate", def.plate_sprite, def.plate_at, layers::Item - 2, made.plate);
    made.first_hand = hint(world, glide(counter, "Hand_Egg_1", made.plate, false, hand_from(0)));
    made.held = sprite(world, "Egg_Anim_1", "egg", {def.over.x, def.over.y, -1}, layers::Item_Over_Bowl);
    // The wobble starts and ends at -6 degrees, so the loop has no jump.
    common::animator(made.held, common::looping_clip(
                                    "wobble", 1, {track(AnimProperty::LocalEulerZ, {{0, -6}, {0.5f, 6}, {1, -6}})}));
    made.held->set_active(false);
    // The crack button comes up with its hint hand once the egg has been held over the bowl a
    // moment, and goes with it; a tap on the egg held over the bowl presses it too.
    made.crack = world_button(world, std::move(def.crack));
    box(made.held, {.size = {0.9f, 1.1f, 4}});
    Ref<World_Tap_Button> button = made.crack.tap;
    made.held->add_component<World_Tap_Button>()->on_tap = [button] {
        // The tap is passed on only while the crack button is showing; before that, tapping the
        // held egg does nothing.
        if (auto* b = button.try_get(); b && b->game_object().active_in_hierarchy()) b->on_pointer_down();
    };
    made.cracking = crack_animation(world, counter, def);

    // Each cracked egg lies in the bowl at half size, side by side, and brings the next egg's hand.
    made.hands.push_back(made.first_hand);
    for (int i = 0; i < def.count; ++i) {
        std::string n = std::to_string(i + 1);
        Ref<GameObject> in = common::group(world, "Egg_In_Bowl_" + n, {0, 0, 0}, counter.contents);
        sprite(world, "Egg_In_Bowl_" + n + "_Egg", "layer_egg",
               {def.over.x + (def.lying_dx + def.lying_spacing * i), def.lying_y, 0}, layers::Bowl_Layer + 9 + i, in)
            ->transform()
            .set_local_scale({0.5f, 0.6f, 1});
        // The last egg has no successor and gets no hand. With a count of 3, eggs 1 and 2 carry
        // Hand_Egg_2 and Hand_Egg_3, so hands[i] belongs to egg i counted from zero.
        if (i + 1 < def.count)
            made.hands.push_back(
                hint(world, glide(counter, "Hand_Egg_" + std::to_string(i + 2), in, true, hand_from(i + 1))));
        in->set_active(false);
        made.in_bowl.push_back(in);
    }
    return made;
}

}  // namespace game::scenes::kit
