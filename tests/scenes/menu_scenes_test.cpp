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
#include "game/serving/book_checking_controller.h"
#include "game/menus/recipe_book/controller.h"
#include "game/core/exit_panel.h"
#include "game/core/loading_handeler_wj.h"
#include "game/core/loading_scene_script.h"
#include "game/menus/main_menu/controller.h"
#include "game/menus/no_internet_popup.h"
#include "game/menus/mode_selection/controller.h"
#include "game/menus/recipe_book/page_curl_book.h"
#include "game/menus/pasta_selection/controller.h"
#include "game/menus/main_menu/privacy_panel_ownn.h"
#include "game/menus/splash/splash_animation.h"
#include "menus/menu_fixture.h"

namespace {

using engine::GameObject;
using menu_test::GameTest;

bool loading_screen_wired(const game::LoadingHandeler_WJ& l) {
    return l.slider && l.sliderText && l.loadingGameObject && l.TapToContinueGameObject &&
           l.game_object().component<engine::Button>();
}

struct MenuScene {
    const char* id;
    const char* name;
    // Objects the scripts look up by name or that the routes press (shown or hidden).
    std::vector<const char*> named;
    // Every reference the scene's controllers need is set.
    std::function<bool(const engine::World&)> wired;
};

const std::vector<MenuScene> kScenes = {
    {"Splash",
     "0_Splash_Scene",
     {"Pink-Arrow", "Blue-Arrow", "Pink-Angular-Line", "Blue-Angular-Line", "Pink-Straight-Line", "Blue-Straight-Line",
      "Open-Eye", "Vuzi", "vexor", "NameParent", "FacialParent", "SoundManager_Own_KX"},
     [](const engine::World& w) {
         auto logo = w.find_component<game::SplashAnimation>();
         auto loader = w.find_component<game::Loading_scene_script>();
         return logo && logo->FacialParent && loader && loader->filbar;
     }},
    {"MainMenu",
     "0_0_Main_Scene",
     {"Play_Btn", "Sound_on", "Sound_off", "Menu_Btn", "Other_Btn", "Rate_Us_Btn", "More_Btn", "Privacy_Btn",
      "Accept_Btn", "Privacy_Panel", "Exit_Panel_Pop_Up", "Exit_Panel_Yes_Btn", "Exit_Panel_No_Btn", "Loading_Panel",
      "Tap_To_Continue", "No_Internet_Pop_Up", "Retry_Btn", "SoundManager_Own_KX"},
     [](const engine::World& w) {
         auto m = w.find_component<game::Main>();
         auto p = w.find_component<game::PrivacyPanel_Ownn>();
         auto e = w.find_component<game::Exit_Panel>();
         auto n = w.find_component<game::NoInternetPopup>();
         return m && m->Plate_Anim && m->Pasta_Shape && m->Salt_Main && m->Salt_Anim && m->Spoon_Main_Item &&
                m->Spoon_Anim_Item && m->Pasta_Shape_Anim && m->Tittle && m->Sound_on && m->Sound_off && m->Other_Btn &&
                m->Loading_Panel && m->Loading_Panel->component<game::LoadingHandeler_WJ>() &&
                loading_screen_wired(*m->Loading_Panel->component<game::LoadingHandeler_WJ>()) &&
                m->Loading_Panel->component<game::LoadingHandeler_WJ>()->sceneName == "0_Mode_Selection_Scene" &&
                m->Salt_Anim->component<engine::Animator>() && m->Spoon_Anim_Item->component<engine::Animator>() && p &&
                p->All_Btn && p->Exit_Panel && p->Rate_Us_Panel && e && e->Exit_Panel_Pop_Up && e->All_Btn &&
                e->All_Panel && e->Other_Panel && n && n->Popup;
     }},
    {"ModeSelection",
     "0_Mode_Selection_Scene",
     {"Free_Mode", "Order_Mode", "Book_Mode", "Book_Mode_Lock", "Book_Unlock_Panel", "Book_Unlock_Coin_Btn",
      "Free_Mode_Text", "Order_Mode_Text", "Loading_Panel", "Home_Btn", "SoundManager_Own_KX"},
     [](const engine::World& w) {
         auto m = w.find_component<game::Order_Mode_Simple_Mode>();
         return m && m->Free_Mode && m->Order_Mode && m->Book_Mode && m->Book_Mode_Lock && m->Free_Mode_Text &&
                m->Order_Mode_Text && m->Book_Unlock_Panel && m->loading_handler &&
                loading_screen_wired(*m->loading_handler) &&
                m->loading_handler->sceneUnloking == game::SceneUnlocking::FromSceneString;
     }},
    {"RecipeBook",
     "Book_Selection_Donut",
     {"Order_Book", "Filling_Bar_Book", "front_Loading_bar", "hint_Btn", "Demo_Sprite", "Recipe_Btn_1", "Recipe_Btn_6",
      "Page_Corner_Next", "Page_Edge_Previous", "Home_Btn", "SoundManager_Own_KX"},
     [](const engine::World& w) {
         auto s = w.find_component<game::Book_Selection_Scene>();
         auto b = w.find_component<game::Book_Checking_Controller>();
         auto book = w.find_component<game::PageCurlBook>();
         bool pages = s && s->Change_Sprite.size() == 6;
         for (int i = 0; pages && i < 6; ++i) pages = static_cast<bool>(s->Change_Sprite[i]);
         return pages && s->Demo_Sprite && b && b->Front_Bar &&
                b->Front_Bar->game_object().name == "front_Loading_bar" && b->Front_Bar_Star &&
                b->Level_Failed_Pop_Up && b->Hint_Hand_Item && b->Excellent && b->Good && b->Fair && b->Black_Bg &&
                b->Hint_Panel_Menu && b->Filling_Bar_Canvas && b->Hint_Btn &&
                b->_inst_order_select.order_make.size() == 6 && book && book->pages.size() == 6 && book->right_leaf &&
                book->left_leaf && book->next_corner && book->previous_corner && book->page_area;
     }},
    {"DishSelection",
     "1_Pasta_Selection",
     {"Grid_Simple", "Grid_Mode", "Shape_Btn_1", "Shape_Btn_6", "Mode_Shape_Btn_1", "Mode_Shape_Btn_6", "Home_Btn",
      "SoundManager_Own_KX"},
     [](const engine::World& w) {
         auto p = w.find_component<game::Pasta_Selection_Main>();
         bool shapes = p && p->Pasta_Shape_Array.size() == 6;
         for (int i = 0; shapes && i < 6; ++i)
             shapes = p->Pasta_Shape_Array[i] && p->Pasta_Shape_Array[i]->component<engine::Image>()->sprite ==
                                                     "pasta_shape_" + std::to_string(i + 1);
         return shapes && p->Grid_Simple && p->Grid_Mode;
     }},
};

void PrintTo(const MenuScene& scene, std::ostream* os) { *os << scene.name; }

class MenuScenes : public GameTest, public testing::WithParamInterface<MenuScene> {};

TEST_P(MenuScenes, BuildsWiredAndRunsWithoutAFault) {
    const MenuScene& scene = GetParam();
    load(scene.name);
    EXPECT_EQ(world.scenes().active_name(), scene.name);
    for (const char* name : scene.named) EXPECT_NE(any_named(name), nullptr) << name;
    EXPECT_TRUE(scene.wired(world));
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
    load("3_Pasta_Dough_Rolling");
    EXPECT_NE(std::find(log.begin(), log.end(), "scene 3_Pasta_Dough_Rolling is not built yet"), log.end());
    auto home = find("Home_Btn");
    ASSERT_TRUE(home);
    auto button = home->component<engine::Button>();
    ASSERT_TRUE(button);
    button->click();
    advance(1);
    EXPECT_TRUE(traced("load 0_0_Main_Scene"));
}
