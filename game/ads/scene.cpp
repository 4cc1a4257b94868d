// The house promotions of the ad layer: a strip along the bottom of the screen, a large box, a
// full-screen card with its close button, the welcome card of a return, and the chef's clip of
// a rewarded video. All are drawn with the game's own art and say where they come from.
#include "engine/render.h"
#include "engine/world.h"
#include "game/ads/ad_layer.h"
#include "game/ads/ad_layer_scene.h"
#include "game/ads/extras.h"
#include "game/ads/house_ads.h"
#include "game/ads/reminders.h"
#include "game/core/rewarded.h"
#include "game/core/layers.h"
#include "game/core/scene_parts.h"
#include "game/core/menu_parts.h"

namespace game::scenes {

namespace {

using namespace common;
using engine::AnimProperty;

constexpr Vec2 kCard{1000, 600};
constexpr Place kCardTitle{{0, 200}, {860, 90}};
constexpr Place kCardPicture{{0, -10}, {320, 300}};
constexpr Place kCardFrom{{0, -230}, {700, 50}};
constexpr Place kCardClose{{450, 250}, {110, 110}};
// The chef's pasta trick.
constexpr Place kChef{{-250, 40}, {260, 260}};
constexpr Place kPot{{170, -20}, {300, 250}};
constexpr Place kPasta{{170, 190}, {150, 150}};
constexpr Place kBar{{0, -220}, {700, 46}};
constexpr Place kDone{{0, 210}, {700, 90}};
// The strip sits low in the middle, the box on the right; neither takes a touch.
constexpr Place kBanner{{0, 42}, {640, 76}, {0.5f, 0}};
constexpr Place kToast{{0, -70}, {900, 80}, {0.5f, 1}};
constexpr Place kBigBanner{{-170, 0}, {300, 250}, {1, 0.5f}};

Ref<GameObject> card_close(World& world, const char* name, Ref<GameObject> card, std::function<void()> fn) {
    return ui_button(world, name, card, "btn_close", kCardClose, menu::click_then(std::move(fn)))->game_object().ref();
}

void label_from_us(World& world, const char* name, Ref<GameObject> card) {
    ui_text(world, {.name = name, .parent = card, .text = "A tip from Pasta Kitchen", .place = kCardFrom, .size = 30});
}

}  // namespace

Ref<GameObject> add_ad_layer(World& world) {
    Ref<GameObject> manager = world.create("AdsManager");
    auto layer = manager->add_component<AssignAdIds_WJ>();
    auto caller = manager->add_component<AdsCaller_WJ>();
    auto house = manager->add_component<HouseAds>();
    manager->add_component<CheckInternetConnectivity_WJ>();
    manager->add_component<WatchRewardedVideoAd_WJ>();
    manager->add_component<AnalyticsStarter_WJ>();
    manager->add_component<AdsInitilizer>();
    manager->add_component<ReminderService>();
    layer->adCaller = caller;
    layer->network = house;
    layer->bannerIds = {HouseAds::kUnits[0]};
    layer->interstitialIds = {HouseAds::kUnits[1]};
    layer->rewardedIds = {HouseAds::kUnits[2]};
    layer->appOpenIds = {HouseAds::kUnits[3]};
    layer->bigBannerIds = {HouseAds::kUnits[4]};
    layer->adNetworkId = "house";

    Ref<GameObject> ui = canvas(world, "Ads_Canvas", layers::Canvas_Ads, manager);

    // The desktop's short messages, high in the middle where nothing of the game sits.
    auto toasts = manager->add_component<ToastView>();
    Ref<GameObject> toast = ui_group(world, "Toast", ui, kToast);
    auto toast_bg = ui_image(world, "Toast_Strip", toast, "panel_bg", {{0, 0}, kToast.size});
    toast_bg->preserve_aspect = false;
    toast_bg->raycast_target = false;
    toasts->Toast_Text = ui_text(
        world,
        {.name = "Toast_Text", .parent = toast, .text = "", .place = {{0, 0}, {kToast.size.x - 60, 60}}, .size = 30});
    toasts->Toast = toast;

    // The strip and the box.
    Ref<GameObject> banner = ui_group(world, "House_Banner", ui, kBanner);
    auto strip = ui_image(world, "House_Banner_Strip", banner, "panel_bg", {{0, 0}, kBanner.size});
    strip->preserve_aspect = false;
    // The whole strip is its button: a promotion of one of our games opens it.
    strip->raycast_target = true;
    on_click(strip->game_object().add_component<engine::Button>()->game_object().ref(),
             menu::click_then(call(house, &HouseAds::Open_Banner)));
    ui_image(world, "House_Banner_Picture", banner, "pasta_shape_1", {{-270, 0}, {64, 64}});
    // One line at the strip's size, the longest tip included.
    house->Banner_Text = ui_text(
        world, {.name = "House_Banner_Text", .parent = banner, .text = "", .place = {{35, 0}, {540, 60}}, .size = 27});
    banner->set_active(false);
    house->Banner = banner;

    Ref<GameObject> big = ui_group(world, "House_Big_Banner", ui, kBigBanner);
    auto box = ui_image(world, "House_Big_Banner_Box", big, "panel_bg", {{0, 0}, kBigBanner.size});
    box->preserve_aspect = false;
    box->raycast_target = false;
    ui_image(world, "House_Big_Banner_Picture", big, "recipe_2", {{0, 25}, {170, 170}});
    ui_text(world, {.name = "House_Big_Banner_Text",
                    .parent = big,
                    .text = "Cook a recipe!",
                    .place = {{0, -95}, {280, 44}},
                    .size = 30});
    big->set_active(false);
    house->Big_Banner = big;

    // The full-screen card; its close button comes after a short wait.
    Popup inter = ui_popup(world, "House_Interstitial", ui, "panel_bg", kCard);
    house->Interstitial_Title = ui_text(world, {.name = "House_Interstitial_Title",
                                                .parent = inter.card,
                                                .text = "",
                                                .place = kCardTitle,
                                                .size = 52,
                                                .color = color::tomato,
                                                .outline = true});
    house->Interstitial_Picture =
        ui_image(world, "House_Interstitial_Picture", inter.card, "shelf_board", kCardPicture);
    label_from_us(world, "House_Interstitial_From", inter.card);
    house->Interstitial_Close =
        card_close(world, "House_Interstitial_Close", inter.card, call(house, &HouseAds::Close_Interstitial));
    house->Interstitial = inter.root;
    inter.modal->back_button = house->Interstitial_Close;

    Popup welcome = ui_popup(world, "House_AppOpen", ui, "panel_bg", kCard);
    ui_text(world, {.name = "House_AppOpen_Title",
                    .parent = welcome.card,
                    .text = "Welcome back, chef!",
                    .place = kCardTitle,
                    .size = 56,
                    .color = color::tomato,
                    .outline = true});
    ui_image(world, "House_AppOpen_Picture", welcome.card, "pasta_bowl_full", kCardPicture);
    label_from_us(world, "House_AppOpen_From", welcome.card);
    house->AppOpen_Close =
        card_close(world, "House_AppOpen_Close", welcome.card, call(house, &HouseAds::Close_AppOpen));
    house->AppOpen = welcome.root;
    welcome.modal->back_button = house->AppOpen_Close;

    // The rewarded clip: the chef tosses a noodle nest into the pot while the bar fills.
    Popup clip = ui_popup(world, "House_Rewarded", ui, "panel_bg", kCard);
    auto chef = ui_image(world, "House_Rewarded_Chef", clip.card, "logo_face", kChef);
    animator(chef->game_object().ref(),
             looping_clip("Chef_Nod", 1.2f,
                          {track(AnimProperty::LocalEulerZ, {{0, -6}, {0.6f, 6}, {1.2f, -6}}),
                           track(AnimProperty::LocalScaleY, {{0, 1}, {0.6f, 1.06f}, {1.2f, 1}})}));
    ui_image(world, "House_Rewarded_Pot", clip.card, "cooking_pot", kPot);
    auto pasta = ui_image(world, "House_Rewarded_Pasta", clip.card, "pasta_shape_6", kPasta);
    // A spin in the air over the pot, growing as it flies up and shrinking as it drops in.
    animator(pasta->game_object().ref(),
             looping_clip("Pasta_Toss", 1.6f,
                          {track(AnimProperty::LocalScaleX, {{0, 0.8f}, {0.8f, 1.2f}, {1.6f, 0.8f}}),
                           track(AnimProperty::LocalScaleY, {{0, 0.8f}, {0.8f, 1.2f}, {1.6f, 0.8f}}),
                           track(AnimProperty::LocalEulerZ, {{0, 0}, {0.8f, 180}, {1.6f, 360}})}));
    auto bar_bg = ui_image(world, "House_Rewarded_Track", clip.card, "loading_bar_bg", kBar);
    bar_bg->preserve_aspect = false;
    auto bar =
        ui_image(world, "House_Rewarded_Bar", bar_bg->game_object().ref(), "loading_bar_fill", {{0, 0}, kBar.size});
    bar->preserve_aspect = false;
    bar->fill_method = engine::FillMethod::Horizontal;
    bar->fill_amount = 0;
    house->Rewarded_Bar = bar;
    auto done = ui_text(world, {.name = "House_Rewarded_Done",
                                .parent = clip.card,
                                .text = "Well done!",
                                .place = kDone,
                                .size = 64,
                                .color = color::basil,
                                .outline = true});
    done->game_object().set_active(false);
    house->Rewarded_Done = done->game_object().ref();
    house->Rewarded_Close =
        card_close(world, "House_Rewarded_Close", clip.card, call(house, &HouseAds::Close_Rewarded));
    house->Rewarded = clip.root;
    clip.modal->back_button = house->Rewarded_Close;
    return manager;
}

}  // namespace game::scenes
