// "4c_Pasta_making_Shape6": the noodle machine. The child carries the dough sheet into the feed
// slot on top of the machine, the lid drops on, and the start button lights up; pressed, the
// crank turns, the noodles come out under the machine and heap up on the plate. Next goes on to
// boiling.
#include <string>

#include "engine/render.h"
#include "game/core/scene_builders.h"
#include "game/core/scene_names.h"
#include "game/interaction/kit_hold_button.h"
#include "game/interaction/kit_sounds.h"
#include "game/interaction/kit_station.h"
#include "game/interaction/kitchen_kit.h"
#include "game/kitchens/noodle_machine/coll_6_shape_full_dough.h"
#include "game/kitchens/noodle_machine/controller.h"
#include "game/kitchens/noodle_machine/crank_turn.h"
#include "game/kitchens/noodle_machine/drags.h"

namespace game::scenes {

namespace {

using K = Six_Shape_Making_Pasta;

// --- layout (world units) ---
// The machine stands on the counter on the left; its feed slot is 1.6 above its pivot, its
// noodle outlet 1.12 below, the crank's axle at (1.5, 0.2) and the start button at (-0.75, -0.55).
constexpr Vec3 kMachine{-2.8f, 0.1f, 3};
constexpr float kSlotY = 1.6f;
constexpr float kOutletY = -1.12f;
constexpr Vec3 kCrank{1.5f, 0.2f, -0.2f};
constexpr Vec3 kButton{-0.75f, -0.55f, -0.3f};
// The feed: the controller lifts the sheet to (0, 6.17) over the slot, lets it down to (0, 4.96),
// half into the slot, and on the start sinks it to (0, 4.34). This frame puts those just above
// and inside the slot.
constexpr Vec3 kFeedFrame{kMachine.x, kMachine.y + kSlotY + 0.3f - 4.96f, 2};
// The lid waits above the screen and drops to (0.02, 2.331) in this frame, onto the slot.
constexpr Vec3 kLidFrame{0, -0.39f, -0.1f};
constexpr Vec3 kLidAway{0.02f, 4.5f, 0};
// The sheet waits on the counter on the right.
constexpr Vec3 kSheetAt{3.4f, -1.6f, -1};
// The noodles hang from the outlet: they grow to 0.3 of the mask's height, so they are drawn
// at 1 / 0.3 of it to show at their own size then.
constexpr float kMaskGrown = 0.3f;
constexpr float kStrandsHalf = 1.3f;
// The plate under the outlet, and the heap on it, which grows upwards from the plate.
constexpr Vec3 kPlate{kMachine.x, -2.35f, 1};
constexpr float kHeapHalf = 0.3f;
// The Next button, low on the right, clear of the machine and its plate.
constexpr float kNextY = -150;

// Back to front: the sheet goes in behind the machine's front (order 19, set by the feed), the
// noodles come out behind the mouthpiece and fall behind the plate.
constexpr int kStrands = 18;
constexpr int kBody = 20;
constexpr int kOnBody = 22;
// The heap is drawn lower than its picture, so that grown to twice its height it stays a heap.
constexpr float kHeapSquash = 0.55f;
constexpr int kCover = 21;
constexpr int kPlateOrder = 26;
constexpr int kHeap = 27;

Ref<GameObject> machine(World& world, K& c) {
    Ref<GameObject> body = sprite(world, "Noodle_Machine", "noodle_machine", kMachine, kBody);
    auto crank = sprite(world, "Machine_Crank", "noodle_machine_crank", kCrank, kOnBody, body);
    crank->add_component<Crank_Turn>()->Machine_Sound = c.Machine_Sound;
    sprite(world, "Noodle_Cover", "noodle_cover", {0, kOutletY - 0.1f, -0.1f}, kCover, body)
        ->transform()
        .set_local_scale({0.8f, 0.8f, 1});

    Ref<GameObject> lid_frame = common::group(world, "Machine_Top", kLidFrame, body);
    c.Machine_Cap = sprite(world, "Machine_Cap", "noodle_machine_cap", kLidAway, kOnBody, lid_frame);

    // The start button: the "off" picture, and over it the button with its "on" picture, shown
    // once the machine runs. It answers only once the sheet is in.
    c.Machine_off_btn = sprite(world, "Machine_off_btn", "machine_btn_off", kButton, kOnBody, body);
    Ref<K> ctl = c.ref<K>();
    auto start = kit::hold_button(world, {.name = "Machine_on_btn",
                                          .sprite = "machine_btn_on",
                                          .at = kButton + Vec3{0, 0, -0.05f},
                                          .box = {1.4f, 1.4f, 4},
                                          .parent = body,
                                          .order = kOnBody + 1,
                                          .on = false,
                                          .on_press = common::call(ctl, &K::Machine_Btn_On_F)});
    c.Machine_on_btn = start->game_object().ref();
    c.Machine_on_btn->component<engine::SpriteRenderer>()->set_enabled(false);
    c.Machine_Btn_Hand = kit::hint(
        world,
        {.name = "Machine_Btn_Hand", .parent = body, .motion = kit::Motion::Tap, .at = kButton + Vec3{0, -0.1f, -2}});
    kit::point_at(c.Machine_Btn_Hand, c.Machine_on_btn);
    return body;
}

// The noodles: the curtain that grows out of the outlet and then slides down, and the heap on
// the plate.
void noodles(World& world, K& c, Ref<GameObject> body) {
    c.Sprite_Mask = common::group(world, "Sprite_Mask", {0, kOutletY + 0.1f, 0}, body);
    c.Sprite_Mask->transform().set_local_scale({1, 0, 1});
    c.All_Nodle =
        sprite(world, "All_Nodle", "noodle_strands", {0, -kStrandsHalf / kMaskGrown, 0}, kStrands, c.Sprite_Mask);
    c.All_Nodle->transform().set_local_scale({1, 1 / kMaskGrown, 1});
    common::sound(world, {.name = "Noodles_Out_s", .clip = "noodles_out", .parent = c.All_Nodle, .on_show = true});
    c.All_Nodle->set_active(false);
    c.Sprite_Mask->set_active(false);

    sprite(world, "Noodle_Plate", "egg_plate", kPlate, kPlateOrder);
    c.Noodle_01_In_Plate = common::group(world, "Noodle_01_In_Plate", kPlate + Vec3{0, 0.05f, -0.1f});
    sprite(world, "Noodle_Heap", "noodle_heap", {0, kHeapHalf * kHeapSquash, 0}, kHeap, c.Noodle_01_In_Plate)
        ->transform()
        .set_local_scale({1, kHeapSquash, 1});
    c.Noodle_01_In_Plate->transform().set_local_scale({1, 0, 1});
    // Kept for the scene: the heap's later pictures are the same heap grown.
    c.Noodle_1_In_Plate = c.Noodle_01_In_Plate;
    c.Noodle_2_In_Plate = c.Noodle_01_In_Plate;
}

// The dough sheet on the counter, its hand to the slot, and the slot that takes it.
void sheet(World& world, K& c) {
    kit::place(world,
               {.name = "Machine_Feed", .at = {kMachine.x, kMachine.y + kSlotY + 0.2f, 0}, .size = {2.6f, 1.4f, 4}});
    Ref<GameObject> frame = common::group(world, "Feed_Frame", kFeedFrame);
    Vec3 at = kSheetAt - kFeedFrame;
    at.z = kSheetAt.z;
    Ref<GameObject> hand = kit::hint(world, {.name = "Hand_Full_Dough",
                                             .shown = true,
                                             .at = {kSheetAt.x, kSheetAt.y, -3},
                                             .to = {kMachine.x, kMachine.y + kSlotY + 0.3f, -3}});
    c.Full_Dough = kit::carried<Drag_6_Shape_Making>(world, {.name = "Full_Dough",
                                                             .sprite = "dough_sheet_feed",
                                                             .at = at,
                                                             .box = {2.4f, 1.7f, 4},
                                                             .parent = frame,
                                                             .hand = hand,
                                                             .order = layers::Item_Held});
    auto feed = c.Full_Dough->add_component<Coll_6_Shape_Full_Dough>();
    feed->Game_Object = "Full_Dough";
    feed->Col_Game_Object = "Machine_Feed";
    feed->Hand = hand;
    kit::prompt(world, {.name = "vo_feed_the_dough", .clip = "vo_feed_the_dough", .parent = hand, .on_show = true});
}

}  // namespace

void build_Pasta_making_Shape6(World& world) {
    kit::Kitchen room = kit::kitchen(world, {.background = "kitchen_bg", .background_name = "Kitchen_Bg"});
    auto c = world.create("Six_Shape_Making_Pasta")->add_component<K>();
    Ref<GameObject> sounds = common::group(world, "Sounds", {0, 0, 0});
    c->Machine_Sound =
        common::sound(world, {.name = "Machine_Sound", .clip = "crank_loop", .parent = sounds, .loop = true});
    c->VO_Press_Btn = kit::prompt(world, {.name = "VO_Press_Btn", .clip = "vo_press_the_button", .parent = sounds});

    Ref<GameObject> body = machine(world, *c);
    noodles(world, *c, body);
    sheet(world, *c);

    c->Next_Btn = kit::next_to(world, {.canvas = room.canvas, .y = kNextY, .scene = scene::Pasta_Boiling});
}

}  // namespace game::scenes
