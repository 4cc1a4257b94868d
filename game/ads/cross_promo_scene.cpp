// The places of our other apps: a panel over the main menu, a small space on the loading screen
// and a page of the parents' screen. Each store button waits for a grown-up's answer.
#include "game/core/wobble_effects.h"
#include "game/ads/cross_promo_scene.h"

#include "engine/render.h"
#include "game/ads/consent.h"
#include "game/ads/cross_promo.h"
#include "game/core/scene_parts.h"
#include "game/core/settings.h"
#include "game/core/menu_parts.h"

namespace game::scenes {

namespace {

using namespace common;

// The two store buttons share y -200 and mirror each other around the middle: their centres are
// 220 apart and each is 130 wide, which leaves 90 units between them. Moving or widening one means
// doing the same to the other to keep the pair even.
constexpr Vec2 kPanel{760, 560};
constexpr Place kPanelTitle{{0, 210}, {660, 70}};
constexpr Place kPanelIcon{{0, 40}, {230, 230}};
constexpr Place kPanelName{{0, -105}, {600, 54}};
constexpr Place kPanelPlay{{-110, -200}, {130, 130}};
constexpr Place kPanelOk{{110, -200}, {130, 130}};
constexpr Place kPanelClose{{340, 240}, {100, 100}};
// On the loading screen, the upper right corner, clear of the pot and the bar.
constexpr Place kNative{{-150, -150}, {230, 230}, {1, 1}};
// The page of all our games, wider than the single-app panel so that a row of entries fits beside
// its arrow.
constexpr Vec2 kPage{1100, 620};

// A store button clicks at once; its store page comes with the promotion shown.
std::function<void()> store_button() {
    // The action is empty because the store address is not known while the scene is being built.
    // The handler that owns the button receives it through PlayBtn or OkBtn.
    return menu::click_then([] {});
}

}  // namespace

// The three handlers share one object and get no picture, button or window, so the flag is what
// tells each of them that it is a splash copy with nothing to draw on.
void add_cross_promo_loaders(World& world) {
    Ref<GameObject> loader = world.create("Cross_Promo_Loader");
    loader->add_component<SelfCrossPromotionHandler>()->SplashLoadCrossPromotion = true;
    loader->add_component<MoreAppsHandler>()->SplashLoadCrossPromotion = true;
    loader->add_component<NativeAdsHandler>()->SplashLoadCrossPromotion = true;
}

// The panel hangs under a separate holder, and ShowCrossPromotion_WJ sits on that holder.
// Switching the panel off therefore leaves the object that can show it again switched on.
void add_cross_promotion_panel(World& world, Ref<GameObject> ui) {
    Ref<GameObject> holder = ui_group(world, "Cross_Promo", ui, {{0, 0}, {1280, 720}});
    Popup panel = ui_popup(world, "Cross_Promo_Panel", holder, "panel_bg", kPanel);
    auto promo = panel.root->add_component<SelfCrossPromotionHandler>();
    ui_text(world, {.name = "Cross_Promo_Title",
                    .parent = panel.card,
                    .text = "Another game from us!",
                    .place = kPanelTitle,
                    .size = 48,
                    .color = color::tomato,
                    .outline = true});
    // The icon starts as a plain circle and the name as an empty text, since the app to promote is
    // not settled at this point. The handler needs both references to fill them in.
    promo->PromoImage = ui_image(world, "Cross_Promo_Icon", panel.card, "circle_white", kPanelIcon);
    promo->PromoTitle =
        ui_text(world, {.name = "Cross_Promo_Name", .parent = panel.card, .text = "", .place = kPanelName, .size = 36});
    promo->PlayBtn = ui_button(world, "Cross_Promo_Play", panel.card, "btn_play", kPanelPlay, store_button());
    promo->OkBtn = ui_button(world, "Cross_Promo_Ok", panel.card, "btn_yes", kPanelOk, store_button());
    promo->PromoWindow = panel.root;
    auto show = holder->add_component<ShowCrossPromotion_WJ>();
    show->promo = panel.root;
    show->showOnStart = true;
    // Closing goes through HideCrossPromo instead of switching the panel off directly, so the
    // component that shows the panel also handles its hiding. Handing the button to
    // back_key_presses gives the back key the same way out.
    back_key_presses(panel, ui_button(world, "Cross_Promo_Close", panel.card, "btn_close", kPanelClose,
                                      menu::click_then(call(show, &ShowCrossPromotion_WJ::HideCrossPromo))));
}

// The button overlaps the lower edge of the picture on purpose of space: their centres are 105
// units apart while their half heights add up to 130, so they share 25 units.
void add_native_promo(World& world, Ref<GameObject> loading_screen) {
    Ref<GameObject> space = ui_group(world, "Native_Promo", loading_screen, kNative);
    auto native = space->add_component<NativeAdsHandler>();
    native->PromoImage = ui_image(world, "Native_Promo_Icon", space, "circle_white", {{0, 20}, {170, 170}});
    native->PlayBtn = ui_button(world, "Native_Promo_Play", space, "btn_play", {{0, -85}, {90, 90}}, store_button());
}

// Both ways out return the root switched off, so the caller has to activate it to open the page.
Ref<GameObject> add_more_apps_page(World& world, Ref<GameObject> ui) {
    Popup page = ui_popup(world, "More_Apps_Page", ui, "panel_bg", kPage);
    ui_text(world, {.name = "More_Apps_Title",
                    .parent = page.card,
                    .text = "Our other games",
                    .place = {{0, 250}, {700, 70}},
                    .size = 50,
                    .color = color::tomato,
                    .outline = true});
    // An empty group for the entries; PromoList reaches it through Content.
    Ref<GameObject> content = ui_group(world, "More_Apps_Content", page.card, {{0, 60}, {1000, 260}});
    auto list = page.root->add_component<PromoList>();
    list->Content = content;
    // The field takes the button's object, not the button component, which is what lets the effect
    // below be added to it.
    list->Next_Page_Btn = ui_button(world, "More_Apps_Next", page.card, "arrow_right", {{480, 60}, {90, 90}},
                                    menu::click_then(call(list, &PromoList::Next_Page)))
                              ->game_object()
                              .ref();
    // The arrow nudges the way the pages go.
    list->Next_Page_Btn->add_component<LeftArrowEffect>();
    list->Empty_Note = ui_text(world, {.name = "More_Apps_None",
                                       .parent = page.card,
                                       .text = "Our other games will show here soon.",
                                       .place = {{0, 10}, {900, 60}},
                                       .size = 38})
                           ->game_object()
                           .ref();
    // The picture is a child of the note, so switching the note on or off takes the picture along.
    ui_image(world, "More_Apps_None_Picture", list->Empty_Note, "pasta_bowl_full", {{0, 100}, {140, 140}});
    auto more = page.root->add_component<MoreAppsHandler>();
    // Whatever the field's name suggests, it holds the PromoList, so this handler works with the
    // list built above.
    more->_moreAppsBtn = list;

    // The publisher's page of games, with a picture of ours that changes every second. The
    // tile sits right under the page: closing the page closes it, and it closes the page. With
    // no page address set it leads nowhere and is not there.
    if (settings().moreGames.empty()) {
        // The click captures its own copy of the root reference, because `page` is a local that is
        // gone by the time anyone taps.
        ui_button(world, "More_Apps_Close", page.card, "btn_close", {{500, 260}, {100, 100}},
                  menu::click_then([root = page.root] { root->set_active(false); }));
        page.root->set_active(false);
        return page.root;
    }
    Ref<GameObject> tile = ui_group(world, "More_Games_Tile", page.root, {{0, -185}, {420, 150}});
    auto pictures = tile->add_component<MoreGamesForCrossPromo_WJ>();
    // The first name is also the picture the button is made with, so the tile shows one of the set
    // from the start.
    pictures->moreImages = {"pasta_shape_1", "pasta_shape_2", "pasta_shape_3",
                            "pasta_shape_4", "pasta_shape_5", "pasta_shape_6"};
    auto picture = ui_button(world, "More_Games_Picture", tile, "pasta_shape_1", {{-130, 0}, {130, 130}},
                             menu::click_then(call(pictures, &MoreGamesForCrossPromo_WJ::MoreGames)));
    // The order matters here: `pictures` has to exist before the button whose click calls it, and
    // the image can be taken only once the button is there. Changing that image leaves the button
    // and its click untouched.
    pictures->rawImage = picture->game_object().component<engine::Image>();
    ui_text(
        world,
        {.name = "More_Games_Label", .parent = tile, .text = "More games", .place = {{70, 0}, {260, 60}}, .size = 38});
    back_key_presses(page, ui_button(world, "More_Apps_Close", page.card, "btn_close", {{500, 260}, {100, 100}},
                                     menu::click_then([root = page.root] { root->set_active(false); })));
    page.root->set_active(false);
    return page.root;
}

}  // namespace game::scenes
