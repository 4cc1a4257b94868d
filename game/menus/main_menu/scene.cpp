// "0_0_Main_Scene", the main menu: the title banner drops in over a sunny kitchen, a little
// cooking scene plays once on the counter (plate, pasta, salt, spoon, steam), and the Play
// button opens the loading screen to the mode selection. On a first start the privacy panel
// comes first; the device back key asks before leaving the game.
#include "game/core/motion_effects.h"
#include "game/menus/main_menu/controller.h"

#include "engine/animation.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/menus/room.h"
#include "game/core/cue_setup.h"
#include "game/core/exit_panel.h"
#include "game/core/loading_handeler_wj.h"
#include "game/effects/rotation_manager.h"
#include "game/core/no_internet_popup.h"
#include "game/menus/main_menu/privacy_panel_ownn.h"
#include "game/core/scene_names.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/core/scene_builders.h"
#include "game/core/scene_parts.h"
#include "game/core/settings.h"
#include "game/core/menu_parts.h"
#include "game/ads/consent.h"
#include "game/economy/achievements_scene.h"
#include "game/ads/cross_promo_scene.h"
#include "game/ads/test_panel.h"
#include "game/ads/reminders.h"
#include "game/core/parental_gate.h"
#include "game/parents/parents_screen.h"

namespace game::scenes {

namespace {

using namespace common;
using namespace menu;
using engine::AnimProperty;

// Layout of the title, in world units: the banner hangs from a holder and drops from above the
// screen to its place near the top.
constexpr Vec3 kTitleHolder{0.146f, 2.8f, 0};
constexpr Vec3 kTitleStart{-0.146f, 4.6f, 0};
constexpr Vec3 kTitleText{0, 0.1f, -0.1f};
constexpr float kTitleFont = 72;
// The cooking scene on the counter (its top is at y -1.1), to the right of the Play button.
constexpr Vec3 kIdleGroup{4.2f, 0, 0};
constexpr Vec3 kPlate{0, -1.3f, 0};
constexpr Vec3 kPastaBowl{0, -0.75f, 0};
constexpr Vec3 kSteam{0.05f, 1.05f, 0};
// The salt slides in from the right edge to local x -1.65; the spoon drops in from above.
constexpr Vec3 kSaltStart{4.5f, -0.42f, 0};
// The salt falls from the cap into the bowl while the shaker leans over it.
constexpr Vec3 kSprinkle{0.53f, 0.39f, 0};
constexpr float kShakeLean = -28;
constexpr Vec3 kSpoonStart{0.55f, 5.5f, 0};
constexpr Vec3 kSpoonTilt{0, 0, 200};
constexpr Vec3 kSpoonSize{0.75f, 0.75f, 1};
// On the left of the counter, a second plate waits for the child's dish.
constexpr Vec3 kEmptyPlate{-4.2f, -1.3f, 0};
// Sorting orders: the shaker behind the plate, the plate, the pasta on it, its steam, and the
// salt and spoon in front; the title over all of them.
constexpr int kShakerOrder = 4, kPlateOrder = 5, kPastaOrder = 6, kSteamOrder = 7, kFrontOrder = 8;
constexpr int kTitleOrder = 30;

// Screen layout, canvas units.
constexpr Place kPlay{{0, -20}, {250, 250}};
constexpr Place kSoundBtn{{-90, -85}, {130, 130}, {1, 1}};
constexpr Place kRateBtn{{-235, -85}, {130, 130}, {1, 1}};
constexpr Place kMenuBtn{{90, -85}, {130, 130}, {0, 1}};
constexpr float kFoldStep = 145;
// The row of mini-games, under the Play button and clear of the banner strip at the bottom.
constexpr Place kGamesRow{{0, -212}, {460, 130}};
constexpr Place kBalloonGame{{-150, 0}, {122, 122}};
constexpr Place kFruitGame{{0, 0}, {122, 122}};
constexpr Place kShelfGame{{150, 0}, {122, 122}};
// The spin wheel stands over the empty plate on the left of the counter.
constexpr Vec3 kWheel{-4.2f, 0.55f, 0};
constexpr Vec3 kWheelPointer{-4.2f, 1.72f, -0.1f};
constexpr int kWheelOrder = 9;

// The small grown-ups button, beside the menu button.
constexpr Vec2 kParentsBtn{215, -80};
constexpr Vec2 kParentsAnchor{0, 1};
constexpr Vec2 kRateCard{800, 480};

// The reminders of a child who has not been back for a while.
const std::vector<NotificationData> kReminders{
    {"Pasta time!", "Your kitchen misses you. Come and cook a new dish!", {.Days = 1}},
    {"New shapes to try", "Bows, shells and noodles are waiting in Pasta Kitchen.", {.Days = 3}},
};

// The keyframes of the little cooking scene and the Play button, in seconds and their units.
constexpr float kSteamSeconds = 2.4f;
constexpr float kSteamRise = 0.2f;
constexpr float kShakeSeconds = 0.8f;
constexpr float kStirSeconds = 1.4f;
// The spoon sways between these angles (degrees) and from side to side (world units).
constexpr float kStirFrom = 200, kStirTo = 165;
constexpr float kStirLeft = -0.15f, kStirRight = 0.2f;
constexpr float kPulseSeconds = 1.3f;
constexpr float kPulseScale = 1.07f;

// The rating prompt's buttons, on its card.
constexpr Place kRateQuestion{{0, 120}, {700, 90}};
constexpr Place kRateYes{{-120, -80}, {150, 150}};
constexpr Place kRateClose{{120, -80}, {130, 130}};
constexpr float kRateQuestionSize = 48;
// A panel over the whole canvas that only groups its buttons.
constexpr Place kWholeCanvas{{0, 0}, {1280, 720}};

// The banner "Tittle" with the game's name, hanging from its holder above the screen.
Ref<GameObject> title_banner(World& world) {
    Ref<GameObject> holder = group(world, "Tittle_Holder", kTitleHolder);
    Ref<GameObject> banner = sprite(world, "Tittle", "title_banner", kTitleStart, kTitleOrder, holder);
    world_text(world, "Tittle_Text", "Pasta Kitchen", kTitleText, kTitleFont, color::cream, banner);
    return banner;
}

// The plate with the steaming pasta bowl, hidden until the little scene serves it.
void steaming_pasta(World& world, Main& main, Ref<GameObject> idle) {
    main.Plate_Anim = sprite(world, "Plate_Anim", "plate", kPlate, kPlateOrder, idle);
    main.Pasta_Shape = sprite(world, "Pasta_Shape", "pasta_bowl_full", kPastaBowl, kPastaOrder, idle);
    Ref<GameObject> steam = sprite(world, "Pasta_Shape_Anim", "steam_puff", kSteam, kSteamOrder, idle);
    float half = kSteamSeconds / 2;
    animator(steam, looping_clip("Steam_Rise", kSteamSeconds,
                                 {track(AnimProperty::LocalScaleY, {{0, 0.85f}, {half, 1.12f}, {kSteamSeconds, 0.85f}}),
                                  track(AnimProperty::LocalPositionY,
                                        {{0, kSteam.y}, {half, kSteam.y + kSteamRise}, {kSteamSeconds, kSteam.y}}),
                                  track(AnimProperty::ColorA, {{0, 0.55f}, {half, 1}, {kSteamSeconds, 0.55f}})}));
    main.Pasta_Shape_Anim = steam;
}

// The salt shaker that slides in and shakes its salt over the bowl.
void salt_shaker(World& world, Main& main, Ref<GameObject> idle) {
    Ref<GameObject> salt = group(world, "Salt_Main", kSaltStart, idle);
    // The shaker stands behind the bowl; its salt falls in front.
    Ref<GameObject> shaker = sprite(world, "Salt_Anim", "salt_shaker", {}, kShakerOrder, salt);
    Ref<GameObject> sprinkle = sprite(world, "Salt_Sprinkle", "salt_sprinkle", kSprinkle, kFrontOrder, shaker);
    sprinkle->transform().set_local_euler({0, 0, -kShakeLean});
    sprinkle->set_active(false);
    float beat = kShakeSeconds / 4;
    animator(
        shaker,
        looping_clip(
            "Salt_Shake", kShakeSeconds,
            {track(
                 AnimProperty::LocalEulerZ,
                 {{0, 0}, {beat, kShakeLean}, {2 * beat, kShakeLean / 3}, {3 * beat, kShakeLean}, {kShakeSeconds, 0}}),
             track(AnimProperty::Active, {{0, 1}}, "Salt_Sprinkle")}),
        Clip::WaitsToBeStarted);
    main.Salt_Main = salt;
    main.Salt_Anim = shaker;
}

// The wooden spoon that drops in and stirs.
Ref<GameObject> stirring_spoon(World& world, Main& main, Ref<GameObject> idle) {
    Ref<GameObject> spoon = group(world, "Spoon_Main_Item", kSpoonStart, idle);
    Ref<GameObject> stirring = sprite(world, "Spoon_Anim_Item", "wooden_spoon", {}, kFrontOrder, spoon);
    stirring->transform().set_local_euler(kSpoonTilt);
    stirring->transform().set_local_scale(kSpoonSize);
    float half = kStirSeconds / 2;
    animator(
        stirring,
        looping_clip(
            "Spoon_Stir", kStirSeconds,
            {track(AnimProperty::LocalEulerZ, {{0, kStirFrom}, {half, kStirTo}, {kStirSeconds, kStirFrom}}),
             track(AnimProperty::LocalPositionX, {{0, kStirLeft}, {half, kStirRight}, {kStirSeconds, kStirLeft}})}),
        Clip::WaitsToBeStarted);
    main.Spoon_Main_Item = spoon;
    return stirring;
}

// A wheel the child can spin with a finger while the menu waits.
void spin_wheel(World& world) {
    Ref<GameObject> wheel = sprite(world, "Spin_Wheel", "spin_wheel", kWheel, kWheelOrder);
    // The wheel's pointer quivers a little, as if the wheel had just stopped.
    sprite(world, "Spin_Wheel_Pointer", "spin_wheel_pointer", kWheelPointer, kWheelOrder + 1)->add_component<niddleNew>();
    auto spinner = wheel->add_component<RotationManager>();
    spinner->object_to_be_rotated = wheel;
}

// The cooking scene on the counter, the empty plate beside it and the spin wheel.
void counter(World& world, Main& main) {
    sprite(world, "Empty_Plate", "plate", kEmptyPlate, kPlateOrder);
    Ref<GameObject> idle = group(world, "Idle_Anim", kIdleGroup);
    steaming_pasta(world, main, idle);
    salt_shaker(world, main, idle);
    Ref<GameObject> stirring = stirring_spoon(world, main, idle);
    spin_wheel(world);
    main.Spoon_Anim_Item = stirring;
    for (auto& piece : {main.Plate_Anim, main.Pasta_Shape, main.Pasta_Shape_Anim}) piece->set_active(false);
}

// The menu's buttons, hidden until the privacy panel is answered: Play, the sound switch, the
// rating star, the mini-games and the menu button that unfolds the outside links.
struct MenuButtons {
    Ref<GameObject> all;
    Ref<GameObject> rate_panel;
    Ref<GameObject> fold;
};
MenuButtons menu_buttons(World& world, Ref<GameObject> ui, Ref<Main> main) {
    MenuButtons out;
    Ref<GameObject> buttons = ui_group(world, "All_Btn", ui, kWholeCanvas);
    auto play = ui_button(world, "Play_Btn", buttons, "btn_play", kPlay, click_then(call(main, &Main::Play_Btn)));
    float half = kPulseSeconds / 2;
    animator(play->game_object().ref(),
             looping_clip("Play_Pulse", kPulseSeconds,
                          {track(AnimProperty::LocalScaleX, {{0, 1}, {half, kPulseScale}, {kPulseSeconds, 1}}),
                           track(AnimProperty::LocalScaleY, {{0, 1}, {half, kPulseScale}, {kPulseSeconds, 1}})}));

    main->Sound_on =
        ui_button(world, "Sound_on", buttons, "btn_sound_on", kSoundBtn, click_then(call(main, &Main::Sound_On_Btn)))
            ->game_object()
            .ref();
    main->Sound_off =
        ui_button(world, "Sound_off", buttons, "btn_sound_off", kSoundBtn, click_then(call(main, &Main::Sound_Off_Btn)))
            ->game_object()
            .ref();

    // A button whose outside link is not set leads nowhere, and is not there.
    Ref<GameObject> rate_panel = ui_group(world, "Rate_Us_Panel", buttons, kWholeCanvas);
    if (!rating_page(settings()).empty())
        ui_button(world, "Rate_Us_Btn", rate_panel, "btn_rate", kRateBtn, click_then(call(main, &Main::Rate_Us_Btn)));

    Ref<GameObject> games = ui_group(world, "Mini_Games_Row", buttons, kGamesRow);
    minigame::game_button(world, "Balloon_Game_Btn", games, "btn_game_balloon", kBalloonGame,
                          scene::Mini_Game_Balloon_Pop);
    minigame::game_button(world, "Fruit_Game_Btn", games, "btn_game_fruit", kFruitGame, scene::Mini_Game_Fruit_Catch);
    minigame::shelf_game_button(world, "Shelf_Game_Btn", games, kShelfGame);

    // The menu button unfolds the outside links; with none set it has nothing to show.
    if (!settings().moreGames.empty() || !settings().privacypolicy.empty())
        ui_button(world, "Menu_Btn", buttons, "btn_menu", kMenuBtn, click_then(call(main, &Main::Menu_Btn)));
    Ref<GameObject> fold = ui_group(world, "Other_Btn", buttons, kWholeCanvas);
    Place fold_place = kMenuBtn;
    if (!settings().moreGames.empty()) {
        fold_place.pos.y -= kFoldStep;
        ui_button(world, "More_Btn", fold, "btn_more", fold_place, click_then(call(main, &Main::More_Btn)));
    }
    if (!settings().privacypolicy.empty()) {
        fold_place.pos.y -= kFoldStep;
        ui_button(world, "Privacy_Btn", fold, "btn_privacy", fold_place, click_then(call(main, &Main::Privacy_Btn)));
    }
    fold->set_active(false);
    main->Other_Btn = fold;
    buttons->set_active(false);
    return {buttons, rate_panel, fold};
}

// The privacy panel of a first start, shown as the menu opens; answering it shows the buttons.
Ref<PrivacyPanel_Ownn> privacy_panel(World& world, Ref<GameObject> ui, Ref<Main> main, const MenuButtons& buttons) {
    PrivacyPopup privacy =
        privacy_popup(world, ui, call(main, &Main::Privacy_Btn), !settings().privacypolicy.empty());
    Popup privacy_panel = privacy.popup;
    auto privacy_script = privacy_panel.root->add_component<PrivacyPanel_Ownn>();
    privacy_script->All_Btn = buttons.all;
    privacy_script->Rate_Us_Panel = buttons.rate_panel;
    // Saying yes is a grown-up's answer: it waits for the gate. The panel closes itself once
    // answered, or when closed.
    on_click(privacy.accept, [script = privacy_script, panel = privacy_panel.root] {
        cue().Click_s();
        ask_parent("accepting our promotions", [script, panel] {
            if (!script || !panel) return;
            script->AcceptPrivacyPolicy();
            panel->set_active(false);
        });
    });
    for (auto [button, fn] : {std::pair{privacy.decline, &PrivacyPanel_Ownn::DeclinePrivacyPolicy},
                              std::pair{privacy.close, &PrivacyPanel_Ownn::ClosePrivacyPanel}})
        on_click(button, [script = privacy_script, panel = privacy_panel.root, fn = fn] {
            cue().Click_s();
            (script.get().*fn)();
            panel->set_active(false);
        });
    privacy_panel.root->set_active(true);
    // The ad layer's check of the same consent: app-open ads only on a start after it.
    world.create("Privacy_Check")->add_component<PrivacyPanel_WJ>()->PPPanel = privacy_panel.root;
    return privacy_script;
}

// The rating prompt of every third visit; its store page waits for a grown-up.
void rating_prompt(World& world, Ref<GameObject> ui) {
    Popup rate = ui_popup(world, "Rate_Us_PopUp", ui, "panel_bg", kRateCard);
    ui_text(world, {.name = "Rate_Us_Question",
                    .parent = rate.card,
                    .text = "Do you like Pasta Kitchen?",
                    .place = kRateQuestion,
                    .size = kRateQuestionSize});
    auto rating = rate.root->add_component<PopupHandler_WJ>();
    rating->rateUsPopUp = rate.root;
    ui_button(world, "Rate_Us_Yes", rate.card, "btn_rate", kRateYes,
              click_then(call(rating, &PopupHandler_WJ::RateUs)));
    back_key_presses(rate, ui_button(world, "Rate_Us_Close", rate.card, "btn_close", kRateClose,
                                     click_then(call(rating, &PopupHandler_WJ::Close))));
    // Its script starts with the scene, hidden or not.
    rate.root->set_active(true);
    rate.root->transform().set_local_scale({1, 1, 1});
}

// Leaving the game with the back key (before the privacy panel is accepted, too); its pop-up
// draws over every other panel.
void way_out(World& world, Ref<GameObject> ui, const MenuButtons& buttons, Ref<PrivacyPanel_Ownn> privacy) {
    Ref<GameObject> exit_controller = ui_group(world, "Exit_Panel", ui, kWholeCanvas);
    privacy->Exit_Panel = exit_controller;
    ExitPopup exit = exit_popup(world, exit_controller);
    auto exit_script = exit_controller->add_component<Exit_Panel>();
    exit_script->Exit_Panel_Pop_Up = exit.root;
    exit_script->All_Btn = buttons.all;
    exit_script->All_Panel = buttons.rate_panel;
    exit_script->Other_Panel = buttons.fold;
    on_click(exit.yes, click_then(call(exit_script, &Exit_Panel::Exit_Panel_Yes_Btn)));
    on_click(exit.no, click_then(call(exit_script, &Exit_Panel::Exit_Panel_No_Btn)));
}

}  // namespace

void build_main_menu(World& world) {
    Room screen = room(world, {.background = "main_bg",
                               .voice = "Voice_Lets_Cook",
                               .voice_clip = "vo_lets_cook_pasta",
                               .controller = "Main"});
    auto main = screen.controller->add_component<Main>();
    Ref<GameObject> ui = screen.ui;

    main->Tittle = title_banner(world);
    counter(world, main.get());
    MenuButtons buttons = menu_buttons(world, ui, main);
    Ref<PrivacyPanel_Ownn> privacy = privacy_panel(world, ui, main, buttons);
    rating_prompt(world, ui);

    // The achievements button, kept from here on, and its list.
    add_achievements_button(world);

    // The grown-ups' corner.
    add_parents_screen(world, buttons.all, kParentsBtn, kParentsAnchor, add_more_apps_page);
    world.create("Reminders")->add_component<SendNotificationScript>()->Data = kReminders;

    // The loading screen of the Play button.
    LoadingScreen loading = loading_screen(world, ui, "Loading_Panel");
    loading.handler->sceneUnloking = SceneUnlocking::FromSceneString;
    loading.handler->sceneName = std::string(scene::Mode_Selection);
    main->Loading_Panel = loading.root;
    add_native_promo(world, loading.root);

    way_out(world, ui, buttons, privacy);

    // Another game of ours, once a run, when a cached list has one.
    add_cross_promotion_panel(world, ui);

    // The no-internet check, over everything.
    no_internet_popup(world);

    // The developer's ad calls, with --ad-test-panel only.
    if (ad_test_panel_enabled()) add_ad_test_panel(world);

    // Every way out of the menu waits for a grown-up's answer.
    add_parental_gate(world);
}

}  // namespace game::scenes
