#include "game/interaction/kit_knife_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/animation.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "game/core/layers.h"
#include "game/core/scene_parts.h"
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
// The stroke arrow stands over the first mark.
constexpr float kArrowAbove = 0.75f;
// A groove stops a little inside the body's outline.
constexpr float kGrooveInside = 0.92f;
// The hint hand floats over everything; it starts its stroke this far above the first mark and
// ends it this far below the last.
constexpr float kHintZ = -3;
constexpr float kStrokeOver = 0.3f;

// Drawing order: the body, its grooves, the guide, the knife, and over the knife the bar's line,
// its arrow and marks, so the child sees the marks light under the blade.
constexpr int kBody = layers::Item;
constexpr int kGroove = layers::Item + 1;
constexpr int kGuide = layers::Item + 2;
constexpr int kKnife = layers::Item_Held;
constexpr int kBarLine = layers::Item_Held + 2;
constexpr int kBarMark = layers::Item_Held + 3;

float mark_y(const CutsDef& cuts, int mark) {
    return cuts.top - (cuts.top - cuts.bottom) * static_cast<float>(mark - 1) / static_cast<float>(kMarks - 1);
}

// The dotted line of a cut, from its first mark to its last.
Ref<GameObject> line(World& world, const std::string& name, const CutsDef& cuts, int order, Ref<GameObject> parent) {
    Ref<GameObject> l = common::sprite(world, name, "cut_line", {0, (cuts.top + cuts.bottom) / 2, 0}, order, parent);
    l->transform().set_local_scale({1, (cuts.top - cuts.bottom) / kLineDots, 1});
    return l;
}

// A hand that takes the knife from where it rests to the top of the cut and draws it down.
void stroke_hint(World& world, const KnifeDef& def, std::size_t cut, Ref<GameObject> guide, Ref<GameObject> knife) {
    const CutsDef& cuts = def.cuts;
    Vec3 grab = def.at - cuts.at - Vec3{cuts.x[cut], 0, 0};
    // The finger is where the knife is held: the tip runs this far under it.
    float top = cuts.top + kStrokeOver - kTip.y;
    float bottom = cuts.bottom - kStrokeOver - kTip.y;
    Ref<GameObject> hint = kit::hint(world, {.name = guide->name + "_Hand",
                                             .parent = guide,
                                             .shown = true,
                                             .motion = Motion::Glide,
                                             .at = {grab.x, grab.y, kHintZ}});
    Ref<GameObject> hand = hint->component<Hint_At_Once>()->hint_hand;
    hand->component<engine::Animator>()->states.front().clip = common::looping_clip(
        "hint_stroke", 2.6f,
        {track(AnimProperty::LocalPositionX, {{0, grab.x}, {0.3f, grab.x}, {1.1f, 0}, {2.2f, 0}}),
         track(AnimProperty::LocalPositionY, {{0, grab.y}, {0.3f, grab.y}, {1.1f, top}, {2.2f, bottom}}),
         track(AnimProperty::ColorA, {{0, 0}, {0.2f, 1}, {2.3f, 1}, {2.6f, 0}})});
    // It shows while the knife can be taken up.
    point_at(hint, knife);
}

// Where the next cut goes, shown on the thing until the knife is taken up: its dotted line and
// the stroke hint.
Ref<GameObject> guide(World& world, const KnifeDef& def, std::size_t cut, Ref<GameObject> parent, const Knife& made) {
    Ref<GameObject> g =
        common::group(world, def.name + "_Guide_" + std::to_string(cut + 1), {def.cuts.x[cut], 0, 0}, parent);
    line(world, g->name + "_Line", def.cuts, kGuide, g);
    stroke_hint(world, def, cut, g, made.knife);
    return g;
}

}  // namespace

std::vector<Ref<GameObject>> cut_pictures(World& world, CutPicturesDef def) {
    std::vector<Ref<GameObject>> pictures;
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
        pictures.push_back(p);
    }
    return pictures;
}

Knife knife_parts(World& world, const KnifeDef& def) {
    Knife made;
    std::size_t cuts = def.cuts.x.size();
    // Each cut leaves the thing with its next picture.
    if (def.pictures.size() != cuts + 1) {
        engine::log_error(def.name + " knife: " + std::to_string(cuts) + " cuts need " + std::to_string(cuts + 1) +
                          " pictures, not " + std::to_string(def.pictures.size()) + "; it cuts nothing");
        cuts = 0;
    }
    made.knife = common::group(world, def.name + "_Knife", def.at, def.parent);
    Ref<GameObject> picture =
        common::sprite(world, def.name + "_Knife_Picture", "kitchen_knife", {}, kKnife, made.knife);
    picture->transform().set_local_euler({0, 0, kKnifeAngle});
    picture->transform().set_local_scale({kKnifeScale, kKnifeScale, 1});
    box(made.knife, {.size = kKnifeBox});

    made.knife_drag = common::group(world, def.name + "_Knife_Drag", def.cuts.at, def.first_guide_parent);
    for (std::size_t i = 0; i < cuts; ++i) {
        std::string n = std::to_string(i + 1);
        Vec3 at = def.cuts.at + Vec3{def.cuts.x[i], 0, 0};
        Ref<GameObject> bar = common::group(world, def.name + "_Bar_" + n, at, def.parent);
        line(world, bar->name + "_Line", def.cuts, kBarLine, bar);
        common::sprite(world, bar->name + "_Arrow", "cut_arrow", {0, def.cuts.top + kArrowAbove, 0}, kBarMark, bar);
        made.marks.emplace_back();
        for (int m = 1; m <= kMarks; ++m) {
            Ref<GameObject> mark = common::sprite(world, bar->name + "_Mark_" + std::to_string(m), "cut_mark",
                                                  {0, mark_y(def.cuts, m), 0}, kBarMark, bar);
            mark->tag = "bar";
            mark->component<engine::SpriteRenderer>()->set_enabled(false);
            box(mark, {.size = kMarkBox})->set_enabled(m == 1);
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

        // The first cut's guide waits in the knife's hint; each later one on the thing as it is after
        // the cut before.
        Ref<GameObject> holder = i == 0 ? made.knife_drag : def.pictures[i];
        guide(world, def, i, holder, made);
    }
    return made;
}

void wire_cut(const KnifeDef& def, const Knife& made, std::size_t cut, Knife_Coll_Core& receiver,
              Knife_Drag_Core& knife) {
    const std::size_t last = made.blades.size() - 1;
    receiver.Game_Object = made.blades[cut]->name;
    receiver.Current_Loading_Bar = made.bars[cut];
    receiver.Loading_Bar_Piece = made.marks[cut];
    receiver.Current_Item = def.pictures[cut];
    receiver.Next_Item = def.pictures[cut + 1];
    receiver.Current_knife = made.blades[cut];
    receiver.Cut_s = def.cut_sound;
    // The last cut has no next task.
    if (cut < last) {
        receiver.Next_knife = made.blades[cut + 1];
        receiver.Next_Bar = made.bars[cut + 1];
    }
    Knife_Drag_Core::Task_Fields task = knife.Fields_Of(static_cast<int>(cut + 1));
    if (!task.knife) return;
    *task.knife = made.blades[cut];
    *task.bar = made.bars[cut];
    *task.pieces = made.marks[cut];
}

}  // namespace game::scenes::kit
