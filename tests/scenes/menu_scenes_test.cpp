#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/particles.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "game/core/exit_panel.h"
#include "game/core/loading_handeler_wj.h"
#include "game/core/loading_scene_script.h"
#include "game/core/scene_names.h"
#include "game/menus/main_menu/controller.h"
#include "game/menus/main_menu/privacy_panel_ownn.h"
#include "game/menus/mode_selection/controller.h"
#include "game/core/no_internet_popup.h"
#include "game/menus/pasta_selection/controller.h"
#include "game/menus/recipe_book/controller.h"
#include "game/menus/recipe_book/page_curl_book.h"
#include "game/menus/splash/splash_animation.h"
#include "game/serving/book_checking_controller.h"
#include "menus/menu_fixture.h"

namespace {

using engine::GameObject;
using menu_test::GameTest;

bool has_button(const game::LoadingHandeler_WJ& l) {
    return static_cast<bool>(l.game_object().component<engine::Button>());
}

// What the wiring check of every scene (wiring_test.cpp) does not already cover.
struct MenuScene {
    const char* id;
    std::string_view name;
    // Objects the routes press and the kept objects the scene makes (shown or hidden).
    std::vector<const char*> named;
    // How the scene sets up the pieces its controllers were given.
    std::function<bool(const engine::World&)> set_up;
};

const std::vector<MenuScene> kScenes = {
    {"Splash", game::scene::Splash, {"SoundManager_Own_KX"}, [](const engine::World&) { return true; }},
    {"MainMenu",
     game::scene::Main_Menu,
     {"Play_Btn", "Accept_Btn", "No_Thanks_Btn", "Privacy_Close", "Privacy_Panel",
      "Exit_Panel_Yes_Btn", "Exit_Panel_No_Btn", "Tap_To_Continue", "No_Internet_Pop_Up", "Retry_Btn",
      "SoundManager_Own_KX"},
     [](const engine::World& w) {
         auto m = w.find_component<game::Main>();
         auto loading = m->Loading_Panel->component<game::LoadingHandeler_WJ>();
         return loading && has_button(*loading) && loading->sceneName == game::scene::Mode_Selection &&
                m->Salt_Anim->component<engine::Animator>() && m->Spoon_Anim_Item->component<engine::Animator>();
     }},
    {"ModeSelection",
     game::scene::Mode_Selection,
     {"Buy_Btn_Book_Menu", "Loading_Panel", "Home_Btn", "SoundManager_Own_KX"},
     [](const engine::World& w) {
         auto m = w.find_component<game::Order_Mode_Simple_Mode>();
         return has_button(*m->loading_handler) &&
                m->loading_handler->sceneUnloking == game::SceneUnlocking::FromSceneString;
     }},
    {"RecipeBook",
     game::scene::Book_Selection,
     {"Order_Book", "Filling_Bar_Book", "hint_Btn", "Recipe_Btn_1", "Recipe_Btn_6", "Page_Corner_Next",
      "Page_Edge_Previous", "Home_Btn", "SoundManager_Own_KX"},
     [](const engine::World& w) {
         auto s = w.find_component<game::Book_Selection_Scene>();
         auto b = w.find_component<game::Book_Checking_Controller>();
         auto book = w.find_component<game::PageCurlBook>();
         return s->Change_Sprite.size() == 6 && b->Front_Bar->game_object().name == "front_Loading_bar" &&
                b->_inst_order_select.order_make.size() == 6 && book->pages.size() == 6;
     }},
    {"DishSelection",
     game::scene::Pasta_Selection,
     {"Shape_Btn_1", "Shape_Btn_6", "Mode_Shape_Btn_1", "Mode_Shape_Btn_6", "Home_Btn", "SoundManager_Own_KX"},
     [](const engine::World& w) {
         auto p = w.find_component<game::Pasta_Selection_Main>();
         bool shapes = p->Pasta_Shape_Array.size() == 6;
         for (int i = 0; shapes && i < 6; ++i)
             shapes =
                 p->Pasta_Shape_Array[i]->component<engine::Image>()->sprite == "pasta_shape_" + std::to_string(i + 1);
         return shapes;
     }},
};

void PrintTo(const MenuScene& scene, std::ostream* os) { *os << scene.id; }

class MenuScenes : public GameTest, public testing::WithParamInterface<MenuScene> {};

TEST_P(MenuScenes, BuildsSetUpAndRunsWithoutAFault) {
    const MenuScene& scene = GetParam();
    load(scene.name);
    EXPECT_EQ(world.scenes().active_name(), scene.name);
    for (const char* name : scene.named) EXPECT_NE(any_named(name), nullptr) << name;
    EXPECT_TRUE(scene.set_up(world));
    // A couple of seconds of the scene on its own: no script fault, no missing wiring.
    advance(2.5);
    EXPECT_TRUE(log.empty()) << log.front();
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuScenes, testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.id); });

// The sprites and clips of every menu scene exist as files: no screen draws a placeholder, no cue is silent.
using MenuArt = GameTest;

TEST_F(MenuArt, EveryMenuSpriteAndClipIsAFile) {
    for (const MenuScene& scene : kScenes) {
        load(scene.name);
        for (auto& o : world.objects()) {
            std::string sprite;
            if (auto s = o->component<engine::SpriteRenderer>()) sprite = s->sprite;
            if (auto i = o->component<engine::Image>()) sprite = i->sprite;
            if (auto p = o->component<engine::ParticleSystem>()) sprite = p->sprite;
            if (sprite.empty()) continue;
            std::string path = std::string(PK_SOURCE_DIR) + "/assets/sprites/" + sprite + ".svg";
            EXPECT_TRUE(std::ifstream(path).good()) << scene.name << ": " << o->name << " shows " << sprite;
        }
        for (auto& o : world.objects()) {
            auto a = o->component<engine::AudioSource>();
            if (!a || a->clip.empty()) continue;
            EXPECT_TRUE(std::ifstream(std::string(PK_SOURCE_DIR) + "/assets/audio/" + a->clip + ".ogg").good())
                << scene.name << ": " << o->name << " plays " << a->clip;
        }
    }
}

// Every button of the menus answers with a sound: a click, or the cheer of a chosen recipe. The
// loading screen's own button is left out: it swaps the scene at once, which ends any sound.
TEST_F(MenuArt, EveryMenuButtonMakesASound) {
    auto& audio = dynamic_cast<engine::SilentAudio&>(world.audio());
    auto is_cue = [](const std::string& clip) {
        return clip.starts_with("click_") || clip.starts_with("celebration_");
    };
    for (const MenuScene& scene : kScenes) {
        load(scene.name);
        std::vector<std::string> buttons;
        for (auto& o : world.objects())
            if (!o->destroyed() && o->component<engine::Button>() && o->name != "Loading_Panel")
                buttons.push_back(o->name);
        for (const std::string& name : buttons) {
            // A fresh screen for each button, so no earlier press changes what this one does.
            load(scene.name);
            auto button = any_named(name)->component<engine::Button>();
            if (!button->interactable) continue;
            audio.clear_history();
            button->click();
            frame();
            bool cued = std::any_of(audio.history().begin(), audio.history().end(),
                                    [&](const auto& played) { return is_cue(played.clip); });
            EXPECT_TRUE(cued) << scene.name << ": " << name;
        }
    }
}

}  // namespace

// A kitchen that is not built yet says so in the log and still gives the child a way home.
TEST_F(GameTest, AKitchenStillToComeOffersTheWayHome) {
    load(game::scene::Glaze_Donut);
    EXPECT_NE(std::find(log.begin(), log.end(), "scene 1_Glaze_Donut is not built yet"), log.end());
    auto home = find("Home_Btn");
    ASSERT_TRUE(home);
    auto button = home->component<engine::Button>();
    ASSERT_TRUE(button);
    button->click();
    advance(1);
    EXPECT_TRUE(traced(test_support::load_line(game::scene::Main_Menu)));
}
