/*
 * Runs the shaping step as a chain of short sequences, begun by the knob, the shaping button or
 * the end of a shaping. Two cutter presses give two pieces, and the second press also brings the
 * tray and swaps the first piece for the shaping piece. One shaping object serves both pieces:
 * start() records how it lies and looks unworked, and Active_Dough_Second() puts that back for the
 * second. The code that ends a shaping asks Second_Piece_Waiting() whether another piece is due.
 * Strip_Swiped() later clears the swiped strips and brings in the knife.
 */
#include "game/kitchens/shape45/controller.h"

#include <string>

#include "engine/animation.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "engine/wave.h"
#include "engine/world.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/interaction/kit_mold_press.h"
#include "game/interaction/next_slide.h"
#include "game/interaction/press_hold_button.h"
#include "game/kitchens/shape45/drags.h"

namespace game {

using engine::tween_local_move;
using engine::tween_local_move_x;
using engine::wait;

// Filled by a start() that finds it empty; the code that ends a shaping reaches the controller
// through it.
engine::Slot<engine::Ref<Glaze_Donut_Making_3_KX>> Glaze_Donut_Making_3_KX::_inst;

namespace {

using Object = Glaze_Donut_Making_3_KX::Object;

// An entry of a per-shape list; a list the scene made too short logs and gives nothing.
Object entry(const std::vector<Object>& list, std::size_t index, const char* list_name) {
    // In a list of four, index 3 gives the last entry, while index 4 logs "has no entry 4" and
    // gives an empty reference.
    if (index < list.size()) return list[index];
    engine::log_line(std::string("Glaze_Donut_Making_3_KX: ") + list_name + " has no entry " + std::to_string(index));
    return {};
}

// The cutter goes down onto the piece and cuts a little after it is there, with no squash and no
// click; it then waits beside the sheet for the second place, and after the second cut leaves to
// the right while the tray comes in from the left.
constexpr float kPressedY = 0.3f;
constexpr double kCutAfter = 0.6;
constexpr engine::Vec3 kCutterRest{4.48f, 1.19f, 0};
// Ten units right of the resting place at the same height, so the cutter leaves on a level line.
constexpr engine::Vec3 kCutterGone{14.48f, 1.19f, 0};
constexpr engine::Vec3 kTrayIn{4.95f, -0.281f, 0};
// The first piece is set down on the tray, the second waits aside on the board.
constexpr engine::Vec3 kOnTray{0.25f, -0.41f, 0};
// Second_Piece_Comes() moves the piece from here to kOnTray once the first is shaped.
constexpr engine::Vec3 kAside{-4.47f, 1.66f, 0};
// Penne's knife comes in to this x.
constexpr float kKnifeInX = 2.9f;

// The shaping piece's animation and its wobble run together, and pause together where they are.
void run_shaping(const Object& piece, bool run) {
    // A piece that lacks one of the two parts still has the other switched.
    if (auto animator = piece->component<engine::Animator>()) animator->set_enabled(run);
    if (auto wave = piece->component<engine::WaveEffect>()) wave->enabled = run;
}

}  // namespace

void Glaze_Donut_Making_3_KX::start() {
    if (!_inst) _inst = ref<Glaze_Donut_Making_3_KX>();
    if (const std::vector<Object>* things = Shape_Things()) {
        // Shape_Things() returns the address of one of the two members, so comparing addresses
        // tells which name the log should give. For a shape other than 4 or 5 no parts are shown,
        // but the records below are still made.
        const char* name = things == &All_Things_Shape_4 ? "All_Things_Shape_4" : "All_Things_Shape_5";
        engine::set_active(entry(*things, 0, name), true);
        engine::set_active(entry(*things, 1, name), true);
    }
    count = 0;
    // Taken before the piece is worked, because sliding moves it and its animation may change its
    // picture. Without a sprite renderer the recorded picture stays empty, and the later reset
    // skips it.
    shaping_home_ = Active_Dough_1_For_Shape->transform().local_position();
    if (auto sprite = Active_Dough_1_For_Shape->component<engine::SpriteRenderer>()) shaping_picture_ = sprite->sprite;
}

// The chosen shape is read at each call. The result points into this controller, so it must not
// outlive it, and it is null for shapes other than 4 and 5.
const std::vector<Glaze_Donut_Making_3_KX::Object>* Glaze_Donut_Making_3_KX::Shape_Things() const {
    switch (GameManager::Instance().G_Pasta_Shape) {
        case 4:
            return &All_Things_Shape_4;
        case 5:
            return &All_Things_Shape_5;
        default:
            return nullptr;
    }
}

void Glaze_Donut_Making_3_KX::fields(engine::FieldList& f) const {
    f.add("All_Things_Shape_4", All_Things_Shape_4)
        .add("All_Things_Shape_5", All_Things_Shape_5)
        .add("Mold_Drag", Mold_Drag)
        .add("Hand_Mold_Drag", Hand_Mold_Drag)
        .add("Hand_Mold_Btn", Hand_Mold_Btn)
        .add("Active_Dough_1", Active_Dough_1)
        .add("Active_Dough_2", Active_Dough_2)
        .add("Full_Dough", Full_Dough)
        .add("Active_Dough_1_For_Shape", Active_Dough_1_For_Shape)
        .add("Active_Dough_1_For_Shape_5", Active_Dough_1_For_Shape_5)
        .add("Active_Dough_2_For_Shape", Active_Dough_2_For_Shape)
        .add("Shaped_Dough_1", Shaped_Dough_1)
        .add("Hand_Shape_Btn", Hand_Shape_Btn)
        .add("Hand_Shape_Btn_Child", Hand_Shape_Btn_Child)
        .add("Trey", Trey)
        .add("Next_Btn", Next_Btn)
        .add("swipe_s", swipe_s);
}

engine::Sequence Glaze_Donut_Making_3_KX::On_Down() {
    // Counted before the press runs, so the choice of piece below sees 1 for the first press and 2
    // for the second. A third press would get no piece to cut and would stop at the later check
    // for 2.
    count += 1;
    scenes::kit::MoldPressDef press{.mold = Mold_Drag,
                                    .knob = Mold_Drag->component<Press_Hold_Button>(),
                                    .knob_hand = Hand_Mold_Btn,
                                    .down_y = kPressedY,
                                    .cut_after = kCutAfter,
                                    .rest = kCutterRest};
    if (count == 1) press.cuts = {Active_Dough_1};
    if (count == 2) press.cuts = {Active_Dough_2};
    co_await scenes::kit::press_mold(std::move(press));

    // After the first cut the cutter gets its drag back for the second piece, and the sheet stays
    // until both pieces are cut.
    if (count == 1) {
        scenes::kit::carry_mold_again<Drag_Glaze_Donut_3_Shape_KX>(*Mold_Drag, Hand_Mold_Drag, {Active_Dough_2});
        co_return;
    }
    if (count != 2) co_return;

    Full_Dough->set_active(false);
    tween_local_move(Active_Dough_1, kOnTray, 0.5);
    tween_local_move(Active_Dough_2, kAside, 0.5);
    tween_local_move(Mold_Drag, kCutterGone, 0.5);
    // The tray takes 1.5 seconds, so it is still settling when the pieces arrive and the wait
    // below ends.
    tween_local_move(Trey, kTrayIn, 1.5).ease(engine::Ease::OutBounce);
    co_await wait(0.5);

    // The wait matches the half-second move, so the swap happens once the cut piece has reached
    // its place on the tray.
    Active_Dough_1->set_active(false);
    Active_Dough_1_For_Shape->set_active(true);
    Hand_Shape_Btn->set_active(true);
}

// Letting go of the knob changes nothing; the whole press is carried out by On_Down().
engine::Sequence Glaze_Donut_Making_3_KX::On_Up() { co_await wait(0.1); }

engine::Sequence Glaze_Donut_Making_3_KX::For_Shape_Btn_Down() {
    co_await wait(0.1);

    run_shaping(Active_Dough_1_For_Shape, true);
    Hand_Shape_Btn->set_active(false);
}

engine::Sequence Glaze_Donut_Making_3_KX::For_Shape_Btn_Up() {
    // The same delay as on the press, so the shaping runs about as long as the button is held:
    // down at 0 and up at 2 seconds gives a run from 0.1 to 2.1.
    co_await wait(0.1);

    run_shaping(Active_Dough_1_For_Shape, false);
    // The shaping can end while the button is still held, and this late release must not bring the
    // hint back.
    if (!shaping_finished_) Hand_Shape_Btn->set_active(true);
}

void Glaze_Donut_Making_3_KX::Shaping_Finished() {
    shaping_finished_ = true;
    Hand_Shape_Btn->set_active(false);
}

void Glaze_Donut_Making_3_KX::On_Down_F() { start_sequence(On_Down()); }
void Glaze_Donut_Making_3_KX::On_Up_F() { start_sequence(On_Up()); }
void Glaze_Donut_Making_3_KX::For_Shape_Btn_Down_F() { start_sequence(For_Shape_Btn_Down()); }
void Glaze_Donut_Making_3_KX::For_Shape_Btn_Up_F() { start_sequence(For_Shape_Btn_Up()); }

void Glaze_Donut_Making_3_KX::Strip_Swiped(engine::Ref<engine::GameObject> strip, int strokes) {
    swipe_s->play();
    // The first stroke only sounds and hides its strip; the second also swaps entry 1 for entry 2
    // and calls in the knife.
    if (strokes == 2) {
        engine::set_active(entry(All_Things_Shape_5, 1, "All_Things_Shape_5"), false);
        engine::set_active(entry(All_Things_Shape_5, 2, "All_Things_Shape_5"), true);
        if (Object knife = entry(All_Things_Shape_5, 3, "All_Things_Shape_5")) tween_local_move_x(knife, kKnifeInX, 1);
        // The delay equals the knife's one-second slide, so its hint appears as it arrives.
        invoke(1, [this] { Knife_Indication_Active(); });
    }
    engine::set_active(strip, false);
}

void Glaze_Donut_Making_3_KX::Knife_Indication_Active() {
    engine::set_active(entry(All_Things_Shape_5, 4, "All_Things_Shape_5"), true);
}

// True from the second cut piece being shown until its turn begins; the flag answers no even while
// that piece is still visible on its way to the tray.
bool Glaze_Donut_Making_3_KX::Second_Piece_Waiting() const { return !second_piece_ && Active_Dough_2->active_self(); }

void Glaze_Donut_Making_3_KX::First_Piece_Shaped() {
    if (!Second_Piece_Waiting()) return;
    // Set before the sequence starts, so a repeated call cannot bring the second piece twice.
    second_piece_ = true;
    start_sequence(Second_Piece_Comes());
}

engine::Sequence Glaze_Donut_Making_3_KX::Second_Piece_Comes() {
    Hand_Shape_Btn_Child->set_active(false);
    Hand_Shape_Btn->set_active(false);
    // Stopped and hidden before the shaped copy is shown, so the two are not seen together and the
    // object is free for reuse.
    run_shaping(Active_Dough_1_For_Shape, false);
    Active_Dough_1_For_Shape->set_active(false);
    Shaped_Dough_1->set_active(true);
    // Onto the tray, where the first piece was set down.
    tween_local_move(Active_Dough_2, kOnTray, 0.5);
    co_await wait(0.5);

    Active_Dough_Second();
}

void Glaze_Donut_Making_3_KX::Active_Dough_Second() {
    Active_Dough_2->set_active(false);
    Object piece = Active_Dough_1_For_Shape;
    // Undoes what the first shaping left: the place, the animation's progress and the picture.
    piece->transform().set_local_position(shaping_home_);
    if (auto animator = piece->component<engine::Animator>()) animator->restart();
    if (auto sprite = piece->component<engine::SpriteRenderer>(); sprite && !shaping_picture_.empty())
        sprite->sprite = shaping_picture_;
    // Kept still before it is shown, so the second piece waits flat until the child works it.
    run_shaping(piece, false);
    piece->set_active(true);
    Hand_Shape_Btn_Child->set_active(true);
    Hand_Shape_Btn->set_active(true);
}

void Glaze_Donut_Making_3_KX::Next_Btn_Comes() { slide_in_next(Next_Btn); }

const engine::Operations* Glaze_Donut_Making_3_KX::operations() const {
    using C = Glaze_Donut_Making_3_KX;
    // Built once and shared by all instances. The four press and release names lead to the _F
    // methods, which start the sequences, rather than to the sequences themselves.
    static const engine::Operations ops = engine::operations_of<C>({
        {"On_Down", &C::On_Down_F},
        {"On_Up", &C::On_Up_F},
        {"For_Shape_Btn_Down", &C::For_Shape_Btn_Down_F},
        {"For_Shape_Btn_Up", &C::For_Shape_Btn_Up_F},
        {"Active_Dough_Second", &C::Active_Dough_Second},
        {"Knife_Indication_Active", &C::Knife_Indication_Active},
    });
    return &ops;
}

}  // namespace game
