#pragma once

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "game/interaction/drag_main_knife.h"
#include "game/interaction/kitchen_kit.h"
#include "game/interaction/knife_coll.h"

// The kitchen kit's knife: a thing cut in place (a vegetable, a dough tube) by knife strokes down
// marked bars, one bar per cut. The thing shows a dotted guide where the next cut goes and a hand
// that carries the knife there and draws it down; the bar with its seven marks comes when the
// knife is taken up, and the marks light as its tip passes them. After each cut the thing shows
// one more groove, and after the last its cut-up picture.
namespace game::scenes::kit {

// Where the cuts go on the thing: its centre in its stage's frame, the x of each cut from that
// centre in cut order, and the height of the first and the last mark from that centre.
struct CutsDef {
    Vec3 at{};
    std::vector<float> x{};
    float top = 1, bottom = -1;
};

struct CutPicturesDef {
    std::string name{};
    Ref<GameObject> parent{};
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
// The thing after each cut, all hidden: picture k shows the body with the grooves of the first k
// cuts, and the last one the done sprite. Each is centred on cuts.at.
std::vector<Ref<GameObject>> cut_pictures(World& world, CutPicturesDef def);

struct KnifeDef {
    std::string name{};
    Ref<GameObject> parent{};
    // Where the knife rests, tip down.
    Vec3 at{};
    CutsDef cuts{};
    // The thing before the first cut and after each (one more than the cuts), centred on cuts.at.
    std::vector<Ref<GameObject>> pictures{};
    Ref<engine::AudioSource> cut_sound{};
    // The knife's hint that its stage shows when the knife comes (at the stage's origin): the
    // first cut's guide goes in it, as the knife's Knife_Drag.
    Ref<GameObject> first_guide_parent{};
};
struct Knife {
    Ref<GameObject> knife, knife_drag;
    std::vector<Ref<GameObject>> bars, blades;
    std::vector<std::vector<Ref<GameObject>>> marks;
};

// The knife's parts: the knife with its picture and touch area, and for every cut its bar of
// marks, its blade (the knife picture of that task: a trigger at the knife's tip) and its guide.
Knife knife_parts(World& world, const KnifeDef& def);
// Wires one cut's receiver and the knife's fields of that task.
void wire_cut(const KnifeDef& def, const Knife& made, std::size_t cut, Knife_Coll_Core& receiver,
              Knife_Drag_Core& knife);

// A knife of type D (Drag_Main_Knife, Drag_Main_Knife_Onion) whose blades count the marks with
// receivers of type R (Knife_Coll_1, Knife_Coll_1_Onion). It waits hidden until its stage shows it.
template <class D, class R>
Knife knife(World& world, KnifeDef def) {
    Knife made = knife_parts(world, def);
    auto drag = made.knife->template add_component<D>();
    drag->Knife_Drag = made.knife_drag;
    for (std::size_t i = 0; i < made.blades.size(); ++i)
        wire_cut(def, made, i, *made.blades[i]->template add_component<R>(), *drag);
    made.knife->set_active(false);
    return made;
}

}  // namespace game::scenes::kit
