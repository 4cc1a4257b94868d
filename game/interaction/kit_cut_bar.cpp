/*
 * Builds the objects of a knife and its cut bars from a KnifeDef: the knife with its sound and
 * glow, then for each cut an optional guide, a row of marks and a blade. Bars, marks and blades
 * are returned in lists that share one index per cut, and the knife template in the header relies
 * on this when it wires the drag component and the receivers. Bars and blades start inactive. The
 * knife_tasks overloads list the drag component's fields in the same cut order.
 */
#include "game/interaction/kit_cut_bar.h"

#include <cmath>

#include "engine/physics.h"
#include "engine/render.h"
#include "game/core/layers.h"
#include "game/core/scene_parts.h"
#include "game/interaction/kitchen_kit.h"

namespace game::scenes::kit::cut_bar {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {

// Must stay at 2 or more, because the spacing of the marks divides by kMarks - 1.
constexpr int kMarks = 7;
// The guide's dots, drawn 2.4 long at scale 1; a lit mark; the knife's touch area.
constexpr float kGuideLength = 2.4f;
constexpr Vec3 kMarkBox{0.5f, 0.3f, 2};
constexpr Vec3 kBladeBox{0.45f, 0.2f, 4};
constexpr Vec3 kKnifeBox{3.0f, 1.0f, 4};
constexpr float kArrowAside = 0.75f;
constexpr int kGuideOrder = layers::Item + 6;
constexpr int kMarkOrder = layers::Item + 7;
constexpr int kKnifeOrder = layers::Item_Held;

// Gives the turn in degrees from straight down: a stroke to (0, -1) gives 0, to (1, 0) gives 90
// and to (0, 1) gives 180.
float angle_of(Vec3 from, Vec3 to) {
    constexpr float kDegrees = 57.29578f;
    // The guide and its arrow are drawn pointing down.
    return std::atan2(to.x - from.x, -(to.y - from.y)) * kDegrees;
}

}  // namespace

// The entries point into the component itself, so they hold only while it exists. There are five,
// and the header's template stops filling fields at the end of this list, so a sixth cut would get
// a receiver but no task fields.
std::vector<KnifeTask> knife_tasks(Drag_Main_Knife& k) {
    return {{&k.Drag_knife_1, &k.loading_bar_1, &k.loading_bar_1_piece},
            {&k.Drag_knife_2, &k.loading_bar_2, &k.loading_bar_2_piece},
            {&k.Drag_knife_3, &k.loading_bar_3, &k.loading_bar_3_piece},
            {&k.Drag_knife_4, &k.loading_bar_4, &k.loading_bar_4_piece},
            {&k.Drag_knife_5, &k.loading_bar_5, &k.loading_bar_5_piece}};
}

std::vector<KnifeTask> knife_tasks(Drag_Main_Knife_Onion& k) {
    return {{&k.Drag_knife_1, &k.loading_bar_1, &k.loading_bar_1_piece},
            {&k.Drag_knife_2, &k.loading_bar_2, &k.loading_bar_2_piece},
            {&k.Drag_knife_3, &k.loading_bar_3, &k.loading_bar_3_piece},
            {&k.Drag_knife_4, &k.loading_bar_4, &k.loading_bar_4_piece},
            {&k.Drag_knife_5, &k.loading_bar_5, &k.loading_bar_5_piece},
            {&k.Drag_knife_6, &k.loading_bar_6, &k.loading_bar_6_piece},
            {&k.Drag_knife_7, &k.loading_bar_7, &k.loading_bar_7_piece},
            {&k.Drag_knife_8, &k.loading_bar_8, &k.loading_bar_8_piece},
            {&k.Drag_knife_9, &k.loading_bar_9, &k.loading_bar_9_piece}};
}

Knife knife_parts(engine::World& world, const KnifeDef& def) {
    Knife made;
    made.knife = common::sprite(world, def.name, def.sprite, def.rest, kKnifeOrder, def.parent);
    made.knife->tag = "drag_item";
    box(made.knife, {.size = kKnifeBox});
    made.cut_s = common::sound(world, def.name + "_Cut_s", def.cut_clip, false, false, made.knife);
    // One order below the knife, so the glow shows round it and not over it.
    made.idle = common::sprite(world, def.name + "_Glow", "particle_shine", {0, 0, 0.1f}, kKnifeOrder - 1, made.knife);
    made.idle->transform().set_local_scale({4.2f, 1.6f, 1});

    Ref<GameObject> frame = def.bars ? def.bars : def.parent;
    for (std::size_t i = 0; i < def.cuts.size(); ++i) {
        const CutDef& cut = def.cuts[i];
        std::string n = std::to_string(i + 1);
        Vec3 middle = (cut.first + cut.last) * 0.5f;
        Vec3 span = cut.last - cut.first;
        // Measured in x and y alone. A cut with a guide needs two different end points, because
        // the arrow's offset divides by this length.
        float length = std::sqrt(span.x * span.x + span.y * span.y);
        float angle = angle_of(cut.first, cut.last);

        // The guide is drawn in the parent's frame and then rides on the picture before the
        // cut, so it goes with that picture.
        if (cut.before) {
            Ref<GameObject> guide = common::group(world, def.name + "_Guide_" + n, {0, 0, 0}, frame);
            Ref<GameObject> line = common::sprite(world, "Cut_Line", "cut_line", middle, kGuideOrder, guide);
            line->transform().set_local_euler({0, 0, angle});
            // Stretches the line along its own length: a stroke of 3.6 gives 3.6 / 2.4 = 1.5.
            line->transform().set_local_scale({1, length / kGuideLength, 1});
            // The arrow stands beside the first mark, pointing the way of the stroke.
            Vec3 side = Vec3{-span.y, span.x, 0} * (kArrowAside / length);
            // The side vector is the stroke turned a quarter anticlockwise and cut to kArrowAside:
            // a span of (0, -2) gives (0.75, 0), to the right of a downward stroke.
            Ref<GameObject> arrow = common::sprite(world, "Cut_Arrow", "cut_arrow", cut.first + side, kGuideOrder, guide);
            arrow->transform().set_local_euler({0, 0, angle});
            guide->transform().set_parent(&cut.before.get(), true);
        }

        // The bar: seven marks, lit one by one as the knife passes them; only the next is armed.
        Ref<GameObject> bar = common::group(world, def.name + "_Bar_" + n, {0, 0, 0}, frame);
        std::vector<Ref<GameObject>> marks;
        for (int m = 0; m < kMarks; ++m) {
            // The marks include both ends: a span of 3 along x puts them at 0, 0.5, 1 and so on up
            // to 3.
            Vec3 at = cut.first + span * (static_cast<float>(m) / (kMarks - 1));
            Ref<GameObject> mark = common::sprite(world, bar->name + "_Mark_" + std::to_string(m + 1), "cut_mark",
                                                  {at.x, at.y, 1}, kMarkOrder, bar);
            mark->tag = "bar";
            // Just the drawing is off, so an unlit mark can still be touched through its box.
            mark->component<engine::SpriteRenderer>()->set_enabled(false);
            box(mark, {.size = kMarkBox})->set_enabled(m == 0);
            marks.push_back(mark);
        }
        bar->set_active(false);
        // Runs for each cut, guide or not, which keeps the lists in step.
        made.bars.push_back(bar);
        made.marks.push_back(marks);

        // The blade of this cut: where the knife's edge meets the marks.
        Ref<GameObject> blade = common::group(world, "Drag_knife_" + n, def.blade, made.knife);
        // A child of the knife, so it moves with the drag; its object's name is what the header's
        // template gives the receiver as Game_Object.
        box(blade, {.size = kBladeBox, .trigger = true});
        blade->set_active(false);
        made.blades.push_back(blade);
    }
    return made;
}

}  // namespace game::scenes::kit::cut_bar
