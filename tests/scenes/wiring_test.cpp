// Every scene of the catalogue wires every handle its controllers list, and every object its
// scripts find by name is there (shown or hidden).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fields.h"
#include "engine/scenes.h"
#include "engine/world.h"
#include "menus/menu_fixture.h"

namespace {

using menu_test::GameTest;

// One line per unset handle or missing object: "scene / object / component: field".
std::vector<std::string> wiring_faults(const engine::World& world, const std::string& scene) {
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

}  // namespace
