/*
 * Runs the ingredients table, where each pour is a timed sequence that tips a container, fills the
 * bowl, sends the container away and brings in what comes next. Five pours share Pour and the two
 * jugs share Pour_Water, both driven by constant rows of member pointers; peanuts, eggs and butter
 * have sequences of their own. Each sequence ends by preparing its successor, which gives the
 * chain milk, sugar, flour, baking soda, grain flour, eggs, water. What lasts between sequences is
 * the egg count, till_check and the pass number in G_Beater_Anim.
 */
#include "game/kitchens/ingredients/controller.h"

#include "engine/scenes.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/game_manager.h"
#include "game/core/hidden_button_access.h"
#include "game/core/scene_names.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/interaction/drag_variants.h"
#include "game/interaction/tilt_to_pour.h"
#include "game/kitchens/ingredients/bowl_helpers.h"
#include "game/kitchens/ingredients/jug_and_tilt.h"

namespace game {

using bowl::hide;
using bowl::show;
using engine::tween_local_move;
using engine::tween_local_move_x;
using engine::tween_local_rotate;
using engine::tween_scale;
using engine::wait;

// Other scripts reach the controller through this slot: the beater with get(), the butter with
// try_get(), which allows for an empty slot.
engine::Slot<engine::Ref<Donut_Making_2_Main_KX>> Donut_Making_2_Main_KX::_inst;

namespace {

// The pours call this before their first wait, so the tilt script is gone from the item while the
// pour turns it.
void stop_tilting(const engine::Ref<engine::GameObject>& item) {
    destroy(item->component<Till_Script_Donut_Making_KX>());
}

}  // namespace

void Donut_Making_2_Main_KX::start() {
    // A slot that is already filled is left alone, so a second controller would not replace the
    // first.
    if (!_inst) _inst = ref<Donut_Making_2_Main_KX>();
    Show_Achievements_Button();
    // Back to the first mixing pass at each start; the second water pour raises it to 1.
    GameManager::Instance().G_Beater_Anim = 0;
}

// One pour of the table: the container, how far it turns and for how long it pours, what grows
// in the bowl and what empties in the container, where it goes, and what comes next.
struct Donut_Making_2_Main_KX::Pour_Row {
    using C = Donut_Making_2_Main_KX;
    // How the next group comes in: to its local origin, or along x only.
    enum class Slide { Origin, Along_X };

    // Names a field of the controller, not an object: the rows are shared constants, and Pour
    // applies them to its own instance with this->*.
    Object C::*item;
    // Degrees about z, reached at once (a tween of 0 seconds).
    float angle;
    // Seconds between tipping the container and the start of the layer, the content and the sound.
    double turned_wait;
    // The stream: shown as the container tips, hidden when the sound stops.
    Object C::*particle;
    Object C::*layer;
    // Times the growing of the layer and the shrinking of the content alike.
    float layer_seconds;
    // The content left in the container, shrunk while it pours (none for milk and grain flour).
    Object C::*content = nullptr;
    // The scale the content ends at: {1, 0.5, 1} leaves half its height, {0, 0, 0} leaves nothing.
    engine::Vec3 content_scale{};
    Sound C::*sound;
    // How long sound and stream go on. In each row it is at least layer_seconds (3.01 against 2
    // for baking soda), or the stream would stop while the layer still grew.
    double pour_wait;
    // At least the one second that turning upright takes, or the container would leave while still
    // tilted.
    double back_wait;
    // What leaves the screen: the container itself, or its whole group.
    Object C::*moved;
    // The local x to end at, not a distance to travel.
    float away_x;
    // Pour waits a fixed 0.3 s after starting this move, and the rows keep within it (0.1 or 0.3);
    // a longer move would overlap the arrival of the next group.
    float away_seconds;
    Object C::*next;
    Slide slide;
    // 0 puts the group in place at once; up to 0.4 fits the fixed wait before the prompt.
    float slide_seconds;
    Sound C::*prompt;
    // Shown with the prompt, and whose touch area comes on with it; none where none is listed.
    Object C::*next_hand = nullptr;
    // Switched on last, after the slide, so it names the object whose box takes the touch rather
    // than the group that moves.
    Object C::*next_touch = nullptr;
};

namespace {

using Row = Donut_Making_2_Main_KX::Pour_Row;
using K = Donut_Making_2_Main_KX;

const Row kMilk{.item = &K::Milk_Pack,
                .angle = 90,
                .turned_wait = 1,
                .particle = &K::Milk_Particle,
                .layer = &K::Milk_in_Bowl,
                .layer_seconds = 2,
                .sound = &K::milk_s,
                .pour_wait = 2.01,
                .back_wait = 1.01,
                .moved = &K::Milk_Pack,
                .away_x = 10,
                .away_seconds = 0.1f,
                .next = &K::Sugar_Main,
                .slide = Row::Slide::Origin,
                .slide_seconds = 0.3f,
                .prompt = &K::vo_add_sugar,
                .next_hand = &K::Hand_Sugar,
                .next_touch = &K::Sugar_Coll};
// Flour_Main comes in along x alone, so it keeps the height and depth the scene gave it.
const Row kSugar{.item = &K::Sugar_Coll,
                 .angle = 80,
                 .turned_wait = 1.01,
                 .particle = &K::Sugar_Particle,
                 .layer = &K::Sugar_Layer_in_Blenbder,
                 .layer_seconds = 2,
                 .content = &K::Sugar_in_Pot,
                 .content_scale = {1, 0.5f, 1},
                 .sound = &K::sugar_s,
                 .pour_wait = 2,
                 .back_wait = 1,
                 .moved = &K::Sugar_Coll,
                 .away_x = 10,
                 .away_seconds = 0.3f,
                 .next = &K::Flour_Main,
                 .slide = Row::Slide::Along_X,
                 .slide_seconds = 0.3f,
                 .prompt = &K::v_Add_flour,
                 .next_hand = &K::Hand_Flour,
                 .next_touch = &K::Flour_Box_Coll};
// The one row where the thing that tips and the thing that leaves differ: Flour_Spoon turns, by
// only 15 degrees, and then the whole of Flour_Main goes.
const Row kFlour{.item = &K::Flour_Spoon,
                 .angle = 15,
                 .turned_wait = 1.15,
                 .particle = &K::Flour_Particle,
                 .layer = &K::Flour_Layer_In_bowl,
                 .layer_seconds = 3,
                 .content = &K::Flour_In_Spoon,
                 .content_scale = {0, 0, 0},
                 .sound = &K::flour_s,
                 .pour_wait = 3,
                 .back_wait = 1.01,
                 .moved = &K::Flour_Main,
                 .away_x = 10,
                 .away_seconds = 0.3f,
                 .next = &K::Baking_Soda_Main,
                 .slide = Row::Slide::Origin,
                 .slide_seconds = 0.3f,
                 .prompt = &K::v_add_baking_soda};
// Sound and stream go on for about a second after the layer is full.
const Row kBakingSoda{.item = &K::Baking_Soda_Coll,
                      .angle = 80,
                      .turned_wait = 1.01,
                      .particle = &K::Baking_Soda_Particle,
                      .layer = &K::Baking_Soda_In_Bowl,
                      .layer_seconds = 2,
                      .content = &K::Baking_Soda_In_Box,
                      .content_scale = {1, 0.5f, 1},
                      .sound = &K::baking_soda_s,
                      .pour_wait = 3.01,
                      .back_wait = 1.01,
                      .moved = &K::Baking_Soda_Coll,
                      .away_x = 100,
                      .away_seconds = 0.3f,
                      .next = &K::Flour_Box_Main,
                      .slide = Row::Slide::Along_X,
                      .slide_seconds = 0,
                      .prompt = &K::v_add_Grain_flour};
// Last of the Pour rows: it brings in the egg plate, and from there Egg_Btn carries the chain on.
// It shares its sound with the baking soda.
const Row kFlourBox{.item = &K::Flour_Box_Coll,
                    .angle = 80,
                    .turned_wait = 1.01,
                    .particle = &K::Flour_Box_Particle,
                    .layer = &K::Flour_Box_In_Bowl,
                    .layer_seconds = 1.5f,
                    .sound = &K::baking_soda_s,
                    .pour_wait = 1.5,
                    .back_wait = 1.01,
                    .moved = &K::Flour_Box_Coll,
                    .away_x = 10,
                    .away_seconds = 0.3f,
                    .next = &K::Egg_Main_Plate,
                    .slide = Row::Slide::Along_X,
                    .slide_seconds = 0,
                    .prompt = &K::v_add_egg,
                    .next_hand = &K::Hand_Egg_1};

}  // namespace

// One jug: the jug and its pictures, the water it pours, and the mixing pass it opens.
struct Donut_Making_2_Main_KX::Water_Row {
    using C = Donut_Making_2_Main_KX;
    // Turns to pour, then leaves to local x 10.
    Object C::*jug;
    Object C::*particle;
    // Swapped for the half-full picture once the jug has tipped; this takes the place of the
    // shrinking content in Pour.
    Object C::*full;
    Object C::*half;
    Object C::*layer;
    // Shown last, when the beater has had its half second to come in.
    Object C::*panel;
    // The mixing pass it opens (the game state's G_Beater_Anim): in pass 1 the beater, which lost
    // its drag at the end of pass 0, gets a fresh one.
    int beater_pass;
};

namespace {

// First pass: G_Beater_Anim keeps the 0 that start() gave it.
const Donut_Making_2_Main_KX::Water_Row kWater{.jug = &K::Jug_coll,
                                               .particle = &K::Water_Particle,
                                               .full = &K::Water_Full_In_Jug,
                                               .half = &K::Water_Half_In_Jug,
                                               .layer = &K::Water_In_Bowl,
                                               .panel = &K::First_Loading_Panel,
                                               .beater_pass = 0};
// Second pass: the same sequence on the second jug's objects, ending with G_Beater_Anim at 1.
const Donut_Making_2_Main_KX::Water_Row kWater2{.jug = &K::Jug_coll_2,
                                                .particle = &K::Water_Particle_2,
                                                .full = &K::Water_Full_In_Jug_2,
                                                .half = &K::Water_Half_In_Jug_2,
                                                .layer = &K::Water_In_Bowl_2,
                                                .panel = &K::Second_Loading_Panel,
                                                .beater_pass = 1};

}  // namespace

// The names are the link to the callers: Collider_Script_Donut_Making_2_KX, for one, holds
// "Milk_Fill" and "Flour_Box_Fill" as plain text. Renaming an entry on one side only still
// compiles, but the two no longer match.
const Steps<Donut_Making_2_Main_KX>& Donut_Making_2_Main_KX::steps() {
    using C = Donut_Making_2_Main_KX;
    static const Steps<C> list{
        {"Milk_Fill", &C::Milk_Fill},
        {"Sugar_Fill", &C::Sugar_Fill},
        {"Flour_Fill", &C::Flour_Fill},
        {"Baking_Soda_Fill", &C::Baking_Soda_Fill},
        {"Flour_Box_Fill", &C::Flour_Box_Fill},
        {"Peanut_Bottle_Fill", &C::Peanut_Bottle_Fill},
        {"Water_Fill", &C::Water_Fill},
        {"Water_Fill_2", &C::Water_Fill_2},
        {"Egg_Btn", &C::Egg_Btn},
        {"Butter_Fill", &C::Butter_Fill},
    };
    return list;
}

// The steps in the list take no arguments, so each of these ties one row to the shared sequence.
// The sequence holds the row's pointer across its waits, which works because the rows are
// constants that live as long as the program.
engine::Sequence Donut_Making_2_Main_KX::Milk_Fill() { return Pour(&kMilk); }
engine::Sequence Donut_Making_2_Main_KX::Sugar_Fill() { return Pour(&kSugar); }
engine::Sequence Donut_Making_2_Main_KX::Flour_Fill() { return Pour(&kFlour); }
engine::Sequence Donut_Making_2_Main_KX::Baking_Soda_Fill() { return Pour(&kBakingSoda); }
engine::Sequence Donut_Making_2_Main_KX::Flour_Box_Fill() { return Pour(&kFlourBox); }
engine::Sequence Donut_Making_2_Main_KX::Water_Fill() { return Pour_Water(&kWater); }
engine::Sequence Donut_Making_2_Main_KX::Water_Fill_2() { return Pour_Water(&kWater2); }

// Common opening of the table pours and the peanuts. It has to come before the pour shows its own
// stream, because Stop_All_Particle hides every stream in the list.
void Donut_Making_2_Main_KX::Begin_Pour() {
    cue().Celebration_s();
    till_check = false;
    hide(till_indication);
    Stop_All_Particle();
}

// Tip, pour, turn back, leave, bring in the next group, prompt. No tween is awaited; the waits
// alone keep the steps apart, so a changed duration needs its wait checked too. For milk they add
// up to 0.01 + 1 + 2.01 + 1.01 + 0.3 + 0.4 = 4.73 s from the start to the sugar prompt.
engine::Sequence Donut_Making_2_Main_KX::Pour(const Pour_Row* row) {
    Object item = this->*row->item;
    stop_tilting(item);
    co_await wait(0.01);

    Begin_Pour();
    show(this->*row->particle);
    tween_local_rotate(item, {0, 0, row->angle}, 0);
    co_await wait(row->turned_wait);

    tween_scale(this->*row->layer, {1, 1, 1}, row->layer_seconds);
    if (row->content) tween_scale(this->*row->content, row->content_scale, row->layer_seconds);
    // Must come before play(): if the row's own sound is in the list, stopping afterwards would
    // silence it.
    Stop_All_Effect_Sounds();
    (this->*row->sound)->play();
    co_await wait(row->pour_wait);

    (this->*row->sound)->stop();
    hide(this->*row->particle);
    tween_local_rotate(item, {0, 0, 0}, 1);
    co_await wait(row->back_wait);

    tween_local_move_x(this->*row->moved, row->away_x, row->away_seconds);
    // Shrinking takes 0.5 s but the wait is 0.3 s, so its last 0.2 s runs while the next group is
    // already coming in.
    tween_scale(this->*row->moved, {0, 0, 0}, 0.5);
    co_await wait(0.3);

    // Origin sets all three local axes to 0; the other way changes x and leaves y and z as they
    // are.
    if (row->slide == Pour_Row::Slide::Origin)
        tween_local_move(this->*row->next, {0, 0, 0}, row->slide_seconds);
    else
        tween_local_move_x(this->*row->next, 0, row->slide_seconds);
    co_await wait(0.4);

    // Voice lines still playing are cut first, so that two prompts don't talk over each other.
    Stop_V_O();
    (this->*row->prompt)->play();
    if (row->next_hand) show(this->*row->next_hand);
    if (row->next_touch) bowl::set_touch_area(*(this->*row->next_touch), true);
}

engine::Sequence Donut_Making_2_Main_KX::Peanut_Bottle_Fill() {
    stop_tilting(Peanut_Bottle_Coll);
    co_await wait(0.01);

    Begin_Pour();
    tween_local_rotate(Peanut_Bottle_Coll, {0, 0, 100}, 0);
    co_await wait(0.03);

    tween_local_move(Peanut_In_Bottle, {0.02f, 2.07f, 100}, 1);
    co_await wait(1);

    // The second step is almost purely along x, from 0.02 to -2.14, while y stays near 2; the wait
    // before it lets the first step finish.
    tween_local_move(Peanut_In_Bottle, {-2.14f, 2.05f, 100}, 1);
    co_await wait(1);

    // The swap comes after both one-second moves, so the peanuts don't show in the bottle and in
    // the bowl at once.
    hide(Peanut_In_Bottle);
    show(Peanut_In_Bowl);
    tween_scale(Peanut_In_Bowl, {1, 1, 1}, 0);
    Stop_All_Effect_Sounds();
    peanut_drop_s->play();
    co_await wait(1.01);

    peanut_drop_s->stop();
    tween_local_rotate(Peanut_Bottle_Coll, {0, 0, 0}, 1);
    co_await wait(1.01);

    tween_local_move_x(Peanut_Bottle_Coll, 10, 0.3);
    tween_scale(Peanut_Bottle_Coll, {0, 0, 0}, 0.5);
    co_await wait(0.4);

    // Zero seconds: the butter board is set at x 0 directly, and the wait that follows only spaces
    // out the prompt.
    tween_local_move_x(Butter_Board, 0, 0);
    co_await wait(0.4);

    Stop_V_O();
    v_add_butter->play();
}

// Follows the beat of Pour up to the jug's leaving, but ends by opening a mixing pass instead of
// prompting for an ingredient. Both jugs use the milk's sound. The waits add up to 0.01 + 1.01 +
// 2.01 + 1.01 + 1.01 + 0.5 = 5.55 s before the panel shows.
engine::Sequence Donut_Making_2_Main_KX::Pour_Water(const Water_Row* row) {
    Object jug = this->*row->jug;
    stop_tilting(jug);
    co_await wait(0.01);

    // The water pours play no cheer and stop no other stream or sound first.
    till_check = false;
    hide(till_indication);
    show(this->*row->particle);
    tween_local_rotate(jug, {0, 0, 80}, 0);
    co_await wait(1.01);

    hide(this->*row->full);
    show(this->*row->half);
    bowl::restart_animation(*(this->*row->half));
    tween_scale(this->*row->layer, {1, 1, 1}, 2);
    milk_s->play();
    co_await wait(2.01);

    milk_s->stop();
    hide(this->*row->particle);
    tween_local_rotate(jug, {0, 0, 0}, 1);
    co_await wait(1.01);

    tween_local_move_x(jug, 10, 1);
    co_await wait(1.01);

    // Both passes bring the beater to the same place, local x -1.
    tween_local_move_x(Beater_Machine, -1, 0.5);
    if (row->beater_pass == 1) {
        // The first pass took the beater's drag away; the second pass gets a fresh one, with the
        // default bounds whatever the scene gave the first.
        if (!Beater_Machine->component<Drag_Generic_Pasta_Making_Ingrediant>())
            Beater_Machine->add_component<Drag_Generic_Pasta_Making_Ingrediant>();
        // Set before the panel shows: with 0 left here, the whisk would run the first pass's
        // animation and bar again.
        GameManager::Instance().G_Beater_Anim = 1;
    }
    co_await wait(0.5);

    show(this->*row->panel);
}

// Cracks one egg per call. With count starting at 0, the first call shows Egg_in_bowl[0] and opens
// Egg_in_plate[1], the second shows Egg_in_bowl[1] and opens Egg_in_plate[2], and the third sends
// the plate away and brings in the water. So the bowl list uses two entries and the plate list
// three.
engine::Sequence Donut_Making_2_Main_KX::Egg_Btn() {
    co_await wait(0.1);

    cue().Celebration_s();
    egg_break_s->play();
    hide(Egg_Anim_1);
    show(Egg_Anim_2);
    bowl::restart_animation(*Egg_Anim_2);
    hide(Hand_Egg_Btn);
    count += 1;
    co_await wait(1);

    if (count <= 2) {
        // A scene with fewer eggs than cracks skips the missing entries.
        if (count - 1 < static_cast<int>(Egg_in_bowl.size())) show(Egg_in_bowl[count - 1]);
        co_await wait(0.3);

        // Indexed by count, not count - 1: this is the egg after the one just cracked. Entry 0 is
        // never switched on here, so the first egg's touch area has to be on by other means.
        if (count < static_cast<int>(Egg_in_plate.size())) bowl::set_touch_area(*Egg_in_plate[count], true);
        co_return;
    }

    if (count == 3) {
        tween_local_move_x(Egg_Main_Plate, 10, 1);
        tween_local_move_x(Water_Main, 0, 1);
        // Zero scale outlasts hiding: even if the hand is shown again, there is nothing to see.
        tween_scale(Hand_Egg_Btn, {0, 0, 0}, 0);
        // Covers the two one-second slides, so the jug's hand and the prompt come when the water
        // is in place.
        co_await wait(1.1);

        show(Hand_Water_Jug);
        v_add_water->play();
    }
}

// Gives Butter_Anim 2.1 s before Butter_Active appears, the same beat as the butter's own drop
// script.
engine::Sequence Donut_Making_2_Main_KX::Butter_Fill() {
    co_await wait(0.1);

    Stop_All_Particle();
    cue().Celebration_s();
    cue().Click_s();
    show(Butter_Anim);
    co_await wait(2.1);

    show(Butter_Active);
}

// Entries that are empty or whose object is gone are skipped through try_get(), so the list may
// have gaps.
void Donut_Making_2_Main_KX::Stop_V_O() {
    for (auto& vo : All_vo)
        if (auto* source = vo.try_get()) source->stop();
}

// Hides the streams by deactivating their objects; a pour that wants its own stream shows it
// afterwards.
void Donut_Making_2_Main_KX::Stop_All_Particle() {
    for (auto& particle : All_Particle)
        if (auto* object = particle.try_get()) object->set_active(false);
}

// Called by the table pours and the peanuts just before their own sound; the water pours leave
// other sounds running.
void Donut_Making_2_Main_KX::Stop_All_Effect_Sounds() {
    for (auto& sound : All_Effect_Sounds)
        if (auto* source = sound.try_get()) source->stop();
}

// Shape 6 goes to a scene of its own; every other value goes on to rolling the dough.
void Donut_Making_2_Main_KX::Next_Btn_F() {
    if (GameManager::Instance().G_Pasta_Shape == 6)
        world().scenes().load(scene::Pasta_Making_Shape6);
    else
        world().scenes().load(scene::Pasta_Dough_Rolling);
}

// The table is static: it is built on the first call, and the pointer handed out stays valid
// afterwards.
const engine::Operations* Donut_Making_2_Main_KX::operations() const {
    using C = Donut_Making_2_Main_KX;
    static const engine::Operations ops = operations_with_steps<C>({
        {"Stop_V_O", &C::Stop_V_O},
        {"Stop_All_Particle", &C::Stop_All_Particle},
        {"Stop_All_Effect_Sounds", &C::Stop_All_Effect_Sounds},
        {"Next_Btn_F", &C::Next_Btn_F},
    });
    return &ops;
}

// Pairs each reference with its name as text. Nothing ties the two together at compile time, so a
// field that is added or renamed in the class has to be changed here by hand.
void Donut_Making_2_Main_KX::fields(engine::FieldList& f) const {
    f.add("till_indication", till_indication);
    f.add("Milk_Pack", Milk_Pack).add("Milk_Particle", Milk_Particle).add("Milk_in_Bowl", Milk_in_Bowl);
    f.add("Sugar_Main", Sugar_Main).add("Sugar_Coll", Sugar_Coll).add("Sugar_Particle", Sugar_Particle);
    f.add("Sugar_in_Pot", Sugar_in_Pot).add("Sugar_Layer_in_Blenbder", Sugar_Layer_in_Blenbder);
    f.add("Flour_Main", Flour_Main).add("Flour_Spoon", Flour_Spoon).add("Flour_Particle", Flour_Particle);
    f.add("Flour_In_Spoon", Flour_In_Spoon).add("Flour_Layer_In_bowl", Flour_Layer_In_bowl);
    f.add("Baking_Soda_Main", Baking_Soda_Main).add("Baking_Soda_Coll", Baking_Soda_Coll);
    f.add("Baking_Soda_Particle", Baking_Soda_Particle).add("Baking_Soda_In_Box", Baking_Soda_In_Box);
    f.add("Baking_Soda_In_Bowl", Baking_Soda_In_Bowl);
    f.add("Flour_Box_Main", Flour_Box_Main).add("Flour_Box_Coll", Flour_Box_Coll);
    f.add("Flour_Box_Particle", Flour_Box_Particle).add("Flour_Box_In_Bowl", Flour_Box_In_Bowl);
    f.add("Peanut_Bottle_Main", Peanut_Bottle_Main).add("Peanut_Bottle_Coll", Peanut_Bottle_Coll);
    f.add("Peanut_In_Bottle", Peanut_In_Bottle).add("Peanut_In_Bowl", Peanut_In_Bowl);
    f.add("Peanut_Particle", Peanut_Particle);
    f.add("Butter_Board", Butter_Board).add("Butter_Anim", Butter_Anim).add("Butter_Active", Butter_Active);
    f.add("Egg_Main_Plate", Egg_Main_Plate).add("Egg_Anim_1", Egg_Anim_1).add("Egg_Anim_2", Egg_Anim_2);
    f.add("Hand_Egg_Btn", Hand_Egg_Btn).add("Hand_Egg_1", Hand_Egg_1);
    // Lists, and their order matters: Egg_Btn picks entries by the number of eggs cracked so far.
    f.add("Egg_in_bowl", Egg_in_bowl).add("Egg_in_plate", Egg_in_plate);
    f.add("Water_Main", Water_Main).add("Jug_coll", Jug_coll).add("Water_Particle", Water_Particle);
    f.add("Water_Full_In_Jug", Water_Full_In_Jug).add("Water_Half_In_Jug", Water_Half_In_Jug);
    f.add("Water_In_Bowl", Water_In_Bowl).add("Hand_Water_Jug", Hand_Water_Jug);
    f.add("Water_Main_2", Water_Main_2).add("Jug_coll_2", Jug_coll_2).add("Water_Particle_2", Water_Particle_2);
    f.add("Water_Full_In_Jug_2", Water_Full_In_Jug_2).add("Water_Half_In_Jug_2", Water_Half_In_Jug_2);
    f.add("Water_In_Bowl_2", Water_In_Bowl_2).add("Hand_Water_Jug_2", Hand_Water_Jug_2);
    f.add("Hand_Sugar", Hand_Sugar).add("Hand_Flour", Hand_Flour);
    f.add("Beater_Machine", Beater_Machine).add("Beater_Coll", Beater_Coll);
    f.add("All_Item_In_Bowl", All_Item_In_Bowl).add("Anim_1", Anim_1);
    f.add("First_Loading_Panel", First_Loading_Panel).add("First_Loading_Bar_Front", First_Loading_Bar_Front);
    f.add("Second_Loading_Panel", Second_Loading_Panel).add("Second_Loading_Bar_Front", Second_Loading_Bar_Front);
    f.add("Next_Btn", Next_Btn);
    f.add("milk_s", milk_s).add("sugar_s", sugar_s).add("flour_s", flour_s).add("baking_soda_s", baking_soda_s);
    f.add("egg_break_s", egg_break_s).add("peanut_drop_s", peanut_drop_s).add("beater_s", beater_s);
    f.add("vo_add_sugar", vo_add_sugar).add("v_Add_flour", v_Add_flour).add("v_add_baking_soda", v_add_baking_soda);
    f.add("v_add_Grain_flour", v_add_Grain_flour).add("v_add_butter", v_add_butter).add("v_add_salt", v_add_salt);
    f.add("v_add_egg", v_add_egg).add("v_add_water", v_add_water);
    // The lists that the three Stop_ methods walk; a voice line, sound or stream missing from its
    // list is not stopped by them.
    f.add("All_vo", All_vo).add("All_Effect_Sounds", All_Effect_Sounds).add("All_Particle", All_Particle);
}

}  // namespace game
