/*
 * Builds the common surroundings of a mini-game scene and its end pop-ups, and runs two small
 * components that live in them. A scene calls room() for the canvas and wallet, end_popup() for an
 * ending, and then wire_wallet() to join the winning pop-up to the wallet, which needs both to
 * exist. The round's coins travel as a function, not a number: the pop-up is built before the
 * round is played, and Round_Coins_Count_Up calls the function when the pop-up is shown.
 * Minigame_No_Banner works apart from this, from its start until it is destroyed.
 */
#include "game/minigames/minigame_parts.h"

#include "engine/audio.h"
#include "engine/prefs.h"
#include "game/core/game_manager.h"
#include "game/core/ad_calls.h"
#include "game/core/pref_keys.h"
#include "game/core/coin_handler.h"
#include "game/core/home_btn.h"
#include "game/core/next_btn_mini_game.h"
#include "game/core/scene_names.h"
#include "game/core/scene_parts.h"
#include "game/core/motion_effects.h"
#include "game/core/ui_burst.h"
#include "game/interaction/kitchen_kit.h"
#include "game/core/menu_parts.h"
#include "game/minigames/shelf/controller.h"

namespace game {

namespace {
// The number starts on the round's whole pay, so the pop-up never says less than the counter
// gained; it rests there a moment (too short to run on past it), blinks and comes back.
constexpr float kSettle = 0.15f;
}  // namespace

// Asks for the count at the moment of showing, so it sees the finished round. An unset Coins
// counts as 0, but Counter has no such fallback and must be set before the first show. A round of
// 7 coins gives 7 as both start and end.
void Round_Coins_Count_Up::on_enable() {
    int coins = Coins ? Coins() : 0;
    TextEnable& counter = Counter.get();
    counter.startVal = coins;
    counter.endVal = coins;
    counter.i_wait = kSettle;
}

void Minigame_No_Banner::start() {
    // Read before the request below, so hid_ records whether a banner was up on arrival. The
    // request itself goes out whatever the status.
    hid_ = world().prefs().get_int(pref::BannerStatus) == 1;
    request_hide_banner();
}

void Minigame_No_Banner::update() {
    // Whatever brought the banner back while the game runs, it goes again at once.
    if (world().prefs().get_int(pref::BannerStatus) != 1) return;
    hid_ = true;
    request_hide_banner();
}

void Minigame_No_Banner::on_destroy() {
    // A banner is asked for only if one was seen up at some point in the game and banners are
    // still enabled; a player who never had one leaves without one.
    if (hid_ && banners_enabled()) request_show_banner();
}

}  // namespace game

namespace game::scenes::minigame {

using namespace common;

namespace {

// Screen layout, canvas units.
constexpr engine::Vec2 kCard{720, 540};
// The wallet sits in the top right: the home button and "say it again" have the top left, and
// the round's count the top middle.
constexpr level_complete::WalletPlaces kWallet{.coins = {{-430, -62}, {220, 100}, {1, 1}},
                                               .skill_bar = {{-175, -62}, {280, 100}, {1, 1}}};
constexpr Place kTitle{{0, 120}, {660, 90}};
constexpr float kStarY = 215;
constexpr float kStarX[] = {-130, 0, 130};
// Paired with kStarX by index, so both arrays need the same length. The middle star stands at 215
// + 25 = 240 and the outer two at 215, which makes a shallow arch.
constexpr float kStarLift[] = {0, 25, 0};
constexpr engine::Vec2 kStar{120, 120};
constexpr Place kCoinIcon{{-70, 10}, {110, 110}};
constexpr Place kCoinText{{60, 10}, {180, 110}};
constexpr Place kHome{{-140, -180}, {150, 150}};
constexpr Place kAgain{{140, -180}, {150, 150}};

}  // namespace

Room room(World& world, RoomDef def) {
    kit::Kitchen kitchen = kit::kitchen(world, {.background = std::move(def.background),
                                               .background_name = std::move(def.background_name),
                                               .table_sprite = "",
                                               .way_home = {.leave_to = scene::Main_Menu,
                                                            .question = "Leave the game?",
                                                            .hint = "Your coins are kept."}});
    world.create("Minigame_No_Banner")->add_component<Minigame_No_Banner>();
    Room made;
    made.canvas = kitchen.canvas;
    made.coins = level_complete::add_coin_wallet(world, kWallet);
    return made;
}

EndButtons end_buttons(World& world, const std::string& name, Ref<GameObject> card, std::string again_scene) {
    EndButtons made;
    auto home_btn = card->add_component<Home_Btn>();
    made.home = ui_button(world, name + "_Home_Btn", card, "btn_home", kHome,
                          menu::click_then(call(home_btn, &Home_Btn::Home_Btn_Main)))
                    ->game_object()
                    .ref();
    // Made without a click action at first: the action calls the loader, which sits on this very
    // button, so the button has to exist before it can be wired.
    made.again = ui_button(world, name + "_Again_Btn", card, "btn_retry", kAgain)->game_object().ref();
    auto loader = made.again->add_component<Next_Btn_Mini_Game>();
    loader->Scene_Name = std::move(again_scene);
    on_click(made.again, menu::click_then(call(loader, &Next_Btn_Mini_Game::Next_Mini_game)));
    // Playing again is what most children want: that button breathes.
    made.again->add_component<ScaleBtnEffect>();
    return made;
}

void wire_wallet(const Room& room, const EndPopup& won) {
    CoinHandler& wallet = room.coins.wallet.get();
    wallet.EarnCoinText = won.coins;
    wallet.LevelCompleteCoinPos = won.stars;
    // Adds one index per star: 0, 1, 2 for three stars, nothing for a pop-up without them. The
    // indices are appended, so wiring the same wallet twice would list them twice.
    for (int i = 0; i < static_cast<int>(won.stars.size()); ++i) wallet.PositionIndexHolder.push_back(i);
}

EndPopup end_popup(World& world, EndPopupDef def) {
    Popup popup = ui_popup(world, def.name, def.parent, "panel_bg", kCard);
    EndPopup made{.root = popup.root, .card = popup.card, .home = {}, .again = {}, .coins = {}, .stars = {}};
    ui_text(world, {.name = def.name + "_Title",
                    .parent = popup.card,
                    .text = def.title,
                    .place = kTitle,
                    .size = 52,
                    .color = color::tomato});
    if (def.stars) {
        for (std::size_t i = 0; i < std::size(kStarX); ++i) {
            Place at{{kStarX[i], kStarY + kStarLift[i]}, kStar};
            auto star = ui_image(world, def.name + "_Star_" + std::to_string(i + 1), popup.card, "star_gold", at);
            star->game_object().add_component<hearteffect>();
            made.stars.push_back(star->game_object().ref());
        }
        Ref<GameObject> sparkle = ui_group(world, def.name + "_Sparkle", popup.card, {{0, kStarY}, {10, 10}});
        auto burst = sparkle->add_component<UiBurst>();
        burst->play_on_enable = true;
        burst->count = 16;
    }
    if (def.coins) {
        ui_image(world, def.name + "_Coin", popup.card, "coin_big", kCoinIcon);
        auto text = ui_text(world, {.name = def.name + "_Coins",
                                    .parent = popup.card,
                                    .text = "0",
                                    .place = kCoinText,
                                    .size = 84,
                                    .color = color::pasta,
                                    .outline = true});
        made.coins = text;
        auto counter = text->game_object().add_component<TextEnable>();
        // Sits on the root, the object that gets shown, so that showing the pop-up refreshes the
        // number.
        auto count_up = popup.root->add_component<Round_Coins_Count_Up>();
        count_up->Coins = def.coins;
        count_up->Counter = counter;
    }
    if (!def.voice.empty())
        sound(world, {.name = def.name + "_Voice", .clip = def.voice, .parent = popup.root, .on_show = true});
    if (!def.cheer.empty())
        sound(world, {.name = def.name + "_Cheer", .clip = def.cheer, .parent = popup.root, .on_show = true});

    EndButtons buttons = end_buttons(world, def.name, popup.card, def.again_scene);
    made.home = buttons.home;
    made.again = buttons.again;
    return made;
}

}  // namespace game::scenes::minigame
