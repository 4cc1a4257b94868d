// The mini-games as the main menu opens them: every game has its button, and none of them is
// played under a banner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs.h"
#include "game/autoplay/player.h"
#include "game/core/ad_calls.h"
#include "game/core/next_btn_mini_game.h"
#include "game/core/pref_keys.h"
#include "game/core/scene_names.h"
#include "menus/menu_fixture.h"

namespace {

class MiniGameMenu : public menu_test::GameTest {
protected:
    MiniGameMenu() {
        game::ad_calls().hide_banner = [this] {
            ++hidden;
            world.prefs().set_int(game::pref::BannerStatus, 0);
        };
        game::ad_calls().show_banner = [this] { world.prefs().set_int(game::pref::BannerStatus, 1); };
        game::ad_calls().banners_enabled = [] { return true; };
    }
    ~MiniGameMenu() override {
        game::ad_calls().hide_banner = nullptr;
        game::ad_calls().show_banner = nullptr;
        game::ad_calls().banners_enabled = nullptr;
    }
    std::string next_scene() { return find("Next_Btn")->component<game::Next_Btn_Mini_Game>()->Scene_Name; }

    int hidden = 0;
    game::Player player{world};
};

TEST_F(MiniGameMenu, TheShelfGameHasItsButtonAndPlayedAloneLeadsBackToTheMenu) {
    world.prefs().set_int(game::pref::PrivacyPolicy, 1);
    load(game::scene::Main_Menu);
    player.tap("Shelf_Game_Btn");
    player.wait_scene(game::scene::Mini_Game_Place_Items);
    player.frames(2);
    EXPECT_EQ(next_scene(), game::scene::Main_Menu);

    // Reached on the way to a dish, it leads on into the dish's first kitchen.
    load(game::scene::Mini_Game_Place_Items);
    EXPECT_EQ(next_scene(), game::scene::Pasta_Making_Ingrediants);
}

TEST_F(MiniGameMenu, NoMiniGameIsPlayedUnderABanner) {
    auto banner_shown = [this] { return world.prefs().get_int(game::pref::BannerStatus) == 1; };
    for (std::string_view scene :
         {game::scene::Mini_Game_Balloon_Pop, game::scene::Mini_Game_Fruit_Catch, game::scene::Mini_Game_Place_Items}) {
        SCOPED_TRACE(std::string(scene));
        hidden = 0;
        world.prefs().set_int(game::pref::BannerStatus, 1);
        load(scene);
        EXPECT_FALSE(banner_shown());
        EXPECT_GE(hidden, 1);
        // Brought back while the game runs, it goes again at once.
        world.prefs().set_int(game::pref::BannerStatus, 1);
        frame();
        EXPECT_FALSE(banner_shown());
        // Left, the game gives the banner back to the scene that comes next.
        load(game::scene::Main_Menu);
        EXPECT_TRUE(banner_shown());
    }
}

}  // namespace
