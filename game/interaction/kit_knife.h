#pragma once

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "game/interaction/drag_main_knife.h"
#include "game/interaction/kitchen_kit.h"
#include "game/interaction/knife_coll.h"

// The kitchen kit's knife: things cut by knife strokes down marked bars, one bar per cut (a
// vegetable cut in place, the penne tubes). Before a cut the thing shows a dotted guide where
// the cut goes and a hand that carries the knife there and draws it down; the bar with its seven
// marks comes when the knife is taken up, and the marks light as its tip passes them. A cut
// swaps the thing's picture before it for the one after (the knife cores are drag_main_knife.h
// and knife_coll.h).
namespace game::scenes::kit {

// One cut: the picture before and after it, and its bar from the first mark to the last, in the
// frame of KnifeDef::bars.
struct CutDef {
    Ref<GameObject> before{}, after{};
    Vec3 first{}, last{};
};

// Where the cuts go on a thing cut in place: its centre, the x of each cut from that centre in
// cut order, and the height of the first and the last mark from that centre.
struct CutsDef {
    Vec3 at{};
    std::vector<float> x{};
    float top = 1, bottom = -1;
};

struct CutPicturesDef {
    std::string name{};
    Ref<GameObject> parent{};
    // The thing before its first cut.
    Ref<GameObject> whole{};
    CutsDef cuts{};
    // The body while it is being cut, turned by `angle` degrees and drawn at `scale`.
    std::string sprite{};
    float angle = 0;
    float scale = 1;
    // Half the body's width and height as drawn: a groove runs across the body's round shape.
    engine::Vec2 body{1, 1};
    // After the last cut.
    std::string done_sprite{};
};
// The thing after each cut, all hidden and centred on cuts.at: picture k shows the body with the
// grooves of the first k cuts, and the last one the done sprite. Gives the cuts in the parent's
// frame, each from the picture before it to the one after.
std::vector<CutDef> cut_pictures(World& world, const CutPicturesDef& def);

struct KnifeDef {
    std::string name{};
    Ref<GameObject> parent{};
    // Where the knife rests, tip down, in the parent's frame.
    Vec3 at{};
    // The frame the cuts are in (the knife's parent if none).
    Ref<GameObject> bars{};
    std::vector<CutDef> cuts{};
    // The bar the knife shows after its last cut when its rule wants one more (none: no more).
    Ref<GameObject> after_last_bar{};
    // The knife's hint that its stage shows when the knife comes: the first cut's guide goes in
    // it, as the knife's Knife_Drag.
    Ref<GameObject> hint{};
};
struct Knife {
    Ref<GameObject> knife, knife_drag;
    std::vector<Ref<GameObject>> bars, blades;
    std::vector<std::vector<Ref<GameObject>>> marks;
    Ref<engine::AudioSource> cut_s;
};

// The knife's parts: the knife with its picture, touch area and sound, and for every cut its bar
// of marks, its blade (the knife picture of that task: a trigger at the knife's tip) and its
// guide, which its Cut_Guides shows while the cut is the knife's task.
Knife knife_parts(World& world, const KnifeDef& def);
// Wires one cut's receiver and the knife's fields of that task.
void wire_cut(const KnifeDef& def, const Knife& made, std::size_t cut, Knife_Coll_Core& receiver,
              Knife_Drag_Core& knife);

// A knife of type D (Drag_Main_Knife, Drag_Main_Knife_Onion) whose blades count the marks with
// receivers of type R (Knife_Coll_1, Knife_Coll_1_Onion).
template <class D, class R>
Knife knife(World& world, KnifeDef def) {
    Knife made = knife_parts(world, def);
    auto drag = made.knife->template add_component<D>();
    drag->Knife_Drag = made.knife_drag;
    if (made.blades.size() > static_cast<std::size_t>(drag->Task_Count()))
        engine::log_error(def.name + " knife: " + std::to_string(made.blades.size()) + " cuts, but it has tasks for " +
                          std::to_string(drag->Task_Count()) + "; the rest are never shown");
    for (std::size_t i = 0; i < made.blades.size(); ++i)
        wire_cut(def, made, i, *made.blades[i]->template add_component<R>(), *drag);
    return made;
}

}  // namespace game::scenes::kit
