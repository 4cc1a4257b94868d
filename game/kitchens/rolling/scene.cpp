// "3_Pasta_Dough_Rolling": the dough ball from the bowl lies on a floured board, the rolling pin
// rests on it. The child rolls the pin back and forth; the bar at the top fills only while the pin
// moves, and the dough grows flatter in three pictures, wobbling softly while it is rolled. When
// the bar is full the pin rolls away and Next goes on to the shaping scene of the chosen pasta.
#include "game/core/scene_builders.h"
#include "game/interaction/kit_bar_events.h"
#include "game/interaction/kit_station.h"
#include "game/interaction/kit_wave.h"
#include "game/interaction/kitchen_kit.h"
#include "game/kitchens/rolling/controller.h"
#include "game/kitchens/rolling/dough_making_complete_anim_donut_kx.h"
#include "game/kitchens/rolling/drags.h"

namespace game::scenes {

namespace {

// --- layout (world units) ---
constexpr Vec3 kBoard{0, -1.0f, 10};
// The dough lies on the board's light top; its rolled pictures share one frame with it.
constexpr Vec3 kDough{0, -0.75f, 5};
// The pin rests across the top of the dough ball, a little askew until it is grabbed.
constexpr Vec3 kPin{0, 0.4f, -1};
constexpr float kPinRestAngle = -10;
constexpr float kPinRestScale = 0.92f;
// Where the pin may roll: its barrel stays over the dough, from the dough's top to its bottom.
constexpr float kPinMinX = -1.3f, kPinMaxX = 1.3f;
constexpr float kPinMinY = -1.3f, kPinMaxY = 0.4f;
// The bar: top right, clear of the canvas bars, as in the mixing bowl's scene.
constexpr Vec3 kBar{3.0f, 2.2f, 0};
// Seconds of real rolling that flatten the dough: about eight strokes across it at a child's
// pace. It takes its second and third pictures at a third and at two thirds of the way.
constexpr float kRollSeconds = 4;
// Hint hands float over everything. The first one takes the pin from where it rests, across the
// top of the ball, down onto the dough; the next ones ride on the pin wherever it was let go and
// roll it back and forth from there.
constexpr Vec3 kCarryFrom{0.3f, 0.35f, -3};
constexpr Vec3 kCarryTo{0.3f, -0.7f, -3};
constexpr float kRollReach = 0.9f;
// The Next button, a little above the middle of the screen's right edge.
constexpr float kNextY = 60;

// A picture the dough takes later, held by a hidden object of its own.
Ref<GameObject> picture_holder(World& world, const char* name, const char* picture) {
    Ref<GameObject> holder = sprite(world, name, picture, kDough, layers::Item);
    holder->set_active(false);
    return holder;
}

// The dough: its picture, a soft squash while rolled and its wobble, both still until then.
Ref<GameObject> dough(World& world) {
    Ref<GameObject> d = sprite(world, "Dough_1", "dough_ball", kDough, layers::Item);
    common::animator(d,
                     common::looping_clip("squash", 0.5f,
                                          {track(AnimProperty::LocalScaleX, {{0, 1}, {0.25f, 1.03f}, {0.5f, 1}}),
                                           track(AnimProperty::LocalScaleY, {{0, 1}, {0.25f, 0.95f}, {0.5f, 1}})}),
                     false);
    kit::wave(d);
    return d;
}

Ref<GameObject> pin(World& world) {
    Ref<GameObject> p = sprite(world, "rolling-pin 1", "rolling_pin", kPin, layers::Item_Held);
    p->transform().set_local_euler({0, 0, kPinRestAngle});
    p->transform().set_local_scale({kPinRestScale, kPinRestScale, 1});
    kit::box(p, {.size = {5.2f, 1.2f, 4}});
    // The barrel turning under the hands: a quick little bounce while it rolls.
    common::animator(
        p, common::looping_clip("roll", 0.3f, {track(AnimProperty::LocalScaleY, {{0, 1}, {0.15f, 0.9f}, {0.3f, 1}})}),
        false);
    return p;
}

}  // namespace

void build_Pasta_Dough_Rolling(World& world) {
    kit::Kitchen room = kit::kitchen(world, {.background = "kitchen_bg", .background_name = "Kitchen_Bg"});
    auto c = world.create("Pasta_Making_3_Main_KX")->add_component<Pasta_Making_3_Main_KX>();
    c->Next_Btn = kit::next_button(
        world, {.canvas = room.canvas, .y = kNextY, .on_click = common::call(c, &Pasta_Making_3_Main_KX::Next_Btn_F)});

    sprite(world, "Flour_Board", "flour_board", kBoard, layers::Backdrop + 1);
    Ref<GameObject> main_dough = dough(world);
    Ref<GameObject> first_roll = picture_holder(world, "Dough_Change", "dough_roll_1");
    Ref<GameObject> half_rolled = picture_holder(world, "Ch_Dough_Sprite_1", "dough_roll_2");
    Ref<GameObject> rolled = picture_holder(world, "Ch_Dough_Sprite_2", "dough_roll_3");
    Ref<GameObject> rolling_pin = pin(world);

    // "Roll the dough!" as the scene opens, with a hand bringing the pin onto the dough.
    Ref<GameObject> hand_1 = kit::hint(world, {.name = "Hand_1", .shown = true, .at = kCarryFrom, .to = kCarryTo});
    kit::prompt(world, {.name = "vo_roll_the_dough", .clip = "vo_roll_the_dough", .parent = hand_1, .on_show = true});
    kit::point_at(hand_1, rolling_pin);

    // The bar comes up at the first press, quietly: the child was told what to do as the scene
    // opened. Its hand shows the rolling, on the pin, whenever the pin is let go.
    kit::Bar bar = kit::progress_bar(world, {.panel = "Loading_All_Item",
                                             .front = "Front_Loading",
                                             .at = kBar,
                                             .seconds = kRollSeconds,
                                             .size = 0.6f,
                                             .prompt = {.name = "Bar_Prompt"},
                                             .hand = {.name = "Hand",
                                                      .motion = kit::Motion::Roll,
                                                      .at = {-kRollReach, 0, -3},
                                                      .to = {kRollReach, 0, -3},
                                                      .rides_on = rolling_pin}});
    kit::mark_bar(bar, {{kRollSeconds / 3, "Change_Dough_Sprite_Function_1"},
                        {kRollSeconds * 2 / 3, "Change_Dough_Sprite_Function_2"},
                        {kRollSeconds, "Stop_Rolling"}});
    Ref<GameObject> hand = bar.panel->transform().find_child("Hand")->ref();
    kit::point_at(hand, rolling_pin);

    Ref<GameObject> roll_sound = common::group(world, "roll_drag_s", {0, 0, 0});
    common::sound(world,
                  {.name = "Roll_Loop", .clip = "roll_loop", .parent = roll_sound, .on_show = true, .loop = true});
    roll_sound->set_active(false);
    // Flour puffs up from under the pin at every press.
    auto puff = common::burst(world, "Flour_Puff", "particle_flour_dust", kDough, 10);

    auto drag = rolling_pin->add_component<Drag_Generic_Rolling_Pin_Donut_KX>();
    drag->max_x = kPinMaxX;
    drag->min_x = kPinMinX;
    drag->max_y = kPinMaxY;
    drag->min_y = kPinMinY;
    drag->Dough_1 = main_dough;
    drag->Dough_Change = first_roll;
    drag->Hand_1 = hand_1;
    drag->Hand = hand;
    drag->Loading_All_Item = bar.panel;
    drag->Front_Loading = bar.front;
    drag->roll_drag_s = roll_sound;
    drag->Shows_Bar_And_Sound = true;
    drag->ActionDownEvent.add([puff] { puff->play(); });

    auto done = bar.front->add_component<Dough_Making_Complete_Anim_Donut_KX>();
    done->Rolling_Pin = rolling_pin;
    done->Dough_1 = main_dough;
    done->Next_Btn = c->Next_Btn;
    done->Hand = hand;
    done->Main_Dough = main_dough;
    done->Ch_Dough_Sprite_1 = half_rolled;
    done->Ch_Dough_Sprite_2 = rolled;
    done->drag_roll_s = roll_sound;
}

}  // namespace game::scenes
