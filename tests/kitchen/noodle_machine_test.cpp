/*
 * Builds a small noodle machine scene in code, drags the dough sheet by touch and checks what
 * follows. One test lets go of the sheet away from the machine and expects it back at its start
 * with the start button dead. The other feeds the sheet in, presses the button and follows the run
 * until the last noodles are out. Time moves only when a test advances it, so the checks of a run
 * stand in time order and each depends on the advances before it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "game/kitchens/noodle_machine/drags.h"
#include "game/interaction/press_hold_button.h"
#include "game/kitchens/noodle_machine/coll_6_shape_full_dough.h"
#include "game/kitchens/noodle_machine/controller.h"
#include "interaction/fixture.h"

namespace {

using namespace engine;
using game::Six_Shape_Making_Pasta;

constexpr Vec3 kSheetStart{-3.5f, -1.5f, -1};
constexpr Vec3 kMachine{1.5f, 0.5f, 0};
constexpr Vec3 kPlate{4.5f, -2.5f, 0};
// Inside the machine's box in x and y, at a different depth, so a tap here falls within the
// outline of both.
constexpr Vec3 kStartBtn{0.75f, -0.05f, -2};

// The machine scene cut down to what its controller and the sheet's receiver touch.
struct Machine_Scene {
    // Declared before the kitchen, so it is already capturing while the scene is built. The
    // destructor body reads it before the members go, so lines logged during their teardown are
    // not checked.
    fixture::LogCapture log;
    fixture::Kitchen k;
    Ref<Six_Shape_Making_Pasta> c;
    Ref<GameObject> sheet;

    Machine_Scene() {
        // All fields are wired before end_build, and the first frame runs only after that.
        k.w.begin_build();
        auto controller_object = k.plain("Six_Shape_Making_Pasta");
        c = controller_object->add_component<Six_Shape_Making_Pasta>();
        auto machine = k.item("Machine", kMachine);
        // Around its centre this spans x 0.25 to 2.75 and y -0.75 to 1.75, the area the sheet has
        // to reach.
        machine->component<BoxCollider>()->size = {2.5f, 2.5f, 4};
        k.item("Plate", kPlate);

        c->Machine_on_btn = k.item("Machine_on_btn", kStartBtn, false);
        c->Machine_on_btn->component<SpriteRenderer>()->set_enabled(false);
        auto start = c->Machine_on_btn->add_component<game::Press_Hold_Button>();
        // The callback holds this scene's address, so the scene must stay where it was constructed
        // and not be copied or moved.
        start->on_press = [this] { c->Machine_Btn_On_F(); };
        // Off until the sheet is in; the tests read this flag through button_on.
        start->set_enabled(false);
        c->Machine_off_btn = k.item("Machine_off_btn", kStartBtn, false);
        c->Machine_off_btn->component<BoxCollider>()->set_enabled(false);
        c->Machine_Cap = k.plain("Machine_Cap");
        c->Machine_Btn_Hand = k.plain("Machine_Btn_Hand", false);
        c->Sprite_Mask = k.plain("Sprite_Mask", false);
        // Height zero at the start; the run ends with it at 0.3. The heap on the plate below
        // likewise starts flat and ends at 2.
        c->Sprite_Mask->transform().set_local_scale({1, 0, 1});
        c->All_Nodle = k.plain("All_Nodle", false);
        c->Noodle_01_In_Plate = k.plain("Noodle_01_In_Plate");
        c->Noodle_01_In_Plate->transform().set_local_scale({1, 0, 1});
        c->Next_Btn = k.plain("Next_Btn");
        // The resting place before the button slides in; the run brings x from 300 to -620.
        c->Next_Btn->add_component<RectTransform>()->anchored_position = {300, -150};
        c->VO_Press_Btn = controller_object->add_component<AudioSource>();
        c->VO_Press_Btn->clip = "vo_press_the_button";
        // The crank's source sits on the start button's own object, beside the collider and sprite
        // that the press switches.
        c->Machine_Sound = c->Machine_on_btn->add_component<AudioSource>();
        c->Machine_Sound->clip = "crank_loop";
        c->Machine_Sound->loop = true;

        sheet = k.item("Full_Dough", kSheetStart, false);
        sheet->component<BoxCollider>()->size = {1.5f, 1, 4};
        sheet->component<SpriteRenderer>()->order = 30;
        sheet->add_component<game::Drag_6_Shape_Making>();
        c->Full_Dough = sheet;
        auto feed = sheet->add_component<game::Coll_6_Shape_Full_Dough>();
        feed->Game_Object = "Full_Dough";
        feed->Col_Game_Object = "Machine";
        feed->Hand = k.plain("Hand_Sheet");
        k.w.end_build();
        k.frames(1);
    }

    // No wiring fault and no script fault on the way.
    ~Machine_Scene() { EXPECT_TRUE(log.lines.empty()) << log.lines.front(); }

    // Presses at the sheet's current centre, so the sheet's centre and the finger start from the
    // same point.
    void carry_sheet_to(Vec3 to) {
        Vec3 from = sheet->transform().position();
        k.press_at(from);
        k.move_along(from, to, 15);
        k.release();
    }
    bool button_on() const { return c->Machine_on_btn->component<game::Press_Hold_Button>()->enabled(); }
    // Searches the whole history of the scene, so a clip that has already ended still counts.
    bool played(const std::string& clip) const {
        for (auto& p : k.audio.history())
            if (p.clip == clip) return true;
        return false;
    }
    float next_x() const { return c->Next_Btn->component<RectTransform>()->anchored_position.x; }
};

// With its 1.5 by 1 box the sheet stays clear of the machine on both ways: its top edge starts at
// y -1 and only sinks, while the machine's lower edge is at -0.75.
TEST(NoodleMachine, OnlyTheMachineTakesTheSheet) {
    for (auto [where, at] :
         {std::pair{"beside the machine, on the table", Vec3{-1, -3, 0}}, std::pair{"on the plate", kPlate}}) {
        SCOPED_TRACE(where);
        // A new scene for each place, destroyed inside the trace, so a logged fault is reported
        // with the place it belongs to.
        Machine_Scene s;
        s.carry_sheet_to(at);
        s.k.advance(1.5);
        EXPECT_EQ(s.sheet->transform().position(), kSheetStart);
        EXPECT_TRUE(s.sheet->component<game::Drag_6_Shape_Making>());
        EXPECT_FALSE(s.button_on());
        EXPECT_FALSE(s.played("vo_press_the_button"));

        // The start button does nothing before the sheet is in.
        s.k.tap_at(kStartBtn);
        s.k.advance(1);
        EXPECT_FALSE(s.c->Machine_Sound->is_playing());
        EXPECT_FALSE(s.c->Sprite_Mask->active_self());
    }
}

TEST(NoodleMachine, TheSheetGoesInAndTheButtonRunsTheMachineToTheNextButton) {
    Machine_Scene s;
    s.carry_sheet_to(kMachine);
    // The drag component is gone as soon as the finger lifts, so the sheet can't be pulled out
    // again while it settles.
    EXPECT_FALSE(s.sheet->component<game::Drag_6_Shape_Making>());
    s.k.advance(1.1);
    EXPECT_FALSE(s.sheet->component<BoxCollider>()->enabled());
    EXPECT_EQ(s.sheet->transform().local_position(), (Vec3{0, 4.96f, 0}));
    EXPECT_EQ(s.sheet->component<SpriteRenderer>()->order, 19);
    EXPECT_TRUE(s.button_on());
    EXPECT_TRUE(s.c->Machine_Btn_Hand->active_self());
    EXPECT_TRUE(s.played("vo_press_the_button"));
    s.k.advance(0.5);
    EXPECT_EQ(s.c->Machine_Cap->transform().local_position(), (Vec3{0.02f, 2.331f, 0}));

    // The press, then the machine's own time: noodles at 0.6 s, the heap growing, the crank
    // quiet at 8.1 s and the Next button coming at 10.6 s.
    s.k.tap_at(kStartBtn);
    s.k.advance(0.2);
    EXPECT_FALSE(s.c->Machine_Btn_Hand->active_self());
    EXPECT_FALSE(s.button_on());
    // The press turns off the collider and the button component but leaves the sprite showing.
    EXPECT_FALSE(s.c->Machine_on_btn->component<BoxCollider>()->enabled());
    EXPECT_TRUE(s.c->Machine_on_btn->component<SpriteRenderer>()->enabled());
    EXPECT_FALSE(s.c->Machine_off_btn->component<SpriteRenderer>()->enabled());
    EXPECT_TRUE(s.c->Machine_Sound->is_playing());
    EXPECT_FALSE(s.c->All_Nodle->active_self());
    s.k.advance(0.5);
    EXPECT_TRUE(s.c->Sprite_Mask->active_self());
    EXPECT_TRUE(s.c->All_Nodle->active_self());
    // About 8.0 s after the press, just short of the crank's stop; the next check is at about 8.2
    // s, so the two enclose 8.1 s.
    s.k.advance(7.3);
    EXPECT_TRUE(s.c->Machine_Sound->is_playing());
    EXPECT_GT(s.c->Noodle_01_In_Plate->transform().local_scale().y, 1);
    s.k.advance(0.2);
    EXPECT_FALSE(s.c->Machine_Sound->is_playing());
    // About 10.5 s after the press, the last moment at which the button must still be parked.
    s.k.advance(2.3);
    EXPECT_EQ(s.next_x(), 300);
    s.k.advance(1.7);
    EXPECT_EQ(s.next_x(), -620);
    EXPECT_FLOAT_EQ(s.c->Noodle_01_In_Plate->transform().local_scale().y, 2);
    // The last noodles are still sliding out while the button comes in.
    EXPECT_GT(s.c->Sprite_Mask->transform().local_position().y, -5.79f);
    s.k.advance(4.5);
    EXPECT_FLOAT_EQ(s.c->Sprite_Mask->transform().local_position().y, -5.79f);
    EXPECT_FLOAT_EQ(s.c->Sprite_Mask->transform().local_scale().y, 0.3f);
}

}  // namespace
