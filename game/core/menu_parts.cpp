/*
 * Builds the menus' shared pieces: the loading screen, the privacy, exit and no-internet pop-ups,
 * and the buttons that open mini-games. Each builder lays out its pictures and words, then hands
 * back a handle or a small struct of handles. The loading screen, the retry button and the game
 * buttons are wired here, while the answer buttons of the privacy and exit pop-ups come back
 * unwired for the caller to bind. Showing the loading screen's root is what starts its load, so
 * the handler's target scene must be set before that.
 */
#include "game/core/menu_parts.h"

#include "engine/render.h"
#include "game/core/game_manager.h"
#include "game/core/loading_handeler_wj.h"
#include "game/core/motion_effects.h"
#include "game/core/next_btn_mini_game.h"
#include "game/core/no_internet_popup.h"
#include "game/core/scene_names.h"
#include "game/core/sound_manager_own_kx.h"

namespace game::scenes::menu {

namespace {

using namespace common;

// Loading screen layout, canvas units.
// The picture's own red edge strips stay beyond the screen's edges at every shape, as they do
// at 16:9: a 4:3 tablet's canvas is 960 tall, and the strips take 27 of the picture's 720.
constexpr Vec2 kCover{1878, 1056};
// The two words share y -105 because the tap group replaces the loading group; the track and
// percent sit on the root, outside both groups.
constexpr Place kPot{{0, 60}, {280, 260}};
constexpr Place kLoadingWord{{0, -105}, {600, 60}};
constexpr Place kTrack{{0, -175}, {600, 50}};
constexpr Place kPercent{{0, -235}, {200, 50}};
constexpr Place kTapHand{{0, 40}, {200, 220}};
constexpr Place kTapWord{{0, -105}, {700, 70}};

// Pop-up cards.
constexpr Vec2 kPrivacyCard{900, 560};
constexpr Vec2 kCard{800, 500};

}  // namespace

// Wraps a press handler so the click sound comes first. An empty fn is allowed and leaves just the
// click; cue() is looked up at each press, not when the button is built.
std::function<void()> click_then(std::function<void()> fn) {
    return [fn = std::move(fn)] {
        cue().Click_s();
        if (fn) fn();
    };
}

// Returns the screen hidden. The caller still has to choose the target on made.handler (scene
// index or name), because the handler reads it in on_enable, as soon as the root is shown; left
// alone, it loads index 0.
LoadingScreen loading_screen(World& world, Ref<GameObject> canvas_object, std::string name) {
    LoadingScreen made;
    // Big enough for every screen shape the canvas takes (a 4:3 tablet's 1280 x 960, a long
    // phone's 1558 x 720), so nothing of the scene and none of the picture's edge shows.
    auto bg = ui_image(world, std::move(name), canvas_object, "loading_screen_bg", {{0, 0}, kCover}, Presses::Caught);
    bg->preserve_aspect = false;
    made.root = bg->game_object().ref();
    // The handler finds its Button on its own object and keeps it uninteractable until the load
    // bar has filled, so button and handler must share the root.
    auto button = made.root->add_component<engine::Button>();
    button->pressed_scale = 1;
    made.handler = made.root->add_component<LoadingHandeler_WJ>();
    button->add_listener(common::call(made.handler, &LoadingHandeler_WJ::LoadNextScene));

    Ref<GameObject> loading = ui_group(world, "Loading_Pot", made.root, {{0, 0}, {1280, 720}});
    auto pot = ui_image(world, "Loading_Pot_Picture", loading, "loading_pot", kPot);
    // First and last keys are both -4, so the loop has no jump.
    animator(
        pot->game_object().ref(),
        looping_clip("Pot_Bob", 1.0f, {track(engine::AnimProperty::LocalEulerZ, {{0, -4}, {0.5f, 4}, {1.0f, -4}})}));
    ui_text(world, {.name = "Loading_Word",
                    .parent = loading,
                    .text = "Cooking up...",
                    .place = kLoadingWord,
                    .size = 48,
                    .color = color::cream,
                    .outline = true});

    auto track_bg = ui_image(world, "Loading_Track", made.root, "loading_bar_bg", kTrack);
    track_bg->preserve_aspect = false;
    auto fill =
        ui_image(world, "Loading_Fill", track_bg->game_object().ref(), "loading_bar_fill", {{0, 0}, kTrack.size});
    fill->preserve_aspect = false;
    fill->fill_method = engine::FillMethod::Horizontal;
    // The handler adds progress() / 90 every 0.022 s: a load held at 0.9 gives 0.01 a step, so the
    // bar needs about 100 steps, or 2.2 s, even when the scene is ready at once.
    fill->fill_amount = 0;
    auto percent = ui_text(world, {.name = "Loading_Percent",
                                   .parent = made.root,
                                   .text = "0%",
                                   .place = kPercent,
                                   .size = 40,
                                   .color = color::cream,
                                   .outline = true});

    Ref<GameObject> tap = ui_group(world, "Tap_To_Continue", made.root, {{0, 0}, {1280, 720}});
    auto hand = ui_image(world, "Tap_Hand", tap, "tap_to_continue_hand", kTapHand);
    animator(hand->game_object().ref(),
             looping_clip("Tap_Bounce", 0.8f,
                          {track(engine::AnimProperty::LocalScaleX, {{0, 1}, {0.4f, 0.9f}, {0.8f, 1}}),
                           track(engine::AnimProperty::LocalScaleY, {{0, 1}, {0.4f, 0.9f}, {0.8f, 1}})}));
    ui_text(world, {.name = "Tap_Word",
                    .parent = tap,
                    .text = "Tap to continue!",
                    .place = kTapWord,
                    .size = 56,
                    .color = color::cream,
                    .outline = true});
    // Belongs to the tap group, so the voice waits until the handler shows that group.
    sound(world, {.name = "Voice_Tap_To_Continue", .clip = "vo_tap_to_continue", .parent = tap, .on_show = true});
    tap->set_active(false);

    // on_enable writes to the slider at once, and Preload to the text, so these handles must be
    // set before the root is first shown.
    made.handler->slider = fill;
    made.handler->sliderText = percent;
    made.handler->loadingGameObject = loading;
    made.handler->TapToContinueGameObject = tap;
    // Nothing under the loading screen can be pressed, and the back key waits for it.
    made.root->add_component<engine::Modal>();
    made.root->set_active(false);
    return made;
}

// The policy button exists just when policy_link is true; otherwise read_policy is dropped unused.
// Accept, decline and close get no listener here, and the pop-up's own handles come back with
// them.
PrivacyPopup privacy_popup(World& world, Ref<GameObject> canvas_object, std::function<void()> read_policy,
                           bool policy_link) {
    PrivacyPopup made;
    made.popup = ui_popup(world, "Privacy_Panel", canvas_object, "privacy_panel_bg", kPrivacyCard);
    Ref<GameObject> card = made.popup.card;
    ui_text(world, {.name = "Privacy_Title",
                    .parent = card,
                    .text = "Hello, grown-ups!",
                    .place = {{0, 175}, {760, 70}},
                    .size = 52,
                    .color = color::tomato});
    ui_text(world,
            {.name = "Privacy_Text",
             .parent = card,
             .text = "Pasta Kitchen keeps your child's progress on this device. Accept lets it show tips for its "
                     "own games now and then; No, thanks keeps them off.",
             .place = {{0, 70}, {740, 150}},
             .size = 30});
    // The shield and the words are one button: a tap on either opens the policy. With no policy
    // address set there is nothing to open, and no button.
    if (policy_link) {
        auto link = ui_button(world, "Privacy_Policy_Btn", card, "btn_privacy_pill", {{0, -45}, {420, 100}},
                              click_then(std::move(read_policy)));
        Ref<GameObject> pill = link->game_object().ref();
        // The icon spans x -195 to -105 and the label -105 to 195, so they meet without
        // overlapping and leave 15 units at each end of the 420-wide pill.
        ui_image(world, "Privacy_Policy_Icon", pill, "btn_privacy", {{-150, 0}, {90, 90}});
        ui_text(world, {.name = "Privacy_Policy_Label",
                        .parent = pill,
                        .text = "Privacy policy",
                        .place = {{45, 0}, {300, 60}},
                        .size = 34});
    }
    auto accept = ui_button(world, "Accept_Btn", card, "btn_accept", {{170, -170}, {330, 110}});
    ui_text(world, {.name = "Accept_Label",
                    .parent = accept->game_object().ref(),
                    .text = "Accept",
                    .place = {{0, 4}, {300, 80}},
                    .size = 46,
                    .color = color::white,
                    .outline = true});
    made.accept = accept->game_object().ref();
    // Accept covers x 5 to 335 and this one -355 to -25, which leaves 30 units between the two
    // choices.
    auto decline = ui_button(world, "No_Thanks_Btn", card, "btn_privacy_pill", {{-190, -170}, {330, 110}});
    ui_text(world, {.name = "No_Thanks_Label",
                    .parent = decline->game_object().ref(),
                    .text = "No, thanks",
                    .place = {{0, 2}, {300, 70}},
                    .size = 38});
    made.decline = decline->game_object().ref();
    // Half the card is 450 by 280, so a 100-unit button centred at (400, 230) fills its top right
    // corner exactly.
    made.close =
        ui_button(world, "Privacy_Close", card, "btn_close", {{400, 230}, {100, 100}})->game_object().ref();
    return made;
}

// Yes and no come back without listeners; binding them to quitting and staying is the caller's
// part.
ExitPopup exit_popup(World& world, Ref<GameObject> parent) {
    ExitPopup made;
    Popup popup = ui_popup(world, "Exit_Panel_Pop_Up", parent, "panel_bg", kCard);
    ui_text(world, {.name = "Exit_Question",
                    .parent = popup.card,
                    .text = "Leave the game?",
                    .place = {{0, 150}, {700, 80}},
                    .size = 54,
                    .color = color::tomato});
    ui_text(world, {.name = "Exit_Hint",
                    .parent = popup.card,
                    .text = "Come back and cook again soon!",
                    .place = {{0, 75}, {700, 60}},
                    .size = 32});
    // The door leaves the game; the pot stays and keeps cooking.
    made.yes = ui_button(world, "Exit_Panel_Yes_Btn", popup.card, "btn_leave_door", {{-150, -80}, {150, 150}})
                   ->game_object()
                   .ref();
    ui_text(world, {.name = "Exit_Yes_Label",
                    .parent = popup.card,
                    .text = "Leave",
                    .place = {{-150, -185}, {260, 60}},
                    .size = 38});
    made.no =
        ui_button(world, "Exit_Panel_No_Btn", popup.card, "btn_stay", {{150, -80}, {150, 150}})->game_object().ref();
    ui_text(
        world,
        {.name = "Exit_No_Label", .parent = popup.card, .text = "Stay", .place = {{150, -185}, {260, 60}}, .size = 38});
    // The back key then answers as the Stay button would, so a second back press closes the
    // question rather than the game.
    popup.modal->back_button = made.no;
    made.root = popup.root;
    return made;
}

// The script sits on the group around the pop-up and is given the pop-up's root, so it can show
// and hide the card without switching itself off. The returned handle is that outer group.
Ref<GameObject> no_internet_popup(World& world) {
    Ref<GameObject> top = canvas(world, "No_Internet_Canvas", layers::Canvas_Top);
    Ref<GameObject> checker = ui_group(world, "No_Internet", top, {{0, 0}, {1280, 720}});
    auto script = checker->add_component<NoInternetPopup>();
    Popup popup = ui_popup(world, "No_Internet_Pop_Up", checker, "panel_bg", kCard);
    ui_image(world, "No_Internet_Icon", popup.card, "no_internet_icon", {{0, 128}, {160, 144}});
    ui_text(world, {.name = "No_Internet_Text",
                    .parent = popup.card,
                    .text = "No internet! Please check the connection.",
                    .place = {{0, -12}, {700, 90}},
                    .size = 34});
    ui_button(world, "Retry_Btn", popup.card, "btn_retry", {{0, -130}, {130, 130}},
              click_then(common::call(script, &NoInternetPopup::Retry)));
    script->Popup = popup.root;
    return checker;
}

}  // namespace game::scenes::menu

namespace game::scenes::minigame {

using namespace common;
using engine::GameObject;
using engine::Ref;
using engine::World;

Ref<GameObject> game_button(World& world, std::string name, Ref<GameObject> parent, std::string sprite, Place place,
                            std::string_view scene_name) {
    Ref<GameObject> button = ui_button(world, std::move(name), parent, std::move(sprite), place)->game_object().ref();
    auto loader = button->add_component<Next_Btn_Mini_Game>();
    // Copies the name into the loader, so the view need not outlive this call.
    loader->Scene_Name = std::string(scene_name);
    on_click(button, menu::click_then(call(loader, &Next_Btn_Mini_Game::Next_Mini_game)));
    button->add_component<ButtonEffect>();
    return button;
}

// The flag is set by a second press listener beside the loading one that game_button attached. A
// plain game_button to the same scene does not touch it.
Ref<GameObject> shelf_game_button(World& world, std::string name, Ref<GameObject> parent, Place place) {
    Ref<GameObject> button = game_button(world, std::move(name), parent, "btn_game_shelf", place, scene::Mini_Game_Place_Items);
    on_click(button, [] { GameManager::Instance().Shelf_Played_Alone = true; });
    return button;
}

}  // namespace game::scenes::minigame
