#include "game/interaction/kit_knife.h"

#include <algorithm>
#include <cmath>

#include "engine/animation.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "game/core/layers.h"
#include "game/core/scene_parts.h"
#include "game/interaction/cut_guides.h"
#include "game/interaction/hint_at_once.h"

namespace game::scenes::kit {

using common::track;
using engine::AnimProperty;

namespace {

// The knife stands tip down, drawn a little smaller than it lies, so it hides less of what it
// cuts: kitchen_knife turned just short of a quarter (the window's software drawing mirrors a
// picture turned exactly a quarter), its tip this far below its middle, where the finger takes it.
constexpr float kKnifeAngle = 88;
constexpr float kKnifeScale = 0.75f;
constexpr Vec3 kKnifeBox{0.85f, 2.4f, 4};
constexpr Vec3 kTip{0, -1.05f, 0};
constexpr Vec3 kTipBox{0.24f, 0.24f, 4};
// A mark takes the tip a little to either side of the line, and a little early.
constexpr Vec3 kMarkBox{0.5f, 0.3f, 4};
constexpr int kMarks = Knife_Coll_Core::kMarks;
// The dotted line of cut_line: 2.16 units from its first dot to its last, one dot per mark.
constexpr float kLineDots = 2.16f;
// The stroke arrow stands before the first mark.
constexpr float kArrowAbove = 0.75f;
// A groove stops a little inside the body's outline.
constexpr float kGrooveInside = 0.92f;
// The hint hand floats over everything; it starts its stroke this far before the first mark and
// ends it this far past the last.
constexpr float kHintZ = -3;
constexpr float kStrokeOver = 0.3f;
constexpr float kDegrees = 57.29578f;

// Drawing order: the body, its grooves, the guide over whatever is cut, the knife, and over the
// knife the bar's line, its arrow and marks, so the child sees the marks light under the blade.
constexpr int kBody = layers::Item;
constexpr int kGroove = layers::Item + 1;
constexpr int kGuide = layers::Item + 6;
constexpr int kKnife = layers::Item_Held;
constexpr int kBarLine = layers::Item_Held + 2;
constexpr int kBarMark = layers::Item_Held + 3;

// A cut's line, seen from its middle: where its marks start and how they run.
struct Line {
    Vec3 middle, first, span;
    float length, angle;
};
Line line_of(const CutDef& cut) {
    Line l;
    l.middle = (cut.first + cut.last) * 0.5f;
    l.first = cut.first - l.middle;
    l.span = cut.last - cut.first;
    l.length = std::sqrt(l.span.x * l.span.x + l.span.y * l.span.y);
    // The line and the arrow are drawn pointing down.
    l.angle = std::atan2(l.span.x, -l.span.y) * kDegrees;
    return l;
}
Vec3 along(const Line& l, float d) { return l.span * (d / l.length); }

// The dotted line of a cut, from its first mark to its last, in a frame at the line's middle.
void dotted(World& world, const std::string& name, const Line& l, int order, Ref<GameObject> parent) {
    Ref<GameObject> dots = common::sprite(world, name, "cut_line", {}, order, parent);
    dots->transform().set_local_euler({0, 0, l.angle});
    dots->transform().set_local_scale({1, l.length / kLineDots, 1});
}

// A hand that takes the knife from where it rests to the start of the cut and draws it down.
void stroke_hint(World& world, const Line& l, Vec3 knife_from_guide, Ref<GameObject> guide, Ref<GameObject> knife) {
    Vec3 grab = knife_from_guide;
    // The knife's tip is under the finger while it is held: the finger runs along the dots.
    Vec3 start = l.first - along(l, kStrokeOver);
    Vec3 end = l.first + l.span + along(l, kStrokeOver);
    Ref<GameObject> hint = kit::hint(world, {.name = guide->name + "_Hand",
                                             .parent = guide,
                                             .shown = true,
                                             .motion = Motion::Glide,
                                             .at = {grab.x, grab.y, kHintZ}});
    Ref<GameObject> hand = hint->component<Hint_At_Once>()->hint_hand;
    hand->component<engine::Animator>()->states.front().clip = common::looping_clip(
        "hint_stroke", 2.6f,
        {track(AnimProperty::LocalPositionX, {{0, grab.x}, {0.3f, grab.x}, {1.1f, start.x}, {2.2f, end.x}}),
         track(AnimProperty::LocalPositionY, {{0, grab.y}, {0.3f, grab.y}, {1.1f, start.y}, {2.2f, end.y}}),
         track(AnimProperty::ColorA, {{0, 0}, {0.2f, 1}, {2.3f, 1}, {2.6f, 0}})});
    // It shows while the knife can be taken up.
    point_at(hint, knife);
}

}  // namespace

std::vector<CutDef> cut_pictures(World& world, const CutPicturesDef& def) {
    std::vector<CutDef> made;
    Ref<GameObject> before = def.whole;
    const std::size_t cuts = def.cuts.x.size();
    for (std::size_t k = 1; k <= cuts; ++k) {
        Ref<GameObject> p = common::group(world, def.name + "_Cut_" + std::to_string(k), def.cuts.at, def.parent);
        if (k == cuts) {
            Ref<GameObject> done = common::sprite(world, def.name + "_Done", def.done_sprite, {}, kBody, p);
            done->transform().set_local_scale({def.scale, def.scale, 1});
        } else {
            Ref<GameObject> body = common::sprite(world, p->name + "_Body", def.sprite, {}, kBody, p);
            body->transform().set_local_euler({0, 0, def.angle});
            body->transform().set_local_scale({def.scale, def.scale, 1});
            for (std::size_t i = 0; i < k; ++i) {
                float x = def.cuts.x[i];
                float across = std::clamp(x / def.body.x, -1.0f, 1.0f);
                // cut_groove is 2 units long: its scale is the half length of the cut.
                float half = def.body.y * std::sqrt(1 - across * across) * kGrooveInside;
                Ref<GameObject> groove = common::sprite(world, p->name + "_Groove_" + std::to_string(i + 1),
                                                        "cut_groove", {x, 0, 0}, kGroove, p);
                groove->transform().set_local_scale({1, half, 1});
            }
        }
        p->set_active(false);
        Vec3 x{def.cuts.x[k - 1], 0, 0};
        made.push_back({.before = before,
                        .after = p,
                        .first = def.cuts.at + x + Vec3{0, def.cuts.top, 0},
                        .last = def.cuts.at + x + Vec3{0, def.cuts.bottom, 0}});
        before = p;
    }
    return made;
}

Knife knife_parts(World& world, const KnifeDef& def) {
    Knife made;
    made.knife = common::group(world, def.name + "_Knife", def.at, def.parent);
    Ref<GameObject> picture =
        common::sprite(world, def.name + "_Knife_Picture", "kitchen_knife", {}, kKnife, made.knife);
    picture->transform().set_local_euler({0, 0, kKnifeAngle});
    picture->transform().set_local_scale({kKnifeScale, kKnifeScale, 1});
    box(made.knife, {.size = kKnifeBox});
    made.cut_s = common::sound(world, {.name = def.name + "_Cut_s", .clip = "knife_chop", .parent = made.knife});
    made.knife_drag = common::group(world, def.name + "_Knife_Drag", {}, def.hint);

    auto guides = made.knife->add_component<Cut_Guides>();
    Ref<GameObject> frame = def.bars ? def.bars : def.parent;
    for (std::size_t i = 0; i < def.cuts.size(); ++i) {
        const CutDef& cut = def.cuts[i];
        const Line l = line_of(cut);
        std::string n = std::to_string(i + 1);
        Ref<GameObject> bar = common::group(world, def.name + "_Bar_" + n, l.middle, frame);
        dotted(world, bar->name + "_Line", l, kBarLine, bar);
        Ref<GameObject> arrow =
            common::sprite(world, bar->name + "_Arrow", "cut_arrow", l.first - along(l, kArrowAbove), kBarMark, bar);
        arrow->transform().set_local_euler({0, 0, l.angle});
        made.marks.emplace_back();
        for (int m = 0; m < kMarks; ++m) {
            Vec3 at = l.first + l.span * (static_cast<float>(m) / (kMarks - 1));
            Ref<GameObject> mark =
                common::sprite(world, bar->name + "_Mark_" + std::to_string(m + 1), "cut_mark", at, kBarMark, bar);
            mark->tag = "bar";
            mark->component<engine::SpriteRenderer>()->set_enabled(false);
            box(mark, {.size = kMarkBox})->set_enabled(m == 0);
            made.marks.back().push_back(mark);
        }
        bar->set_active(false);
        made.bars.push_back(bar);

        // The knife picture of this task: a sparkle at the tip while the knife cuts.
        Ref<GameObject> blade = common::group(world, "Drag_knife_" + n, kTip, made.knife);
        box(blade, {.size = kTipBox, .trigger = true});
        Ref<GameObject> sparkle = common::sprite(world, blade->name + "_Sparkle", "cut_sparkle", {}, kKnife + 1, blade);
        sparkle->transform().set_local_scale({0.45f, 0.45f, 1});
        blade->set_active(false);
        made.blades.push_back(blade);

        // Where the cut goes, while it is the knife's task: drawn in the cuts' frame, then it
        // rides on the first cut's hint (which hides while the knife is held) or on the thing as
        // it is before the cut.
        Ref<GameObject> guide = common::group(world, def.name + "_Guide_" + n, l.middle, frame);
        dotted(world, guide->name + "_Line", l, kGuide, guide);
        stroke_hint(world, l, made.knife->transform().position() - guide->transform().position(), guide, made.knife);
        Ref<GameObject> holder = i == 0 ? made.knife_drag : cut.before;
        if (holder) guide->transform().set_parent(&holder.get(), true);
        guide->set_active(i == 0);
        guides->Guides.push_back(guide);
    }
    return made;
}

void wire_cut(const KnifeDef& def, const Knife& made, std::size_t cut, Knife_Coll_Core& receiver,
              Knife_Drag_Core& knife) {
    const bool last = cut + 1 == made.blades.size();
    receiver.Game_Object = made.blades[cut]->name;
    receiver.Current_Loading_Bar = made.bars[cut];
    receiver.Loading_Bar_Piece = made.marks[cut];
    receiver.Current_Item = def.cuts[cut].before;
    receiver.Next_Item = def.cuts[cut].after;
    receiver.Current_knife = made.blades[cut];
    receiver.Cut_s = made.cut_s;
    receiver.Next_knife = last ? Ref<GameObject>{} : made.blades[cut + 1];
    receiver.Next_Bar = last ? def.after_last_bar : made.bars[cut + 1];
    Knife_Drag_Core::Task_Fields task = knife.Fields_Of(static_cast<int>(cut + 1));
    if (!task.knife) return;
    *task.knife = made.blades[cut];
    *task.bar = made.bars[cut];
    *task.pieces = made.marks[cut];
}

}  // namespace game::scenes::kit
