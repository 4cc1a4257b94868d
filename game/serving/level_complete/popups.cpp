/*
 * Builds the end-of-level sequence as one tree of UI objects and returns references to its main
 * parts. The stars card's Next button opens the coin shower through the PopUpHandler; the counter
 * then offers doubling, a rewarded video and two mini-games, and its own Next button hands over to
 * the coin wallet. The wallet is created first because its pop-up layer is the parent of the rest.
 * Wallet and handler get their references to the pieces at the end, once those exist.
 */
#include "game/serving/level_complete/popups.h"

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/render.h"
#include "game/core/rewarded.h"
#include "game/core/coin_handler.h"
#include "game/core/cue_setup.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/core/layers.h"
#include "game/core/pop_up_handler.h"
#include "game/core/scene_names.h"
#include "game/core/scene_parts.h"
#include "game/core/motion_effects.h"
#include "game/core/ui_burst.h"
#include "game/core/menu_parts.h"
#include "game/serving/level_complete/shower_hand.h"
#include "game/serving/level_complete/star_controller.h"

namespace game::scenes::level_complete {

namespace {

using namespace common;
using engine::Vec2;
using wallet::add_burst;
using wallet::add_sound;

// Screen layout, canvas units.
constexpr Vec2 kStarCard{760, 520};
constexpr Vec2 kStarSize{170, 170};
// The stars card's title, and the coin shower's in its place.
constexpr Place kStarsTitle{{0, 190}, {640, 90}};
// Paired with kStarYs by index, so both need the same number of entries. The middle star sits at
// (0, 80), 40 above its neighbours.
constexpr float kStarXs[] = {-200, 0, 200};
constexpr float kStarYs[] = {40, 80, 40};
// The Next button's lane: the button rests at anchored (-620, 672) from the lane's bottom
// right (543 in the recipe book), in lane units of half a canvas unit.
constexpr Place kNextLane{{0, -286}, {1240, 1000}};
// It waits off the right edge of the widest phone (a canvas 1730 units wide) until it slides in.
constexpr Vec2 kNextBtnStart{1500, 672};
// In lane units as well: at half scale the button is 180 by 100 on the canvas, the size of the
// counter's Next button.
constexpr Vec2 kNextBtn{360, 200};
// Half the width is 320 and the mini-game card spans 355 to 605, which leaves a gap of 35 between
// the two and keeps both inside the 1280-wide layout.
constexpr Vec2 kCounterCard{640, 480};
// The mini-games beside the counter card, on its right.
constexpr Place kPlayAGame{{480, -10}, {250, 400}};
// The landing slots of the big coins, spread over the shower.
constexpr Vec2 kCoinSlots[] = {{-420, 120}, {-210, -60}, {0, 140}, {210, -60}, {420, 120},
                               {-320, -220}, {320, -220}, {0, -200}};
// The size has to suit the slot spacing above. The closest pair, (-210, -60) and (-320, -220),
// lies 110 apart across and 160 down, so coins of 150 resting there do not overlap.
constexpr Vec2 kBigCoin{150, 150};
constexpr Place kSparkle{{0, 0}, {10, 10}};

// Makes one coin per call and gives it no parent, so the caller has to place it. The root carries
// only the size; picture, button and CoinMethod sit on the face, and a tap on the face goes to
// DestroyCoin.
Ref<GameObject> big_coin(World& world) {
    Ref<GameObject> root = world.create("Big_Coin");
    root->add_component<engine::RectTransform>()->size = kBigCoin;
    Ref<GameObject> face = world.create("Big_Coin_Face", root);
    face->add_component<engine::RectTransform>()->size = kBigCoin;
    face->add_component<engine::Image>()->sprite = "coin_big";
    auto method = face->add_component<CoinMethod>();
    face->add_component<engine::Button>()->add_listener(call(method, &CoinMethod::DestroyCoin));
    add_burst(world, {.name = "Big_Coin_Burst", .parent = face, .place = kSparkle, .sprite = "particle_sparkle"});
    return root;
}

}  // namespace

LevelComplete add_level_complete(World& world, const WalletPlaces& places) {
    LevelComplete out;
    // This has to come first: the layer used as parent for everything below comes out of the
    // wallet.
    out.coins = add_coin_wallet(world, places);
    Ref<GameObject> layer = out.coins.popups_layer;
    add_sound_halper(world);

    Ref<GameObject> handler_object = ui_group(world, "Level_Complete_Popups", layer, {{0, 0}, {1280, 720}});
    out.popups = handler_object->add_component<PopUpHandler>();
    auto blocker = ui_veil(world, "Disable_Btn_Obj", handler_object);
    blocker->game_object().set_active(false);

    // The stars.
    Popup stars = ui_popup(world, "Level_Cmp_Pop_Up", handler_object, "panel_bg", kStarCard);
    out.star_popup = stars.root;
    out.star_card = stars.card;
    auto title = ui_text(world, {.name = "Level_Cmp_Title",
                                 .parent = stars.card,
                                 .text = "Well done!",
                                 .place = kStarsTitle,
                                 .size = 64,
                                 .color = color::tomato});
    out.stars = stars.root->add_component<Star_Controller>();
    Star_Controller& sc = out.stars.get();
    for (std::size_t i = 0; i < std::size(kStarXs); ++i) {
        std::string n = std::to_string(i + 1);
        Place place{{kStarXs[i], kStarYs[i]}, kStarSize};
        // Empty slot and gold star share one Place, so the gold one appears exactly on its slot
        // when it is switched on.
        ui_image(world, "Star_Slot_" + n, stars.card, "star_empty", place);
        auto gold = ui_image(world, "Star_" + n, stars.card, "star_gold", place);
        gold->game_object().set_active(false);
        sc.Star.push_back(gold->game_object().ref());
        auto burst = add_burst(world, {.name = "Star_Particle_" + n,
                                       .parent = stars.card,
                                       .place = place,
                                       .sprite = "particle_star",
                                       .on_show = true});
        // The burst is set to go off when shown, so it stays inactive until its star's turn.
        burst->game_object().set_active(false);
        // Star and StarParticle are filled in the same pass, so an index means the same star in
        // both lists.
        sc.StarParticle.push_back(burst->game_object().ref());
    }
    sc.CointText = ui_text(world, {.name = "Level_Cmp_Text",
                                   .parent = stars.card,
                                   .text = "Yummy pasta!",
                                   .place = {{0, -110}, {600, 70}},
                                   .size = 44});
    sc.Celebration_s = add_sound(stars.root, "celebration_2");
    // The celebration sound above is handed to the Star_Controller to play, while this voice line
    // has play_on_awake and needs no call.
    add_sound(world.create("Star_Voice", stars.root), "vo_great_job")->play_on_awake = true;
    Ref<GameObject> lane = ui_group(world, "Next_Lane", stars.root, kNextLane);
    // Half scale turns lane units into canvas units. The lane's bottom right corner lies at (310,
    // -536), so the resting offset (-620, 672) puts the button at (0, -200). Its start offset of
    // 1500 puts it at x = 1060, with its left edge at 970, beyond the 865 of the widest half
    // screen.
    lane->transform().set_local_scale({0.5f, 0.5f, 1});
    // The listener copies the handler's reference instead of referring to the local result, which
    // is gone by the time of a tap. The other listeners below do the same with what they need.
    auto next = ui_button(world, "Level_Cmp_Next_Btn", lane, "next_button", {kNextBtnStart, kNextBtn, {1, 0}},
                          [popups = out.popups] {
                              cue().Click_s();
                              popups->Active_LevelComplete_CoinPopUp();
                          });
    sc.Next_Scene_Btn = next->game_object().ref();
    next->game_object().add_component<ScaleBtnEffect>();

    // The shower of big coins.
    Ref<GameObject> shower = ui_group(world, "LevelComplete_CoinPopUp", handler_object, {{0, 0}, {1280, 720}});
    // The card's "Well done!" makes way for what to do now.
    auto shower_title = ui_text(world, {.name = "Coin_Shower_Title",
                                        .parent = shower,
                                        .text = "Tap the coins!",
                                        .place = kStarsTitle,
                                        .size = 60,
                                        .color = color::white,
                                        .outline = true});
    shower_title->game_object().add_component<Takes_Place_Of>()->Other = title->game_object().ref();
    Ref<GameObject> slots = ui_group(world, "Coin_Slots", shower, {{0, 0}, {1280, 720}});
    std::vector<Ref<GameObject>> slot_list;
    for (std::size_t i = 0; i < std::size(kCoinSlots); ++i)
        slot_list.push_back(ui_group(world, "Coin_Slot_" + std::to_string(i + 1), slots, {kCoinSlots[i], {10, 10}}));
    // A hand taps each big coin in turn as it lands.
    auto shower_hand = ui_image(world, "Coin_Shower_Hand", shower, "hint_hand", {{0, 0}, {120, 280}});
    animator(shower_hand->game_object().ref(), tapping_clip("Coin_Shower_Hand_Tap"));
    shower_hand->game_object().set_active(false);
    // The component sits on the shower and not on the hand, so it can run while the hand is
    // switched off.
    shower->add_component<Coin_Shower_Hand>()->Hand = shower_hand->game_object().ref();
    // Over the stars, the shower holds the child's hands until its counter comes.
    // The big coins fall on the wallet's layer of flying coins.
    shower->add_component<engine::Modal>()->parts.push_back(out.coins.wallet->CoinParent);
    shower->set_active(false);

    // The counter.
    Popup counter = ui_popup(world, "LevelComplete_CoinCounterPopUp", handler_object, "panel_bg", kCounterCard);
    // The root starts at zero scale, so activating it is not enough to make the counter visible:
    // it must be scaled up too. The mini-game card hangs on the same root and grows with it.
    counter.root->transform().set_local_scale({0, 0, 1});
    ui_text(world, {.name = "Counter_Title",
                    .parent = counter.card,
                    .text = "You earned",
                    .place = {{0, 160}, {520, 80}},
                    .size = 52});
    ui_image(world, "Counter_Coin", counter.card, "coin_big", {{-90, 30}, {140, 140}});
    auto earned = ui_text(world, {.name = "Earn_Coin_Text",
                                  .parent = counter.card,
                                  .text = "0",
                                  .place = {{70, 30}, {200, 120}},
                                  .size = 90,
                                  .color = color::pasta,
                                  .outline = true});
    auto counter_next = ui_button(world, "Counter_Next_Btn", counter.card, "next_button", {{150, -150}, {180, 100}});
    // Both inactive and at zero scale, so showing this button takes two steps. Its listener is
    // added further down, with the rest of the wallet's wiring.
    counter_next->game_object().set_active(false);
    counter_next->game_object().transform().set_local_scale({0, 0, 1});
    auto twice = ui_button(world, "Double_Coins_Btn", counter.card, "btn_double_coins", {{-140, -150}, {200, 100}});

    // A video of the house network for 50 more coins: the child's own choice. They are the
    // level's too, so the counter counts them on.
    auto video = ui_button(world, "Watch_Video_Coins_Btn", counter.card, "btn_watch_video", {{235, 40}, {100, 100}});
    auto video_caller = video->game_object().add_component<RewardVideoAdCaller_WJ>();
    // Coins are added only from the success callback; the tap itself just asks for the video. The
    // wallet is checked because it may no longer exist when the video ends.
    video_caller->OnWatchVideoSuccess.push_back([wallet = out.coins.wallet] {
        if (wallet) wallet->AddEarnedCoin(RewardVideoAdCaller_WJ::kCoinReward, "video");
    });
    video->add_listener([caller = video_caller] {
        cue().Click_s();
        caller->CallRewardedVideo();
    });

    // Beside the counter, the mini-games: "play a game" instead of cooking again.
    auto games_card = ui_image(world, "Play_A_Game", counter.root, "panel_bg", kPlayAGame);
    // Lets the panel picture stretch to the tall 250 by 400 card.
    games_card->preserve_aspect = false;
    Ref<GameObject> games = games_card->game_object().ref();
    ui_text(world, {.name = "Play_A_Game_Text",
                    .parent = games,
                    .text = "Play a game!",
                    .place = {{0, 150}, {230, 60}},
                    .size = 30});
    // The two buttons cover y from -25 to 105 and from -175 to -45, which leaves 20 between them
    // and keeps both below the text, whose lower edge is at 120.
    minigame::game_button(world, "Level_Balloon_Game_Btn", games, "btn_game_balloon", {{0, 40}, {130, 130}},
                          scene::Mini_Game_Balloon_Pop);
    minigame::game_button(world, "Level_Fruit_Game_Btn", games, "btn_game_fruit", {{0, -110}, {130, 130}},
                          scene::Mini_Game_Fruit_Catch);

    CoinHandler& wallet = out.coins.wallet.get();
    wallet.EarnCoinText = earned;
    // The function itself is stored here rather than a finished object, so the wallet can have a
    // fresh coin made for each one it drops.
    wallet.LevelCompleteCoinPrefeb = big_coin;
    wallet.LevelCompleteCoinPos = slot_list;
    // One index per landing slot, 0 to 7 for the eight slots. The numbers refer to positions in
    // slot_list, so the two lists must keep the same length.
    for (int i = 0; i < static_cast<int>(slot_list.size()); ++i) wallet.PositionIndexHolder.push_back(i);
    counter_next->add_listener([wallet = out.coins.wallet] {
        cue().Click_s();
        wallet->OnClickNextBtn();
    });
    // The level's coins double once; the button then goes away.
    twice->add_listener([wallet = out.coins.wallet, button = twice] {
        // The check and the switch-off come before the doubling, so a repeated tap ends here: 10
        // coins become 20, never 40.
        if (!button || !button->interactable) return;
        button->interactable = false;
        button->game_object().set_active(false);
        cue().Click_s();
        wallet->DoubleTheEarnCoin();
    });

    PopUpHandler& p = out.popups.get();
    p.DisableBtnObj = blocker->game_object().ref();
    p.LevelComplete_CoinPopUp = shower;
    p.LevelComplete_CoinCounterPopUp = counter.root;
    p.NextBtn = counter_next->game_object().ref();
    // The same button was given to the Star_Controller as Next_Scene_Btn, so both components act
    // on one object.
    p.OpenerBtn = next->game_object().ref();
    return out;
}

}  // namespace game::scenes::level_complete
