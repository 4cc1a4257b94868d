/*
 * Drives the draggable kitchen items with a simulated pointer and compares position, sprite order,
 * helper objects and GameManager fields after a press, a move and a release. Two tests walk one
 * table with a row per variant and expected outcome, building a fresh scene for each row; the
 * others build small scenes by hand for the hint hand, beater, knife, strips and rolling pin.
 * Tests and draggables share the GameManager singleton, so a test writes its fields just before
 * the press that reads them. Every scene runs at least one frame between adding its components and
 * the first press.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/animation.h"
#include "engine/services.h"
#include "engine/tween.h"
#include "engine/wave.h"
#include "fixture.h"
#include "game/interaction/drag_main_knife.h"
#include "game/kitchens/cutting/drag_main_knife_onion.h"
#include "game/interaction/drag_variants.h"
#include "game/kitchens/boiling/jug.h"
#include "game/kitchens/sauce/bottles.h"
#include "game/kitchens/sauce_on_pasta/sauce_pours.h"
#include "game/kitchens/molds/drags.h"
#include "game/kitchens/noodle_machine/drags.h"
#include "game/kitchens/rolling/drags.h"
#include "game/kitchens/shape45/drags.h"
#include "game/kitchens/ingredients/jug_and_tilt.h"
#include "game/minigames/shelf/drag_shelf_mini_game.h"

using namespace engine;
using namespace fixture;
using game::Draggable_Item;
using game::GameManager;

namespace {

using Make = std::function<Ref<Draggable_Item>(GameObject&)>;
// Wraps "add a T to this object" in one callable type, so that a table can hold variants of
// different classes side by side. Nothing is created until the callable is given an object, which
// then owns the component; the caller gets a reference to its Draggable_Item base.
template <class T>
Make make() {
    return [](GameObject& o) { return Ref<Draggable_Item>(o.add_component<T>()); };
}

// Where the item is left and what the game state holds, after the hand did its part.
struct Row {
    // Only labels failures through SCOPED_TRACE; it does not pick the class.
    const char* variant;
    Make build;
    // Set on the item before its component is added. Three rows build the same class and differ
    // only here: the tag decides the sprite orders 50 then 12, 29 then 24, or an unchanged 5.
    const char* tag;
    // Whether the press writes the item's start into GameManager's is_old_position. When false the
    // slot must still hold kOldSlot afterwards.
    bool saves;
    bool saves_after_down;  // the down notification still sees the old start slot
    // Whether the release puts the item back at kStart, depth included. When false it stays where
    // the drag left it.
    bool returns;
    bool returns_after_up;  // the up notification still sees the item where it was let go
    // Whether max_x and the other bounds hold the item while it is dragged. They are set for every
    // row, so a false here also checks that the variant ignores them.
    bool clamps;
    // Whether the item slides at a fixed height. That height is the y of the slot as it stood
    // before the press, -0.5 here, even for variants such as Drag_Generic whose own press then
    // saves kStart with y 0.5; the depth becomes 0.
    bool horizontal;
    // The sprite order after the press and after the release; 25 and 25 means it is raised and not
    // put back.
    int order_held, order_after;  // the sprite starts at 5
};

// The depth is 2 rather than 0, so that a variant that keeps its depth can be told from one that
// flattens it.
const Vec3 kStart{1, 0.5f, 2};
// Differs from kStart in all three coordinates, so a slot that was saved cannot be mistaken for
// one that was left alone.
const Vec3 kOldSlot{-4, -0.5f, 7};
// Grabbed a little right of and above the item's centre.
const Vec3 kGrab{1.2f, 0.6f, 0};
// Beyond max_x 2 and max_y 1 even after the grab offset is taken off, so a bound that applies must
// show.
const Vec3 kFar{5, 3, 0};

// clang-format off
std::vector<Row> rows() {
    // After name, builder and tag the columns are saves, saves_after_down, returns,
    // returns_after_up, clamps, horizontal, order held, order after. The initialisation is
    // positional, so a field added to Row has to be added at the same place in every line.
    return {
        {"Drag_Item_Boiling_Pasta", make<game::Drag_Item_Boiling_Pasta>(), "Untagged", true, false, true, false, false, false, 5, 5},
        {"Drag_Item_Sauce_Making", make<game::Drag_Item_Sauce_Making>(), "Untagged", true, false, true, false, false, false, 5, 5},
        {"Drag_Item_Sauce_Add_Shape", make<game::Drag_Item_Sauce_Add_Shape>(), "Untagged", true, false, true, false, false, false, 5, 5},
        {"Drag_Item_Sauce_Add_in_bowl", make<game::Drag_Item_Sauce_Add_in_bowl>(), "Untagged", true, false, true, false, false, false, 5, 5},
        {"Drag_6_Shape_Making", make<game::Drag_6_Shape_Making>(), "Untagged", true, false, true, true, false, false, 5, 5},
        {"Drag_Donut_Shape_4_KX", make<game::Drag_Donut_Shape_4_KX>(), "Untagged", true, false, true, false, false, false, 5, 5},
        {"Drag_Glaze_Donut_3_Shape_KX", make<game::Drag_Glaze_Donut_3_Shape_KX>(), "Untagged", true, false, true, false, false, false, 5, 5},
        {"Drag_Shelf_Mini_Game", make<game::Drag_Shelf_Mini_Game>(), "Untagged", true, true, true, true, false, false, 25, 25},
        {"Drag_Generic_Pasta_Making_Ingrediant", make<game::Drag_Generic_Pasta_Making_Ingrediant>(), "Untagged", true, true, true, false, true, false, 5, 5},
        {"Drag_Item_Donut_Making_2_KX drag_item", make<game::Drag_Item_Donut_Making_2_KX>(), "drag_item", true, false, true, false, false, false, 50, 12},
        {"Drag_Item_Donut_Making_2_KX egg", make<game::Drag_Item_Donut_Making_2_KX>(), "egg", true, false, true, false, false, false, 29, 24},
        {"Drag_Item_Donut_Making_2_KX other", make<game::Drag_Item_Donut_Making_2_KX>(), "Untagged", true, false, true, false, false, false, 5, 5},
        {"Drag_Generic_Rolling_Pin_Donut_KX", make<game::Drag_Generic_Rolling_Pin_Donut_KX>(), "Untagged", false, false, false, false, true, false, 5, 5},
        {"Drag_Generic_Glaze_Donut_3_For_first_Sahpe_KX", make<game::Drag_Generic_Glaze_Donut_3_For_first_Sahpe_KX>(), "Untagged", false, false, false, false, true, true, 5, 5},
        {"Drag_Generic_Glaze_Donut_3_For_Shape_Making_KX", make<game::Drag_Generic_Glaze_Donut_3_For_Shape_Making_KX>(), "Untagged", false, false, false, false, false, false, 5, 5},
        {"Drag_Main_Knife", make<game::Drag_Main_Knife>(), "Untagged", true, false, true, false, false, false, 5, 5},
        {"Drag_Main_Knife_Onion", make<game::Drag_Main_Knife_Onion>(), "Untagged", true, false, true, false, false, false, 5, 5},
        {"Drag_Generaic_Fruit_Mini_Game", make<game::Drag_Generaic_Fruit_Mini_Game>(), "Untagged", false, false, false, false, true, false, 5, 5},
        {"Drag_Generic", make<game::Drag_Generic>(), "Untagged", true, true, false, false, true, false, 5, 5},
        {"Drag", make<game::Drag>(), "Untagged", false, false, false, false, false, false, 5, 5},
    };
}
// clang-format on

struct Item_Scene {
    // Declared first, so it is built before the objects made in it and destroyed after the
    // references to them.
    Kitchen k;
    LogCapture log;
    Ref<GameObject> item, hand;
    Ref<Draggable_Item> drag;
    // Snapshots taken inside the down and up notifications. They show what a listener sees at that
    // moment, which can differ from the state once the press or release is finished.
    Vec3 old_slot_at_down{}, position_at_up{};

    // Builds one item with the row's variant, bounds and listeners, then runs a frame. The
    // listeners capture this, so a scene must stay where it was constructed and not be copied or
    // moved.
    explicit Item_Scene(const Row& row) {
        hand = k.plain("Hand");
        item = k.item("Item", kStart);
        item->tag = row.tag;
        item->component<SpriteRenderer>()->order = 5;
        drag = row.build(*item);
        drag->Hand = hand;
        drag->max_x = 2;
        drag->min_x = -2;
        drag->max_y = 1;
        drag->min_y = -1;
        drag->ActionDownEvent.add([this] { old_slot_at_down = GameManager::Instance().is_old_position; });
        drag->ActionUpEvent.add([this] { position_at_up = item->transform().position(); });
        k.frames(1);
        // Seeded after the first frame, so that nothing run in that frame can replace it before
        // the press.
        GameManager::Instance().is_old_position = kOldSlot;
    }
    Vec3 at() const { return item->transform().position(); }
    int order() const { return item->component<SpriteRenderer>()->order; }
};

}  // namespace

// What a press, a drag far out of every bound and a release do to each variant.
TEST(DraggableItems, EveryVariantPressDragAndRelease) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.variant);
        Item_Scene s(row);

        s.k.press_at(kGrab);
        // Read once the press is complete, whereas old_slot_at_down was read in the middle of it.
        // With saves and saves_after_down both true the two differ: kStart here, kOldSlot there.
        Vec3 slot = GameManager::Instance().is_old_position;
        EXPECT_EQ(slot, row.saves ? kStart : kOldSlot);
        EXPECT_EQ(s.old_slot_at_down, row.saves && !row.saves_after_down ? kStart : kOldSlot);
        EXPECT_EQ(s.order(), row.order_held);

        s.k.move_along(kGrab, kFar, 6);
        // Followed at the grab offset, keeping its depth, unless a bound or the height rule holds it.
        Vec3 followed{kFar.x - 0.2f, kFar.y - 0.1f, kStart.z};
        // The grab was 0.2 right of and 0.1 above the centre, so a freely following item ends at
        // 4.8, 2.9 with its own depth 2. The two rules below replace this, the clamp last because
        // it also limits an item that slides at a fixed height.
        Vec3 held = followed;
        // The x still follows the pointer to 4.8; only height and depth are taken over, giving
        // 4.8, -0.5, 0.
        if (row.horizontal) held = {followed.x, kOldSlot.y, 0};
        // For the one row with both rules, x is cut from 4.8 to 2 while y stays at -0.5, which
        // already lies between min_y and max_y.
        if (row.clamps) held = {2, row.horizontal ? kOldSlot.y : 1, 0};
        EXPECT_NEAR(s.at().x, held.x, 1e-4);
        EXPECT_NEAR(s.at().y, held.y, 1e-4);
        EXPECT_NEAR(s.at().z, held.z, 1e-4);

        s.k.release();
        // For a row that does not return, this is the item's own position, so the exact comparison
        // further down has force only for rows that return; the two near checks cover the rest.
        Vec3 left = row.returns ? kStart : s.at();
        if (!row.returns) {
            EXPECT_NEAR(s.at().x, held.x, 1e-4);
            EXPECT_NEAR(s.at().y, held.y, 1e-4);
        }
        EXPECT_EQ(s.at(), left);
        // Most returning variants are already home when the up notification fires.
        // Drag_6_Shape_Making and the shelf item move back afterwards, so their listeners still
        // see 4.8, 2.9.
        Vec3 seen_at_up = row.returns && !row.returns_after_up ? kStart : held;
        EXPECT_NEAR(s.position_at_up.x, seen_at_up.x, 1e-4);
        EXPECT_NEAR(s.position_at_up.y, seen_at_up.y, 1e-4);
        EXPECT_EQ(s.order(), row.order_after);
    }
}

// A press and release without movement leaves every item exactly where it was.
TEST(DraggableItems, TapWithoutMovementLeavesEveryItemInPlace) {
    // The comparison is exact and includes depth. Sliding variants must therefore not take over
    // height -0.5 and depth 0 on the press alone; without a move they keep 0.5 and 2.
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.variant);
        Item_Scene s(row);
        s.k.tap_at(kGrab);
        EXPECT_EQ(s.at(), kStart);
    }
}

// The hint hand and the spoon's rest, by tag.
TEST(DraggableItems, TagExtrasWhileHeldAndAfter) {
    struct Case {
        const char* name;
        Make build;
        const char* tag;
        Vec3 hand_held, hand_after;
        bool hand_on_held, hand_on_after;
        float turn_held, turn_after;  // the item starts turned by 33 degrees
    };
    // The z of 0 in flat sets it apart from the hand's untouched scale of one, so an expected flat
    // proves that the release wrote the scale again.
    const Vec3 one{1, 1, 1}, zero{0, 0, 0}, flat{1, 1, 0};
    const Case cases[] = {
        {"boiling coll_item", make<game::Drag_Item_Boiling_Pasta>(), "coll_item", zero, flat, true, true, 33, 33},
        {"boiling spoon_mix", make<game::Drag_Item_Boiling_Pasta>(), "spoon_mix", zero, flat, true, true, 0, -90},
        {"boiling grid_item", make<game::Drag_Item_Boiling_Pasta>(), "grid_item", one, one, false, true, 33, 33},
        {"sauce coll_item", make<game::Drag_Item_Sauce_Making>(), "coll_item", zero, flat, true, true, 33, 33},
        {"sauce grid_item stays hidden", make<game::Drag_Item_Sauce_Making>(), "grid_item", one, one, false, false, 33,
         33},
        {"sauce on pasta, any tag", make<game::Drag_Item_Sauce_Add_in_bowl>(), "coll_item", one, one, false, true, 33,
         33},
        {"ingredients coll_item", make<game::Drag_Item_Donut_Making_2_KX>(), "coll_item", zero, flat, true, true, 33,
         33},
        {"plain mold ignores tags", make<game::Drag_Donut_Shape_4_KX>(), "coll_item", one, one, true, true, 33, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kitchen k;
        auto hand = k.plain("Hand");
        auto item = k.item("Item", {0, 0, 0});
        item->tag = c.tag;
        // An angle that is neither 0 nor -90, so the spoon's two turns are visible and the other
        // tags are seen to leave the rotation alone.
        item->transform().set_local_euler({0, 0, 33});
        auto drag = c.build(*item);
        drag->Hand = hand;
        k.frames(1);

        k.press_at({0, 0, 0});
        // The held values are read after a press and one move together, so they do not tell which
        // of the two caused the change.
        k.move_to({0.5f, 0.5f, 0});
        EXPECT_EQ(hand->transform().local_scale(), c.hand_held);
        EXPECT_EQ(hand->active_self(), c.hand_on_held);
        EXPECT_FLOAT_EQ(item->transform().local_euler().z, c.turn_held);
        k.release();
        EXPECT_EQ(hand->transform().local_scale(), c.hand_after);
        EXPECT_EQ(hand->active_self(), c.hand_on_after);
        EXPECT_FLOAT_EQ(item->transform().local_euler().z, c.turn_after);
    }
}

// The beater released outside its corner is first clamped, then goes back: the clamp does not show.
TEST(DraggableItems, BeaterClampedThenReturnedToItsStart) {
    // The limits come from the draggable, as the test sets none: x from -2 to 0.3 and y from -1.46
    // to 1. Grabbed at its centre, the beater has no offset, so the pointer at 6, 3 gives 0.3, 1
    // and at -6, -3 gives -2, -1.46. Depth is 0 while held and 2 again after the release.
    Kitchen k;
    LogCapture log;
    auto beater = k.item("Beater_Machine", {-1, 0, 2});
    auto drag = beater->add_component<game::Drag_Generic_Pasta_Making_Ingrediant>();
    k.frames(1);

    k.press_at({-1, 0, 0});
    k.move_along({-1, 0, 0}, {6, 3, 0}, 5);
    EXPECT_EQ(beater->transform().position(), (Vec3{0.3f, 1, 0}));
    k.move_to({-6, -3, 0});
    EXPECT_EQ(beater->transform().position(), (Vec3{-2, -1.46f, 0}));
    k.release();
    // Back at its start, with the depth it had in the scene.
    EXPECT_EQ(beater->transform().position(), (Vec3{-1, 0, 2}));
}

// An item caught while its group still slides onto the counter, tapped or dragged and let go
// at once or after the slide, goes back to its own place in the group: when the group has
// arrived the item waits where its hint hand points, not where the finger caught it.
TEST(DraggableItems, CaughtWhileItsGroupSlidesInItArrivesWhereItWaits) {
    // With drag_frames 0 the pointer does not move between press and release. The time in
    // release_after is waited with the item still held.
    struct Case {
        const char* what;
        int drag_frames;
        double release_after;
    };
    for (Case c : {Case{"tapped", 0, 0}, Case{"dragged", 6, 0}, Case{"held past the slide", 6, 1.0}}) {
        SCOPED_TRACE(c.what);
        Kitchen k;
        LogCapture log;
        auto group = k.plain("Oil_Group");
        group->transform().set_local_position({6, 0, 0});
        auto item = k.item("Oil", {1, 0.5f, 2});
        // Passing false keeps 1, 0.5, 2 as the item's place inside the group, so it is in the
        // world at exactly that point once the group reaches zero.
        item->transform().set_parent(group.try_get(), false);
        item->add_component<game::Drag_Item_Donut_Making_2_KX>();
        k.frames(1);
        engine::tween_local_move(*group, {0, 0, 0}, 0.5);
        // Half of the slide's time, so the group is still moving when the item is caught. The
        // catch position is therefore read from the item and not written as a constant.
        k.advance(0.25);

        Vec3 caught = item->transform().position();
        k.press_at(caught);
        if (c.drag_frames) k.move_along(caught, caught + Vec3{-1, 1, 0}, c.drag_frames);
        // A full second outlasts the 0.25 left of the slide, so in that case the group has arrived
        // before the release; with 0 it is let go at once.
        k.advance(c.release_after);
        k.release();
        // Gives the slide time to finish after an early release. A return to the world position of
        // the catch would leave the item away from 1, 0.5, 2 here.
        k.advance(0.5);
        EXPECT_NEAR(item->transform().position().x, 1, 1e-4);
        EXPECT_NEAR(item->transform().position().y, 0.5f, 1e-4);
        EXPECT_NEAR(item->transform().position().z, 2, 1e-4);
    }
}

// A drop target ends a drag by destroying the draggable: the item stays where the target put it.
TEST(DraggableItems, DestroyedMidDragStaysAndItsReleaseDoesNothing) {
    Kitchen k;
    auto jug = k.item("jug_All_Items", {0, 0, 0});
    auto drag = jug->add_component<game::Drag_Item_Boiling_Pasta>();
    int ups = 0;
    drag->ActionUpEvent.add([&] { ++ups; });
    k.frames(1);

    k.press_at({0, 0, 0});
    k.move_to({1, 1, 0});
    // Removes only the component and leaves the jug. The position set next lies off the pointer's
    // later path, so any further following or a return to the start would show.
    destroy(drag);
    jug->transform().set_local_position({3, 2, 1});
    k.move_to({-2, -2, 0});
    k.release();
    EXPECT_EQ(jug->transform().position(), (Vec3{3, 2, 1}));
    EXPECT_EQ(ups, 0);
    // The reference held by the test compares equal to null once its component is destroyed.
    EXPECT_EQ(drag, nullptr);
}

namespace {

// The knife with its bars of seven pieces; the pieces of bar n are reached by the cut so far.
struct Knife_Setup {
    Kitchen k;
    Ref<GameObject> knife, knife_drag;
    // Both lists are indexed from 0 while tasks count from 1, so task n is found at n - 1; pieces
    // follows the same rule.
    std::vector<Ref<GameObject>> bars, pictures;
    std::vector<std::vector<Ref<GameObject>>> pieces;

    // Creates the knife and, for each task, an inactive bar, an inactive picture and seven pieces,
    // but connects only Knife_Drag to the component. The bars must be assigned by the caller
    // before the first press. Each call appends to the lists, so call it once per setup.
    template <class K>
    Ref<K> build(int tasks) {
        knife = k.item("Knife", {0, 0, 0});
        knife_drag = k.plain("Knife_Drag");
        auto drag = knife->add_component<K>();
        drag->Knife_Drag = knife_drag;
        for (int n = 1; n <= tasks; ++n) {
            bars.push_back(k.plain("loading_bar_" + std::to_string(n), false));
            pictures.push_back(k.plain("Drag_knife_" + std::to_string(n), false));
            pieces.emplace_back();
            // Placed at y -3, away from the presses at the origin that are meant for the knife.
            for (int p = 0; p < 7; ++p) pieces.back().push_back(k.item("piece", {0, -3, 5}));
        }
        return drag;
    }
};

// Hands the objects of task n to the matching numbered fields through tables of pointers. n must
// be 1 to 5 and within the tasks already built, as nothing checks it; the onion test assigns its
// ninth task by hand for this reason. The piece list is copied, but its references lead to the
// same objects, so the test sees what the knife does to them.
template <class K>
void wire(K& d, Knife_Setup& s, int n) {
    auto i = static_cast<std::size_t>(n - 1);
    Ref<GameObject>* knives[] = {&d.Drag_knife_1, &d.Drag_knife_2, &d.Drag_knife_3, &d.Drag_knife_4, &d.Drag_knife_5};
    Ref<GameObject>* bars[] = {&d.loading_bar_1, &d.loading_bar_2, &d.loading_bar_3, &d.loading_bar_4,
                               &d.loading_bar_5};
    std::vector<Ref<GameObject>>* lists[] = {&d.loading_bar_1_piece, &d.loading_bar_2_piece, &d.loading_bar_3_piece,
                                             &d.loading_bar_4_piece, &d.loading_bar_5_piece};
    *knives[i] = s.pictures[i];
    *bars[i] = s.bars[i];
    *lists[i] = s.pieces[i];
}

}  // namespace

// Letting go of the knife empties the task's bar and re-arms only its first piece.
TEST(KnifeDrag, ReleaseEmptiesTheBarAndRearmsTheFirstPiece) {
    struct Case {
        int task;
        bool knife_drag_after;
    };
    // Task 3 leaves Knife_Drag hidden after the release and task 1 shows it again; in both it is
    // hidden while the knife is held.
    for (Case c : {Case{3, false}, Case{1, true}}) {
        SCOPED_TRACE(c.task);
        Knife_Setup s;
        auto drag = s.build<game::Drag_Main_Knife>(5);
        for (int n = 1; n <= 5; ++n) wire(*drag, s, n);
        s.k.frames(1);
        GameManager::Instance().loading_task = c.task;
        auto i = static_cast<std::size_t>(c.task - 1);

        s.k.press_at({0, 0, 0});
        EXPECT_TRUE(s.bars[i]->active_self());
        EXPECT_TRUE(s.pictures[i]->active_self());
        EXPECT_FALSE(s.knife_drag->active_self());

        // Four pieces cut in this stroke: shown, and the next one armed.
        for (int p = 0; p < 4; ++p) s.pieces[i][p]->component<BoxCollider>()->set_enabled(false);
        // Stands in for the count the cutting would have reached, so that the 0 expected after the
        // release proves a reset.
        GameManager::Instance().loading_count = 4;
        s.k.move_to({1, 0, 0});
        s.k.release();

        EXPECT_FALSE(s.bars[i]->active_self());
        EXPECT_FALSE(s.pictures[i]->active_self());
        // Piece 0 had its collider switched off in the stroke and must get it back, while the
        // uncut pieces 4 to 6 must end with theirs off. All seven pictures are hidden.
        for (std::size_t p = 0; p < 7; ++p) {
            EXPECT_EQ(s.pieces[i][p]->component<BoxCollider>()->enabled(), p == 0) << p;
            EXPECT_FALSE(s.pieces[i][p]->component<SpriteRenderer>()->enabled()) << p;
        }
        EXPECT_EQ(GameManager::Instance().loading_count, 0);
        EXPECT_EQ(s.knife_drag->active_self(), c.knife_drag_after);
        EXPECT_EQ(s.knife->transform().position(), (Vec3{0, 0, 0}));
    }
}

// Only the ninth task is wired, which also shows that a press works with the fields of the other
// eight left unassigned.
TEST(KnifeDrag, OnionKnifeHasNineTasksAndIgnoresOthers) {
    Knife_Setup s;
    auto drag = s.build<game::Drag_Main_Knife_Onion>(9);
    drag->Drag_knife_9 = s.pictures[8];
    drag->loading_bar_9 = s.bars[8];
    drag->loading_bar_9_piece = s.pieces[8];
    s.k.frames(1);

    GameManager::Instance().loading_task = 9;
    s.k.press_at({0, 0, 0});
    EXPECT_TRUE(s.bars[8]->active_self());
    EXPECT_FALSE(s.knife_drag->active_self());
    s.k.release();
    EXPECT_FALSE(s.bars[8]->active_self());

    // After the last bar the task number runs past the knife's tasks: a press changes nothing.
    GameManager::Instance().loading_task = 10;
    // Shown by hand first, because a press in a valid task hides it; still being shown afterwards
    // means the press did nothing.
    s.knife_drag->set_active(true);
    s.k.press_at({0, 0, 0});
    EXPECT_TRUE(s.knife_drag->active_self());
    for (auto& bar : s.bars) EXPECT_FALSE(bar->active_self());
    s.k.release();
}

// The beater's whisk turns and it hums only while it is held.
TEST(DraggableItems, BeaterRunsWhileHeld) {
    // own_sound tells which source must play: the one on the beater itself, or the controller's
    // beater_s. The other one must stay silent.
    struct Case {
        const char* name;
        Make build;
        bool own_sound;
    };
    const Case cases[] = {
        {"ingredients item named Beater_Machine", make<game::Drag_Item_Donut_Making_2_KX>(), false},
        {"generic ingredient drag", make<game::Drag_Generic_Pasta_Making_Ingrediant>(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kitchen k;
        auto controller_object = k.plain("Controller");
        auto controller = controller_object->add_component<Fake_Controller>();
        controller->Beater_Coll = k.plain("Beater_Coll");
        auto whisk = controller->Beater_Coll->add_component<Animator>();
        // Off from the start, so that finding it enabled shows the drag did it.
        whisk->set_enabled(false);
        controller->beater_s = controller_object->add_component<AudioSource>();
        controller->beater_s->clip = "beater";
        // Far longer than the hold, so a silent source after the release was stopped and did not
        // simply run out.
        k.audio.set_clip_length("beater", 30);
        auto beater = k.item("Beater_Machine", {-1, 0, 0});
        auto own = beater->add_component<AudioSource>();
        own->clip = "hum";
        k.audio.set_clip_length("hum", 30);
        // The returned reference can be dropped because the component belongs to the beater. The
        // draggable is not given the controller here.
        c.build(*beater);
        k.frames(1);

        k.press_at({-1, 0, 0});
        k.move_to({-0.5f, 0, 0});
        EXPECT_TRUE(whisk->enabled());
        EXPECT_EQ(controller->beater_s->is_playing(), !c.own_sound);
        EXPECT_EQ(own->is_playing(), c.own_sound);
        k.release();
        EXPECT_FALSE(whisk->enabled());
        EXPECT_FALSE(controller->beater_s->is_playing());
        EXPECT_FALSE(own->is_playing());
    }
}

TEST(DraggableItems, PlainDragHidesTheCursorWhileHeld) {
    Kitchen k;
    auto item = k.item("Item", {0, 0, 0});
    item->add_component<game::Drag>();
    k.frames(1);
    k.press_at({0, 0, 0});
    EXPECT_FALSE(k.w.services().cursor_visible());
    k.release();
    EXPECT_TRUE(k.w.services().cursor_visible());

    // A drag ended by hiding the item mid-drag gives the pointer back: no release reaches it.
    k.press_at({0, 0, 0});
    item->set_active(false);
    // Ends the simulated press, so that the next press_at begins a new one.
    k.release();
    EXPECT_TRUE(k.w.services().cursor_visible());
    item->set_active(true);
    k.frames(1);

    // So does switching the component off mid-drag.
    k.press_at({0, 0, 0});
    item->component<game::Drag>()->set_enabled(false);
    k.release();
    EXPECT_TRUE(k.w.services().cursor_visible());
    item->component<game::Drag>()->set_enabled(true);

    // And destroying it mid-drag.
    k.press_at({0, 0, 0});
    destroy(item->component<game::Drag>());
    // No release is sent in this case; the cursor has to come back from the destruction and one
    // frame alone.
    k.frames(1);
    EXPECT_TRUE(k.w.services().cursor_visible());
}

// A swiped strip vanishes at its first move and shows the next; every second strip ends a stroke pair.
TEST(DraggableItems, StripVanishesAtItsFirstMoveAndCountsOnce) {
    Kitchen k;
    std::vector<int> counted;
    auto next = k.item("Strip_2", {0, 1.5f, 0});
    // Hidden before the first frame, so that only the first strip's move can bring it into view.
    next->set_active(false);
    auto strip = k.item("Strip_1", {0, 0, 0});
    auto drag = strip->add_component<game::Drag_Generic_Glaze_Donut_3_For_Shape_Making_KX>();
    drag->Next_Shape = next;
    drag->Stroke_Counted = [&](int n) { counted.push_back(n); };
    auto drag2 = next->add_component<game::Drag_Generic_Glaze_Donut_3_For_Shape_Making_KX>();
    // The second strip gets no Next_Shape, so its stroke also covers the end of a chain.
    drag2->Stroke_Counted = [&](int n) { counted.push_back(n); };
    k.frames(1);

    k.press_at({0, 0, 0});
    // Four moves in one drag, yet the counter expected below is 1, so only the first of them may
    // count.
    k.move_along({0, 0, 0}, {2, 0, 0}, 4);
    EXPECT_EQ(strip->transform().local_scale(), (Vec3{0, 0, 0}));
    EXPECT_TRUE(next->active_self());
    EXPECT_FLOAT_EQ(next->component<BoxCollider>()->size.z, 2);
    EXPECT_EQ(GameManager::Instance().G_Count_Shape_Drag, 1);
    k.release();

    k.press_at({0, 1.5f, 0});
    k.move_along({0, 1.5f, 0}, {2, 1.5f, 0}, 4);
    k.release();
    // The second strip closes the pair and the counter is back at 0, although the callback was
    // given 2 for it.
    EXPECT_EQ(GameManager::Instance().G_Count_Shape_Drag, 0);
    EXPECT_EQ(counted, (std::vector<int>{1, 2}));
}

// The pin rolls the dough only while it moves; held still or let go, everything pauses.
TEST(DraggableItems, RollingPinRollsOnlyWhileItMoves) {
    Kitchen k;
    auto dough = k.item("Dough_1", {0, -2, 5});
    dough->component<SpriteRenderer>()->sprite = "dough_ball";
    auto dough_anim = dough->add_component<Animator>();
    // Every animator and the wave start switched off, so that each one found running was started
    // by the pin.
    dough_anim->set_enabled(false);
    auto wave = dough->add_component<WaveEffect>();
    wave->enabled = false;
    auto change = k.plain("Dough_Change");
    change->add_component<SpriteRenderer>()->sprite = "dough_flat";
    auto bar = k.plain("Front_Loading");
    auto bar_anim = bar->add_component<Animator>();
    bar_anim->set_enabled(false);
    auto panel = k.plain("Loading_All_Item", false);
    auto sound = k.plain("roll_drag_s", false);
    auto hand = k.plain("Hand");
    auto hand_1 = k.plain("Hand_1");
    auto pin = k.item("rolling-pin 1", {0, 0, 0});
    pin->transform().set_local_euler({0, 0, 20});
    auto drag = pin->add_component<game::Drag_Generic_Rolling_Pin_Donut_KX>();
    drag->Dough_1 = dough;
    drag->Dough_Change = change;
    drag->Front_Loading = bar;
    drag->Loading_All_Item = panel;
    drag->roll_drag_s = sound;
    drag->Hand = hand;
    drag->Hand_1 = hand_1;
    drag->Shows_Bar_And_Sound = true;
    drag->max_x = 2;
    drag->min_x = -2;
    drag->max_y = 1;
    drag->min_y = -1;
    k.frames(1);

    // The press alone shows the panel and sound, hides the second hand and gives the dough the
    // sprite of Dough_Change. The animations wait for a move.
    k.press_at({0, 0, 0});
    EXPECT_TRUE(panel->active_self());
    EXPECT_TRUE(sound->active_self());
    EXPECT_FALSE(hand_1->active_self());
    EXPECT_EQ(dough->component<SpriteRenderer>()->sprite, "dough_flat");
    k.move_to({0.5f, 0, 0});
    EXPECT_TRUE(dough_anim->enabled());
    EXPECT_TRUE(wave->enabled);
    EXPECT_TRUE(bar_anim->enabled());
    EXPECT_FALSE(hand->active_self());
    EXPECT_TRUE(drag->drag_rolling);
    // Held still: no progress.
    k.move_to({0.5f, 0, 0});
    EXPECT_FALSE(dough_anim->enabled());
    EXPECT_FALSE(wave->enabled);
    EXPECT_FALSE(bar_anim->enabled());
    // Past max_x, so the pin goes from 0.5 only as far as 2. That is still movement, so the bar
    // runs again after the pause.
    k.move_to({4, 0, 0});
    EXPECT_TRUE(bar_anim->enabled());
    k.release();
    EXPECT_FALSE(bar_anim->enabled());
    EXPECT_FALSE(dough_anim->enabled());
    EXPECT_TRUE(hand->active_self());
    EXPECT_FALSE(sound->active_self());
    // Unlike the items that go home, the pin stays where it was let go, at its right bound.
    EXPECT_EQ(pin->transform().position(), (Vec3{2, 0, 0}));
    // Straightened as it was picked up.
    k.frames(6);
    // It began turned by 20 degrees; the check comes after some further frames, not directly after
    // the release.
    EXPECT_FLOAT_EQ(pin->transform().local_euler().z, 0);
}
