/*
 * Builds three pop-ups from scene parts: the "+20" video pop-up, the coin shop and the unlock
 * pop-up for level and page locks. The first two are handed to PopUpHandler, which then opens and
 * closes them. The unlock pop-up is run by an UnlockLevelWithCoin component, whose PopUp, CoinText
 * and OkBtn are filled in here for the level locks to pick up. The buttons only forward taps;
 * balances and lock state are changed elsewhere.
 */
#include "game/economy/lock_popups.h"

#include "engine/render.h"
#include "game/core/rewarded.h"
#include "game/core/layers.h"
#include "game/core/pop_up_handler.h"
#include "game/core/scene_parts.h"
#include "game/core/sound_halper.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/economy/locks.h"
#include "game/core/motion_effects.h"
#include "game/core/title_bounce.h"
#include "game/core/menu_parts.h"
#include "game/core/parent_settings.h"

namespace game::scenes::economy {

namespace {

using namespace common;

// Shared by all three pop-ups, so their cards match and one close position fits each of them.
constexpr engine::Vec2 kCard{760, 480};
constexpr Place kClose{{340, 200}, {100, 100}};

}  // namespace

// The ad caller sits on the button's own object, so whoever gets the button back can reach it with
// component<RewardVideoAdCaller_WJ>() and add success actions. add_watch_video_popup does this for
// its 20 coins.
Ref<engine::Button> video_button(World& world, const std::string& name, Ref<GameObject> parent, Place place,
                                 int reward) {
    auto button = ui_button(world, name, parent, "btn_watch_video", place);
    auto caller = button->game_object().add_component<RewardVideoAdCaller_WJ>();
    caller->RewardInteger = reward;
    button->add_listener([caller] {
        cue().Click_s();
        caller->CallRewardedVideo();
    });
    return button;
}

// The handler must exist already, since the finished pop-up is stored on it at the end.
Ref<GameObject> add_watch_video_popup(World& world, Ref<PopUpHandler> popups) {
    // Two steps above the coin shop's canvas, which uses Canvas_Popups + 1.
    Ref<GameObject> layer = canvas(world, "Watch_Video_Canvas", layers::Canvas_Popups + 3);
    Popup watch = ui_popup(world, "Watch_Video_Pop_Up", layer, "panel_bg", kCard);
    // The card springs up from a little smaller each time it opens.
    auto spring = watch.card->add_component<ScaleHelper>();
    spring->toTransform = ScaleHelper::Direction::ScaleFrom;
    spring->EaseType = engine::Ease::OutBack;
    spring->time = 0.3f;
    // Kept on the pop-up's root so that both the paid video and the close button act through this
    // one component.
    auto watch_buttons = watch.root->add_component<WatchVideoBtn>();
    ui_text(world, {.name = "Watch_Video_Title",
                    .parent = watch.card,
                    .text = "More coins!",
                    .place = {{0, 170}, {600, 90}},
                    .size = 60,
                    .color = color::tomato,
                    .outline = true});
    // The coin bubbles up to its size the first time the pop-up opens.
    auto coin = ui_image(world, "Watch_Video_Coin", watch.card, "coin_big", {{-140, 10}, {150, 150}});
    coin->game_object().transform().set_local_scale({0.4f, 0.4f, 1});
    coin->game_object().add_component<SoapBubbleEffect>();
    ui_text(world, {.name = "Watch_Video_Amount",
                    .parent = watch.card,
                    .text = "+20",
                    .place = {{-140, -130}, {200, 90}},
                    .size = 70,
                    .color = color::pasta,
                    .outline = true});
    // This reward kind goes with the success action added below, which is what pays the 20 coins.
    // The amount on the card is plain text, so a change to one needs the same change to the other.
    auto watch_video = video_button(world, "Watch_Video_20_Btn", watch.card, {{150, -30}, {200, 200}},
                                    RewardVideoAdCaller_WJ::kListedOnly);
    watch_video->game_object().add_component<ScaleBtnEffect_New>()->Scale_X = 1.08f;
    // Paid, the pop-up closes on the item the coins were for.
    watch_video->game_object().component<RewardVideoAdCaller_WJ>()->OnWatchVideoSuccess.push_back([watch_buttons] {
        // The coins are added first, then the pop-up closes, so the balance is already up when the
        // child is back at the item.
        watch_buttons->OnClickWatchVideoFor20Coin();
        watch_buttons->CloseWatchVideoPopUp();
    });
    back_key_presses(watch, ui_button(world, "Watch_Video_Close_Btn", watch.card, "btn_close", kClose,
                                      menu::click_then([watch_buttons] { watch_buttons->CloseWatchVideoPopUp(); })));
    // Without this the handler would have no "+20" pop-up to show when open_watch_video_popup asks
    // for it.
    popups->WatchVideoPopUp = watch.root;
    return watch.root;
}

void open_watch_video_popup() {
    // With the offers off the call ends silently, so a caller gets no sign that nothing opened. A
    // scene without a pop-up handler ends the same way.
    if (!rewarded_offers_on()) return;
    if (auto* popups = PopUpHandler::Instance.try_get()) popups->OpenWatchVideoPopUP();
}

// The coin shop gets a canvas of its own, while the unlock pop-up goes under def.layer. Both
// def.popups and def.layer have to be set: the first is written to directly, the second becomes
// the parent of the "Lock_Popups" group.
LockPopups add_lock_popups(World& world, LockPopupsDef def) {
    LockPopups out;
    out.popups = def.popups;
    bool play_once_video = def.play_once_video;
    Ref<GameObject> handler = ui_group(world, "Lock_Popups", def.layer, {{0, 0}, {1280, 720}});

    // The coin shop: short of coins, a video brings 50.
    Ref<GameObject> shop_canvas = canvas(world, "Coin_Shop_Canvas", layers::Canvas_Popups + 1);
    Popup shop = ui_popup(world, "Coin_Shop_Pop_Up", shop_canvas, "panel_bg", kCard);
    auto shop_title = ui_text(world, {.name = "Coin_Shop_Title",
                                      .parent = shop.card,
                                      .text = "More coins!",
                                      .place = {{0, 170}, {600, 90}},
                                      .size = 60,
                                      .color = color::tomato,
                                      .outline = true});
    props::bounce_on_open(shop.root, shop_title->game_object().ref());
    // A shine turns slowly behind the coins.
    ui_image(world, "Coin_Shop_Shine", shop.card, "particle_shine", {{-140, -20}, {300, 300}})
        ->game_object()
        .add_component<LoopRotate>();
    ui_image(world, "Coin_Shop_Coins", shop.card, "coin_big", {{-140, -20}, {180, 180}})
        ->game_object()
        .add_component<ShopItemEffect>();
    ui_text(world, {.name = "Coin_Shop_Amount",
                    .parent = shop.card,
                    .text = "+50",
                    .place = {{-140, -150}, {200, 70}},
                    .size = 50,
                    .color = color::pasta,
                    .outline = true});
    // No success action is added here, unlike on the "+20" button; the reward kind alone tells the
    // caller what the video is worth.
    video_button(world, "Coin_Shop_Watch_Video_Btn", shop.card, {{150, -30}, {200, 200}},
                 RewardVideoAdCaller_WJ::kCoins);
    // The handler's reference is copied into the action, because `out` is a local that is gone by
    // the time the button is tapped.
    back_key_presses(shop, ui_button(world, "Coin_Shop_Close_Btn", shop.card, "btn_close", kClose,
                                     menu::click_then([popups = out.popups] { popups->CloseCoinShopPopUp(); })));
    out.popups->CoinShopPopUp = shop.root;

    // The unlock pop-up of level and page locks.
    Popup unlock = ui_popup(world, "Unlock_Pop_Up", handler, "panel_bg", kCard);
    // On the handler, which is shown, so the locks find it when they start.
    out.unlock = handler->add_component<UnlockLevelWithCoin>();
    // LevelLock::start copies PopUp and CoinText from this component, so both must be filled in
    // before any lock starts.
    out.unlock->PopUp = unlock.root;
    ui_image(world, "Unlock_Padlock", unlock.card, "lock_overlay", {{-220, 60}, {180, 180}});
    // The words here are only a first filling. LevelLock::SetLock rewrites them with the lock's
    // own price, both when a lock starts and when it opens the pop-up.
    out.unlock->CoinText = ui_text(world, {.name = "Unlock_Price_Text",
                                           .parent = unlock.card,
                                           .text = "Unlock Item With 100",
                                           .place = {{110, 80}, {420, 120}},
                                           .size = 40});
    // With the video button beside it the buy button moves left: centred at -120 and 300 wide it
    // ends at 30, and the video button, centred at 200 and 150 wide, starts at 125. Alone, it sits
    // in the middle.
    auto buy = ui_button(world, "Unlock_Buy_Btn", unlock.card, "btn_coin_unlock",
                         {{play_once_video ? -120.0f : 0.0f, -140}, {300, 100}});
    ui_text(world, {.name = "Unlock_Buy_Label",
                    .parent = buy->game_object().ref(),
                    .text = "Unlock",
                    .place = {{30, 4}, {200, 70}},
                    .size = 40,
                    .color = color::white,
                    .outline = true});
    // UnlockLevelWithCoin::Bind_Buy_Button takes the Button component from this object each time a
    // lock opens the pop-up.
    out.unlock->OkBtn = buy->game_object().ref();
    // Until a lock opens the pop-up, the button only clicks.
    buy->add_listener([] { cue().Click_s(); });
    if (play_once_video) video_button(world, "Unlock_Play_Once_Btn", unlock.card, {{200, -140}, {150, 150}},
                     RewardVideoAdCaller_WJ::kRecipeOnce);
    back_key_presses(unlock, ui_button(world, "Unlock_Close_Btn", unlock.card, "btn_close", kClose,
                                       menu::click_then([popup = out.unlock] { popup->ClosePopUp(); })));
    return out;
}

}  // namespace game::scenes::economy
