// The vegetable chosen in the boiling pot is the one that comes back on the plates: the boiling
// grid's button and packet, the pieces in the pot, the sauce-on-pasta heap and the plated pasta of
// the topping scene all draw the same ingredient for the same number.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/core/boiling_ingredients.h"
#include "game/core/game_manager.h"
#include "game/kitchens/boiling/grid.h"
#include "game/kitchens/boiling/receivers.h"
#include "game/kitchens/sauce_on_pasta/controller.h"
#include "game/kitchens/toppings/controller.h"
#include "kitchen/kitchen_fixture.h"

namespace {

using engine::GameObject;
using engine::Ref;

class BoilingIngredients : public kitchen_test::KitchenTest {
protected:
    std::string sprite_of(const Ref<GameObject>& object) {
        if (auto renderer = object->component<engine::SpriteRenderer>()) return renderer->sprite;
        if (auto image = object->component<engine::Image>()) return image->sprite;
        return "(no picture)";
    }
    // The one shown entry of a list of pictures or groups of pictures.
    Ref<GameObject> the_shown(const std::vector<Ref<GameObject>>& list) {
        Ref<GameObject> shown;
        for (const auto& entry : list)
            if (entry->active_self()) {
                EXPECT_FALSE(shown) << "both " << shown->name << " and " << entry->name << " are shown";
                shown = entry;
            }
        return shown;
    }
    // Chooses ingredient `number` on the grid as the stirring leaves it, and carries its packet
    // into the pot; returns the packet.
    Ref<GameObject> boil_with(int number) {
        game::GameManager::Instance().G_Pasta_Shape = 2;
        load("5_Pasta_Boiling");
        auto spoon = find("Spoon_Boiling")->component<game::Coll_Spoon_Pasta_Boiling>();
        spoon->Ingrediant_Grid->set_active(true);
        spoon->Ingrediant_Grid->component<engine::RectTransform>()->anchored_position.y = -231;
        player.frames(2);
        auto& grid = *spoon->Ingrediant_Grid->component<game::Grid_Ingrediant_Script>();
        std::string button = "Grid_Btn_" + std::to_string(number);
        EXPECT_EQ(sprite_of(find(button)), kBoilingIngredients[number - 1].packet) << button;
        player.tap(button);
        player.advance(0.7);
        Ref<GameObject> packet = grid.Active_Grid_Packets[number - 1];
        EXPECT_TRUE(packet->active_in_hierarchy() && packet->component<engine::BoxCollider>()->enabled());
        player.drag(packet->name, "Pot");
        player.advance(4.5);
        return packet;
    }
    static constexpr auto& kBoilingIngredients = game::kBoilingIngredients;
};

TEST_F(BoilingIngredients, EveryScenesShowsTheIngredientChosenInThePot) {
    const std::filesystem::path sprites = std::filesystem::path(PK_SOURCE_DIR) / "assets" / "sprites";
    for (int n = 1; n <= static_cast<int>(kBoilingIngredients.size()); ++n) {
        const game::BoilingIngredient& want = kBoilingIngredients[n - 1];
        SCOPED_TRACE(std::string(want.name));
        for (std::string_view picture : {want.packet, want.piece, want.on_pasta})
            EXPECT_TRUE(std::filesystem::exists(sprites / (std::string(picture) + ".svg"))) << picture;

        Ref<GameObject> packet = boil_with(n);
        EXPECT_EQ(game::GameManager::Instance().G_Ingrediants, n);
        EXPECT_EQ(sprite_of(packet), want.packet);
        Ref<GameObject> in_pot = find(std::string(want.name) + "_In_Pot_1");
        ASSERT_TRUE(in_pot);
        EXPECT_EQ(sprite_of(in_pot), want.piece);

        // The later scenes, on the choice the pot left behind.
        load("8_Sauce_On_Pasta");
        Ref<GameObject> heap = the_shown(world.find_component<game::Sauce_Add_On_Pasta_Main>()->Active_Ingrediants);
        ASSERT_TRUE(heap);
        EXPECT_EQ(sprite_of(heap), want.on_pasta);

        load("9_Pasta_Toppings");
        Ref<GameObject> strewn = the_shown(game::Topping_Main_Scene::_inst.get().Active_Ingrediants);
        ASSERT_TRUE(strewn);
        ASSERT_GT(strewn->transform().child_count(), 0u);
        for (std::size_t i = 0; i < strewn->transform().child_count(); ++i)
            EXPECT_EQ(sprite_of(strewn->transform().child(i)->ref()), want.piece);
        EXPECT_TRUE(log.empty()) << log.front();
        log.clear();
    }
}

}  // namespace
