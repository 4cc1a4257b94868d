// The house banner's promotion of the shelf game opens the shelf game when tapped.
#include <gtest/gtest.h>

#include "game/ads/ad_layer.h"
#include "game/ads/house_ads.h"
#include "game/autoplay/player.h"
#include "game/core/next_btn_mini_game.h"
#include "game/core/scene_names.h"
#include "menus/menu_fixture.h"

namespace {

class HouseBanner : public menu_test::GameTest {
protected:
    game::HouseAds& house() { return *game::AssignAdIds_WJ::instance->network; }
    void show_banner() {
        house().hide(game::AdKind::Banner);
        house().load(game::AdKind::Banner, game::HouseAds::kUnits[0]);
        frames(2);
        house().show(game::AdKind::Banner);
    }
    std::string banner_text() { return find("House_Banner_Text")->component<engine::Text>()->text; }
    game::Player player{world};
};

TEST_F(HouseBanner, TheShelfGamesBannerOpensTheShelfGameAndAnotherOpensNothing) {
    load(game::scene::Splash);
    advance(1.2);
    ASSERT_TRUE(game::AssignAdIds_WJ::instance->ready());
    // The promotions come in turn, the shelf game's among them.
    show_banner();
    for (int turn = 0; turn < 4 && banner_text() != "Play the shelf game!"; ++turn) show_banner();
    ASSERT_EQ(banner_text(), "Play the shelf game!");
    player.tap("House_Banner_Strip");
    player.wait_scene(game::scene::Mini_Game_Place_Items);
    frames(2);
    // Played on its own, it leads back to the main menu.
    EXPECT_EQ(find("Next_Btn")->component<game::Next_Btn_Mini_Game>()->Scene_Name, game::scene::Main_Menu);

    show_banner();
    ASSERT_NE(banner_text(), "Play the shelf game!");
    player.tap("House_Banner_Strip");
    frames(3);
    EXPECT_EQ(world.scenes().active_name(), game::scene::Mini_Game_Place_Items);
}

}  // namespace
