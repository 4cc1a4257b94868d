// The developer's panel of ad calls over the main menu, made only with --ad-test-panel.
#include "game/ads/test_panel.h"

#include "engine/render.h"
#include "engine/slot.h"
#include "game/ads/extras.h"
#include "game/core/ad_calls.h"
#include "game/core/layers.h"
#include "game/core/scene_parts.h"
#include "game/core/menu_parts.h"

namespace game {

namespace {

// The slot is a local static, built at the first call, so the switch can be set without depending
// on the order in which other files' statics are built.
engine::Slot<bool>& panel_wanted() {
    static engine::Slot<bool> wanted{false};
    return wanted;
}

}  // namespace

void set_ad_test_panel(bool on) { panel_wanted() = on; }
bool ad_test_panel_enabled() { return panel_wanted(); }

namespace scenes {

using namespace common;

// Builds the panel whatever the switch says; the caller has to ask ad_test_panel_enabled first.
// The TestAdCalls component sits on the panel itself, and the buttons are bound to its methods.
void add_ad_test_panel(World& world) {
    Ref<GameObject> ui = canvas(world, "Test_Ad_Calls_Canvas", layers::Canvas_Ads - 1);
    Ref<GameObject> panel = ui_group(world, "Test_Ad_Calls", ui, {{-20, 0}, {260, 700}, {1, 0.5f}});
    // The -130 is half the panel's width of 260 and is repeated for the buttons and the score
    // text, so a new width means changing all of them.
    auto bg = ui_image(world, "Test_Ad_Calls_Bg", panel, "panel_bg", {{-130, 0}, {260, 700}});
    bg->preserve_aspect = false;
    auto calls = panel->add_component<TestAdCalls>();
    struct Row {
        const char* name;
        const char* label;
        std::function<void()> fn;
    };
    // Interstitial takes its kind as an int, hence the casts; the value is bound now and used at
    // the tap.
    const std::vector<Row> rows = {
        {"Test_Banner_Show", "Banner on", call(calls, &TestAdCalls::ShowBanner)},
        {"Test_Banner_Hide", "Banner off", call(calls, &TestAdCalls::HideBanner)},
        {"Test_Inter_JustStatic", "JustStatic",
         call(calls, &TestAdCalls::Interstitial, static_cast<int>(Adspref::JustStatic))},
        {"Test_Inter_GamePause", "GamePause",
         call(calls, &TestAdCalls::Interstitial, static_cast<int>(Adspref::GamePause))},
        {"Test_Inter_GameEnd", "GameEnd", call(calls, &TestAdCalls::Interstitial, static_cast<int>(Adspref::GameEnd))},
        {"Test_Inter_Selection", "Selection",
         call(calls, &TestAdCalls::Interstitial, static_cast<int>(Adspref::Selection))},
        {"Test_Inter_Menu", "Menu", call(calls, &TestAdCalls::Interstitial, static_cast<int>(Adspref::Menu))},
        {"Test_Cross_Promo", "Cross promo", call(calls, &TestAdCalls::CrossPromotion)},
        {"Test_Share", "Share", call(calls, &TestAdCalls::ShareImage)},
        {"Test_Score", "Score +300", call(calls, &TestAdCalls::AddScore)},
    };
    // Rows step down by 60, which leaves 8 between buttons 52 high. The ten rows run from 300 to
    // -240, and the score text then takes -300. One more row would push it to -360, past the lower
    // edge of the 700-high background at -350.
    float y = 300;
    for (const Row& row : rows) {
        auto button =
            ui_button(world, row.name, panel, "loading_bar_bg", {{-130, y}, {230, 52}}, menu::click_then(row.fn));
        button->game_object().component<engine::Image>()->preserve_aspect = false;
        // The label is a child of its button, so its place is counted from the button and needs no
        // y of its own.
        ui_text(world, {.name = std::string(row.name) + "_Label",
                        .parent = button->game_object().ref(),
                        .text = row.label,
                        .place = {{0, 0}, {220, 44}},
                        .size = 26});
        y -= 60;
    }
    calls->RewardedText = ui_text(world, {.name = "Test_Score_Text",
                                          .parent = panel,
                                          .text = "0",
                                          .place = {{-130, y}, {230, 44}},
                                          .size = 28,
                                          .color = color::tomato,
                                          .outline = true});
}

}  // namespace scenes

}  // namespace game
