/*
 * Runs each pour of the ingredients scene on its own and checks the timing of its effects against
 * a table. A case names a controller step and a list of watches; the test reloads the scene, notes
 * how each watched object stands, starts the step and records the first frame on which each watch
 * comes true. Only then are the gaps between neighbouring watches compared with the table, so the
 * order of the rows matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/world.h"
#include "game/core/scene_names.h"
#include "kitchen/kitchen_fixture.h"

namespace {

// Every pour of the ingredients scene, started as a tap or a tilt starts it, watched frame by
// frame: what it shows, plays, stops and moves, in order, each after the pause the recipe gives
// it, ending with the next group sliding in and its spoken prompt.
class PourTable : public kitchen_test::KitchenTest {
protected:
    PourTable() { load(game::scene::Pasta_Making_Ingrediants); }
};

// Shown: the object becomes active; Plays, Stops: its sound; Moves: it moves or changes size.
enum class Kind { Shown, Plays, Stops, Moves };

// One row of a pour's timetable. Since the delay counts from the row before, inserting or removing
// a row changes what the next delay means.
struct Watch {
    Kind kind;
    const char* name;
    // Seconds after the watch before it (after the step started, for the first).
    double after;
};

using Ctl = game::Donut_Making_2_Main_KX;

// At most one Stops row fits in a case, because the test keeps a single was_playing flag for the
// whole case.
struct Case {
    const char* name;
    game::Step<Ctl> step;
    std::vector<Watch> watches;
};

TEST_F(PourTable, EveryPourPlaysItsStepsInOrderAtTheirTimesAndBringsItsSuccessor) {
    using K = Kind;
    // Delays add up down a case: Milk_Fill starts its sound about 1.01 s in, stops it at about
    // 3.02 s and calls for sugar at about 4.73 s. A delay of 0 means together with the row before,
    // within the tolerance and in either order.
    const std::vector<Case> cases{
        {"Milk_Fill", &Ctl::Milk_Fill,
         {{K::Shown, "Milk_Particle", 0.01},
          {K::Plays, "milk_s", 1},
          {K::Stops, "milk_s", 2.01},
          {K::Moves, "milk_pack", 1.01},
          {K::Moves, "Sugar_Main", 0.3},
          {K::Plays, "vo_add_sugar", 0.4},
          {K::Shown, "Hand_Sugar", 0}}},
        {"Sugar_Fill", &Ctl::Sugar_Fill,
         {{K::Shown, "Sugar_Particle", 0.01},
          {K::Plays, "sugar_s", 1.01},
          {K::Stops, "sugar_s", 2},
          {K::Moves, "Sugar_coll", 1},
          {K::Moves, "Flour_Main", 0.3},
          {K::Plays, "v_Add_flour", 0.4},
          {K::Shown, "Hand_Flour", 0}}},
        {"Flour_Fill", &Ctl::Flour_Fill,
         {{K::Shown, "Flour_Particle", 0.01},
          {K::Plays, "flour_s", 1.15},
          {K::Stops, "flour_s", 3},
          {K::Moves, "Flour_Main", 1.01},
          {K::Moves, "Baking_Soda_Main", 0.3},
          {K::Plays, "v_add_baking_soda", 0.4}}},
        {"Baking_Soda_Fill", &Ctl::Baking_Soda_Fill,
         {{K::Shown, "Baking_Soda_Particle", 0.01},
          {K::Plays, "baking_soda_s", 1.01},
          {K::Stops, "baking_soda_s", 3.01},
          {K::Moves, "Baking_Soda_coll", 1.01},
          {K::Moves, "Flour_Box_Main", 0.3},
          {K::Plays, "v_add_Grain_flour", 0.4}}},
        {"Flour_Box_Fill", &Ctl::Flour_Box_Fill,
         {{K::Shown, "Flour_Box_Particle", 0.01},
          {K::Plays, "baking_soda_s", 1.01},
          {K::Stops, "baking_soda_s", 1.5},
          {K::Moves, "Flour_Box_Coll", 1.01},
          {K::Moves, "Egg_Main_Plate", 0.3},
          {K::Plays, "v_add_egg", 0.4},
          {K::Shown, "Hand_Egg_1", 0}}},
        {"Peanut_Bottle_Fill", &Ctl::Peanut_Bottle_Fill,
         {{K::Moves, "Peanut_In_Bottle", 0.04},
          {K::Plays, "peanut_drop_s", 2},
          {K::Shown, "Peanut_In_Bowl", 0},
          {K::Moves, "Peanut_Bottle_Coll", 2.02},
          {K::Moves, "Butter_Board", 0.4},
          {K::Plays, "v_add_butter", 0.4}}},
        {"Water_Fill", &Ctl::Water_Fill,
         {{K::Shown, "Water_Particle", 0.01},
          {K::Shown, "Water_Half_In_Jug", 1.01},
          {K::Plays, "milk_s", 0},
          {K::Stops, "milk_s", 2.01},
          {K::Moves, "jug_All_Items", 1.01},
          {K::Moves, "Beater_Machine", 1.01},
          {K::Shown, "First_Loading_Panel", 0.5}}},
        {"Water_Fill_2", &Ctl::Water_Fill_2,
         {{K::Shown, "Water_Particle_2", 0.01},
          {K::Shown, "Water_Half_In_Jug_2", 1.01},
          {K::Plays, "milk_s", 0},
          {K::Stops, "milk_s", 2.01},
          {K::Moves, "jug_All_Items_2", 1.01},
          {K::Moves, "Beater_Machine", 1.01},
          {K::Shown, "Second_Loading_Panel", 0.5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case, so what one pour showed, moved or left playing can't
        // satisfy a watch of the next.
        load(game::scene::Pasta_Making_Ingrediants);
        // Handles first: an object hidden by the step is still watched.
        struct Watched {
            engine::Ref<engine::GameObject> object;
            engine::Vec3 start, start_scale;
            int frame = -1;
        };
        std::vector<Watched> watched;
        for (const Watch& w : c.watches) {
            engine::Ref<engine::GameObject> object;
            // Goes through all objects, inactive ones included, since many watched things are
            // hidden until the step shows them. If a name occurs twice, the last one found is
            // used.
            for (auto& owned : world.objects())
                if (!owned->destroyed() && owned->name == w.name) object = owned->ref();
            ASSERT_TRUE(object) << w.name;
            // The pose is taken before the step starts, as Moves is judged against it.
            watched.push_back({object, object->transform().local_position(), object->transform().local_scale()});
        }
        ASSERT_TRUE(controller().start_step(c.step));
        bool was_playing = false;
        // Twelve seconds at 60 frames each, about twice the longest case, Flour_Fill with 5.87 s.
        // The loop runs its full length even when all watches have come.
        for (int frame = 0; frame < 60 * 12; ++frame) {
            player.frames(1);
            for (std::size_t i = 0; i < c.watches.size(); ++i) {
                Watched& w = watched[i];
                // Only the first time counts; what the object does afterwards can't change its
                // frame.
                if (w.frame >= 0) continue;
                auto source = w.object->component<engine::AudioSource>();
                bool now = false;
                switch (c.watches[i].kind) {
                    case K::Shown:
                        now = w.object->active_in_hierarchy();
                        break;
                    case K::Plays:
                        now = source && source->is_playing();
                        break;
                    case K::Stops:
                        // A sound is silent before it starts, so it must be heard playing once
                        // before silence counts as a stop. The flag also guarantees that the
                        // source exists when the next line reads it.
                        if (source && source->is_playing()) was_playing = true;
                        now = was_playing && !source->is_playing();
                        break;
                    case K::Moves:
                        // Any difference counts, so this catches the first step of a tween and not
                        // its end. The pose is local, so an object merely carried along by its
                        // parent does not count as moved.
                        now = w.object->transform().local_position() != w.start ||
                              w.object->transform().local_scale() != w.start_scale;
                        break;
                }
                // Counted from 1, the number of frames run since the step started; -1 stays for a
                // watch that never came.
                if (now) w.frame = frame + 1;
            }
        }
        int previous = 0;
        for (std::size_t i = 0; i < c.watches.size(); ++i) {
            SCOPED_TRACE(c.watches[i].name);
            ASSERT_GE(watched[i].frame, 0) << "never came";
            // Each wait ends on the first frame at which its time has passed, and a tween shows
            // from the frame after it starts: within two frames.
            double expected = c.watches[i].after * 60;
            // For a delay of 1 s the gap may be 58 to 62 frames; for 2.01 s, which is 120.6
            // frames, it may be 119 to 122.
            EXPECT_NEAR(watched[i].frame - previous, expected, 2.01);
            // The next gap starts from the measured frame and not the expected one, so small
            // delays don't pile up along the case.
            previous = watched[i].frame;
        }
    }
}

}  // namespace
