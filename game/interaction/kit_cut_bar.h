#pragma once

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "game/interaction/drag_main_knife.h"

// The kitchen kit's knife with its cut bars: the knife a child carries across a bar of seven
// marks drawn over the thing to cut, one bar per cut (the knife cores are drag_main_knife.h and
// knife_coll.h). game/interaction/kitchen_kit.h has the rest of the kit.
namespace game::scenes::kit::cut_bar {

// One cut: the picture before and after it, and its bar from the first mark to the last, in
// the frame of KnifeDef::bars. A dotted guide with an arrow shows the stroke on the picture
// before the cut, so it goes with that picture.
struct CutDef {
    engine::Ref<engine::GameObject> before{}, after{};
    engine::Vec3 first{}, last{};
};

struct KnifeDef {
    std::string name{};
    std::string sprite = "kitchen_knife";
    // Where it rests (and goes back to when let go), in the parent's frame.
    engine::Vec3 rest{};
    engine::Ref<engine::GameObject> parent{};
    // Where the bars lie; the cuts' marks are in its frame (the knife's parent if none).
    engine::Ref<engine::GameObject> bars{};
    std::vector<CutDef> cuts{};
    // The bar the knife shows after the last cut, when its rule wants one more (none: no more).
    engine::Ref<engine::GameObject> after_last_bar{};
    // Where the blade cuts, from the knife's pivot: the middle of its cutting edge.
    engine::Vec3 blade{-0.6f, -0.34f, 0};
    std::string cut_clip = "knife_chop";
};

struct Knife {
    engine::Ref<engine::GameObject> knife{};
    // Shown while no bar is (a glow round the knife until the first cut).
    engine::Ref<engine::GameObject> idle{};
    // Per cut: its bar, the bar's marks in stroke order, and the blade that counts them.
    std::vector<engine::Ref<engine::GameObject>> bars{}, blades{};
    std::vector<std::vector<engine::Ref<engine::GameObject>>> marks{};
    engine::Ref<engine::AudioSource> cut_s{};
};

// The knife's task fields, in task order.
struct KnifeTask {
    engine::Ref<engine::GameObject>* picture;
    engine::Ref<engine::GameObject>* bar;
    std::vector<engine::Ref<engine::GameObject>>* marks;
};
std::vector<KnifeTask> knife_tasks(Drag_Main_Knife& knife);
std::vector<KnifeTask> knife_tasks(Drag_Main_Knife_Onion& knife);

// The objects of a knife and its bars, without the knife's drag and the blades' receivers.
Knife knife_parts(engine::World& world, const KnifeDef& def);

// A knife of drag K (Drag_Main_Knife, Drag_Main_Knife_Onion) whose blades carry receivers R
// (Knife_Coll_1, Knife_Coll_1_Onion), each wired to its cut and to the next one.
template <class K, class R>
Knife knife(engine::World& world, const KnifeDef& def) {
    Knife made = knife_parts(world, def);
    auto drag = made.knife->template add_component<K>();
    drag->Knife_Drag = made.idle;
    std::vector<KnifeTask> tasks = knife_tasks(drag.get());
    std::size_t n = made.bars.size();
    for (std::size_t i = 0; i < n && i < tasks.size(); ++i) {
        *tasks[i].picture = made.blades[i];
        *tasks[i].bar = made.bars[i];
        *tasks[i].marks = made.marks[i];
    }
    for (std::size_t i = 0; i < n; ++i) {
        auto r = made.blades[i]->template add_component<R>();
        r->Game_Object = made.blades[i]->name;
        r->Current_Loading_Bar = made.bars[i];
        r->Loading_Bar_Piece = made.marks[i];
        r->Current_Item = def.cuts[i].before;
        r->Next_Item = def.cuts[i].after;
        r->Current_knife = made.blades[i];
        r->Cut_s = made.cut_s;
        r->Next_knife = i + 1 < n ? made.blades[i + 1] : engine::Ref<engine::GameObject>{};
        r->Next_Bar = i + 1 < n ? made.bars[i + 1] : def.after_last_bar;
    }
    return made;
}

}  // namespace game::scenes::kit::cut_bar
