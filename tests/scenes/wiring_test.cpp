// Every scene of the catalogue wires every handle its controllers list, and every object its
// scripts find by name is there (shown or hidden).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fields.h"
#include "engine/scenes.h"
#include "engine/world.h"
#include "game/interaction/snap_and_tilt.h"
#include "game/interaction/tilt_to_pour.h"
#include "game/kitchens/boiling/jug.h"
#include "game/kitchens/sauce/controller.h"
#include "menus/menu_fixture.h"

namespace {

using menu_test::GameTest;

// The tilt and tap rows of a component, as (item, step) pairs; none for another component.
std::vector<std::pair<std::string, const game::Controller_Step*>> step_rows(const engine::Component& c) {
    std::vector<std::pair<std::string, const game::Controller_Step*>> rows;
    if (auto* tilt = dynamic_cast<const game::Tilt_To_Pour*>(&c))
        for (const game::Tilt_Pour& row : tilt->table()) rows.emplace_back(row.item_name, &row.step);
    if (auto* taps = dynamic_cast<const game::Snap_And_Tilt_Receiver*>(&c))
        for (const game::Tap_Pour& row : taps->taps()) rows.emplace_back(row.item_name, &row.step);
    return rows;
}

// One line per unset handle or missing object: "scene / object / component: field". A tilt or
// tap row is a fault when its item is not in the scene, or when its step is not one of the
// scene's step controller (or is left out of its list of steps, which names it in the log).
std::vector<std::string> wiring_faults(engine::World& world, const std::string& scene) {
    std::vector<std::string> faults;
    auto exists = [&](std::string_view name) {
        for (auto& o : world.objects())
            if (!o->destroyed() && o->name == name) return true;
        return false;
    };
    for (auto& o : world.objects()) {
        if (o->destroyed()) continue;
        for (auto& c : o->all_components()) {
            if (c->destroyed()) continue;
            engine::FieldList list;
            c->fields(list);
            std::string where = scene + " / " + o->name + " / " + engine::type_name(typeid(*c));
            for (const auto& entry : list.entries())
                if (!entry.set) faults.push_back(where + ": " + std::string(entry.name) + " is not set");
            for (std::string_view name : list.names())
                if (!exists(name)) faults.push_back(where + ": finds \"" + std::string(name) + "\", which is missing");
            for (const auto& [item, step] : step_rows(*c)) {
                std::string row = where + ": the row of \"" + item + "\"";
                if (!exists(item)) faults.push_back(row + " names an item that is missing");
                auto controller = world.find_component<game::Pour_Step_Controller>();
                if (!controller || !step->is_step_of(*controller))
                    faults.push_back(row + " starts a step that is not the scene's step controller's");
                else if (step->name().empty())
                    faults.push_back(row + " starts a step its controller does not list");
            }
        }
    }
    return faults;
}

TEST_F(GameTest, EverySceneWiresEveryHandleOfItsControllers) {
    engine::Scenes& scenes = world.scenes();
    ASSERT_GT(scenes.count(), 0);
    for (int i = 0; i < scenes.count(); ++i) {
        std::string name = scenes.name_at(i);
        load(name);
        ASSERT_EQ(scenes.active_name(), name);
        for (const std::string& fault : wiring_faults(world, name)) ADD_FAILURE() << fault;
    }
}

// The check itself: a controller with a handle left empty and a name that is not in the scene
// is reported with the scene, the object, the component and the field.
struct Half_Wired : engine::Component {
    engine::Ref<engine::GameObject> Lid;
    engine::Ref<engine::GameObject> Pot;
    void fields(engine::FieldList& f) const override { f.add("Lid", Lid).add("Pot", Pot).named("Spoon"); }
};

TEST_F(GameTest, TheWiringCheckNamesTheSceneObjectComponentAndField) {
    world.scenes().add("Half_Wired_Scene", [](engine::World& w) {
        auto stove = w.create("Stove");
        auto half = stove->add_component<Half_Wired>();
        half->Pot = w.create("Pot");
    });
    load("Half_Wired_Scene");
    std::vector<std::string> faults = wiring_faults(world, "Half_Wired_Scene");
    ASSERT_EQ(faults.size(), 2u);
    std::string component = engine::type_name(typeid(Half_Wired));
    EXPECT_EQ(faults[0], "Half_Wired_Scene / Stove / " + component + ": Lid is not set");
    EXPECT_EQ(faults[1], "Half_Wired_Scene / Stove / " + component + ": finds \"Spoon\", which is missing");
}

// And the rows: a tilt of the boiling jug in a scene whose controller is the sauce's starts a step
// that is not there, and names a jug that is missing.
TEST_F(GameTest, TheWiringCheckNamesATiltRowWhoseStepIsNotTheScenesControllers) {
    world.scenes().add("Wrong_Kitchen_Scene", [](engine::World& w) {
        w.create("Sacuce_Making_Main")->add_component<game::Sacuce_Making_Main>();
        w.create("Jug")->add_component<game::Till_Script_Boiling_Pasta_KX>();
    });
    load("Wrong_Kitchen_Scene");
    std::vector<std::string> faults;
    for (const std::string& fault : wiring_faults(world, "Wrong_Kitchen_Scene"))
        if (fault.find("the row of") != std::string::npos) faults.push_back(fault);
    std::string where = "Wrong_Kitchen_Scene / Jug / " + engine::type_name(typeid(game::Till_Script_Boiling_Pasta_KX));
    EXPECT_EQ(faults, (std::vector<std::string>{
                          where + ": the row of \"jug_All_Items\" names an item that is missing",
                          where + ": the row of \"jug_All_Items\" starts a step that is not the scene's step controller's"}));
}

}  // namespace
