/*
 * Builds the grown-ups' settings screen and runs its buttons, with the saved prefs as the one
 * place the settings live. add_parents_screen makes a canvas, puts a ParentsScreen on it and wires
 * the buttons to its methods; Open then reveals the panel from a callback handed to ask_parent. A
 * setting's button writes its pref first, and show_values afterwards fills the labels by reading
 * the state back, so the component holds no copy that could go stale. Volume changes also pass
 * through apply_parent_volumes, which start calls too, so saved levels are applied without the
 * screen being opened.
 */
#include "game/core/motion_effects.h"
#include "game/parents/parents_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "game/core/ad_calls.h"
#include "game/core/bg_sound_controller.h"
#include "game/core/layers.h"
#include "game/core/pref_keys.h"
#include "game/core/scene_parts.h"
#include "game/core/menu_parts.h"
#include "game/core/parent_settings.h"
#include "game/core/parental_gate.h"

namespace game {

namespace {

// What a reset of progress clears: the child's coins, stars, modes and unlocks. The parents'
// own choices and the consent stay.
bool kept_by_reset(const std::string& key) {
    // rfind with position 0 can only match at the very start, so this is a prefix test:
    // "ParentsMusicVolume" is kept, while a key with "Parents" further in is not. A new parents'
    // setting therefore survives a reset only if its key begins with "Parents" or is named here.
    return key.rfind("Parents", 0) == 0 || key == pref::PrivacyPolicy || key == pref::AppOpenAd ||
           key == pref::privacy || key == pref::NotificationSent;
}

// Rounds to the nearest whole percent instead of cutting off: 0.75 gives "75%".
std::string percent(float v) { return std::to_string(static_cast<int>(std::lround(v * 100))) + "%"; }

}  // namespace

float parent_sound_volume() { return engine::world().prefs().get_float(parent_pref::SoundVolume, 1); }

// Music has its own level on its source, while the other level goes to the whole world's volume.
// With no music controller or source present, the music half is skipped and the rest still runs.
void apply_parent_volumes() {
    engine::World& w = engine::world();
    if (auto* music = BgSoundController::instance.try_get())
        if (auto* source = music->MainBgSound.try_get()) {
            source->volume = w.prefs().get_float(parent_pref::MusicVolume, 1);
            w.audio().set_source_volume(*source, source->volume);
        }
    // A muted game stays muted; otherwise it plays at the parents' level.
    if (w.volume() > 0) w.set_volume(parent_sound_volume());
}

// Uses both popups without a check, so it has to run after add_parents_screen has filled Panel and
// Reset_Confirm, which happens well after the component is added.
void ParentsScreen::start() {
    Panel->set_active(false);
    Reset_Confirm->set_active(false);
    apply_parent_volumes();
}

void ParentsScreen::Open() {
    // The callback holds a Ref instead of `this`, and tests it before use, because the screen may
    // be gone by the time the gate answers.
    engine::Ref<ParentsScreen> self = ref<ParentsScreen>();
    ask_parent("the parents' screen", [self] {
        if (!self) return;
        // The labels are built with empty text, so they are filled before the panel appears.
        self->show_values();
        self->Panel->set_active(true);
    });
}

void ParentsScreen::Close() {
    // The question hangs on the canvas, not on the panel, so hiding the panel alone would leave it
    // on screen.
    Reset_Confirm->set_active(false);
    Panel->set_active(false);
}

void ParentsScreen::change_volume(std::string_view key, float by) {
    engine::Prefs& prefs = world().prefs();
    // An unset volume counts as 1, and the clamp makes a press at either end change nothing. Steps
    // of 0.25 are exact in a float: four presses down from 1 give 0.75, 0.5, 0.25 and exactly 0.
    // The write comes first because both calls below read the pref back.
    prefs.set_float(key, std::clamp(prefs.get_float(key, 1) + by, 0.0f, 1.0f));
    apply_parent_volumes();
    show_values();
}

void ParentsScreen::Music_Up() { change_volume(parent_pref::MusicVolume, kVolumeStep); }
void ParentsScreen::Music_Down() { change_volume(parent_pref::MusicVolume, -kVolumeStep); }
void ParentsScreen::Sound_Up() { change_volume(parent_pref::SoundVolume, kVolumeStep); }
void ParentsScreen::Sound_Down() { change_volume(parent_pref::SoundVolume, -kVolumeStep); }

void ParentsScreen::Toggle_Promotions() {
    engine::Prefs& prefs = world().prefs();
    // What the child sees: on only with the consent given and the switch on.
    bool on = !our_promotions_on();
    prefs.set_int(parent_pref::HousePromotions, on ? 1 : 0);
    // Switching on records the consent as well, since the switch alone would not turn promotions
    // on. Switching off leaves the consent as it was.
    if (on) prefs.set_int(pref::PrivacyPolicy, 1);
    engine::log_line(std::string("parents: house promotions ") + (on ? "on" : "off"));
    // Three outcomes: on with banners enabled asks for a banner, off asks to hide it, and on with
    // banners disabled does neither.
    if (on && banners_enabled())
        request_show_banner();
    else if (!on)
        request_hide_banner();
    show_values();
}

void ParentsScreen::Toggle_Reminders() {
    world().prefs().set_int(parent_pref::Reminders, reminders_on() ? 0 : 1);
    show_values();
}

void ParentsScreen::Toggle_Rating_Prompt() {
    world().prefs().set_int(parent_pref::RatingPrompt, rating_prompt_on() ? 0 : 1);
    show_values();
}

void ParentsScreen::Toggle_Videos() {
    world().prefs().set_int(parent_pref::RewardedOffers, rewarded_offers_on() ? 0 : 1);
    // Asks again after the write, so the log line gives the new state.
    engine::log_line(std::string("parents: video offers ") + (rewarded_offers_on() ? "on" : "off"));
    show_values();
}

void ParentsScreen::Ask_Reset() { Reset_Confirm->set_active(true); }

void ParentsScreen::Cancel_Reset() { Reset_Confirm->set_active(false); }

// Works by exclusion: a saved key that kept_by_reset does not name is removed, so a newly added
// pref is cleared by default. Only prefs are touched here; the panel stays open behind the closed
// question.
void ParentsScreen::Confirm_Reset() {
    engine::Prefs& prefs = world().prefs();
    for (const std::string& key : prefs.keys())
        if (!kept_by_reset(key)) prefs.remove(key);
    engine::log_line("parents: the child's progress was reset");
    Reset_Confirm->set_active(false);
}

// The fallback of 1 has to agree with the one in change_volume and apply_parent_volumes, or an
// unset volume would show one level and play at another.
void ParentsScreen::show_values() {
    engine::Prefs& prefs = world().prefs();
    Music_Text->text = "Music " + percent(prefs.get_float(parent_pref::MusicVolume, 1));
    Sound_Text->text = "Sounds " + percent(prefs.get_float(parent_pref::SoundVolume, 1));
    Promotions_Text->text = our_promotions_on() ? "Our own game tips: on" : "Our own game tips: off";
    Reminders_Text->text = reminders_on() ? "Reminders: on" : "Reminders: off";
    Rating_Text->text = rating_prompt_on() ? "Asking for a rating: on" : "Asking for a rating: off";
    Videos_Text->text = rewarded_offers_on() ? "Videos for coins: on" : "Videos for coins: off";
}

const engine::Operations* ParentsScreen::operations() const {
    using P = ParentsScreen;
    // Static, so the table is built on the first call, shared by all instances, and the returned
    // pointer stays valid. The screen's own buttons bind to the methods directly and do not look
    // up these names.
    static const engine::Operations ops = engine::operations_of<P>({
        {"Open", &P::Open},
        {"Close", &P::Close},
        {"Music_Up", &P::Music_Up},
        {"Music_Down", &P::Music_Down},
        {"Sound_Up", &P::Sound_Up},
        {"Sound_Down", &P::Sound_Down},
        {"Toggle_Promotions", &P::Toggle_Promotions},
        {"Toggle_Reminders", &P::Toggle_Reminders},
        {"Toggle_Rating_Prompt", &P::Toggle_Rating_Prompt},
        {"Toggle_Videos", &P::Toggle_Videos},
        {"Ask_Reset", &P::Ask_Reset},
        {"Confirm_Reset", &P::Confirm_Reset},
        {"Cancel_Reset", &P::Cancel_Reset},
    });
    return &ops;
}

void ParentsScreen::fields(engine::FieldList& f) const {
    f.add("Panel", Panel)
        .add("Reset_Confirm", Reset_Confirm)
        .add("Music_Text", Music_Text)
        .add("Sound_Text", Sound_Text)
        .add("Promotions_Text", Promotions_Text)
        .add("Reminders_Text", Reminders_Text)
        .add("Rating_Text", Rating_Text)
        .add("Videos_Text", Videos_Text);
}

namespace scenes {

using namespace common;

namespace {

// One row of the screen: its label and, when given, a minus and a plus or one switch button.
Ref<engine::Text> row(World& world, const std::string& name, Ref<GameObject> card, float y, std::function<void()> down,
                      std::function<void()> up) {
    auto text = ui_text(
        world, {.name = name + "_Text", .parent = card, .text = "", .place = {{-60, y}, {560, 60}}, .size = 36});
    // An empty function tests false, so a row given `{}` for `down` gets no minus button; its
    // single switch sits where the plus would be.
    if (down)
        ui_button(world, name + "_Down", card, "arrow_left", {{240, y}, {60, 60}}, menu::click_then(std::move(down)))
            ->game_object()
            .add_component<rightarrow>();
    ui_button(world, name + "_Up", card, "arrow_right", {{340, y}, {60, 60}}, menu::click_then(std::move(up)));
    return text;
}

}  // namespace

// `more_games` is called once during the build and must not be empty, as calling an empty
// std::function throws.
Ref<ParentsScreen> add_parents_screen(World& world, Ref<GameObject> parent, Vec2 button_at, Vec2 button_anchor,
                                      const MoreGamesPage& more_games) {
    Ref<GameObject> ui = canvas(world, "Parents_Canvas", layers::Canvas_Parents - 1);
    // The component lives on the canvas object, not on the panel it hides, and is made first
    // because the buttons below bind to it.
    auto screen = ui->add_component<ParentsScreen>();
    ui_button(world, "Parents_Btn", parent, "btn_grown_ups", {button_at, {90, 90}, button_anchor},
              menu::click_then(call(screen, &ParentsScreen::Open)));

    Popup panel = ui_popup(world, "Parents_Screen", ui, "panel_bg", {1100, 660});
    ui_text(world, {.name = "Parents_Title",
                    .parent = panel.card,
                    .text = "For grown-ups",
                    .place = {{0, 270}, {700, 70}},
                    .size = 50,
                    .color = color::tomato,
                    .outline = true});
    // Rows are 62 units apart, going down from 200: 138, 76, 14, -48, -110. A further row would
    // land at -172, on the text centred at -180.
    screen->Music_Text = row(world, "Parents_Music", panel.card, 200, call(screen, &ParentsScreen::Music_Down),
                             call(screen, &ParentsScreen::Music_Up));
    screen->Sound_Text = row(world, "Parents_Sound", panel.card, 138, call(screen, &ParentsScreen::Sound_Down),
                             call(screen, &ParentsScreen::Sound_Up));
    screen->Promotions_Text =
        row(world, "Parents_Promotions", panel.card, 76, {}, call(screen, &ParentsScreen::Toggle_Promotions));
    screen->Reminders_Text =
        row(world, "Parents_Reminders", panel.card, 14, {}, call(screen, &ParentsScreen::Toggle_Reminders));
    screen->Rating_Text =
        row(world, "Parents_Rating", panel.card, -48, {}, call(screen, &ParentsScreen::Toggle_Rating_Prompt));
    screen->Videos_Text =
        row(world, "Parents_Videos", panel.card, -110, {}, call(screen, &ParentsScreen::Toggle_Videos));
    ui_text(world, {.name = "Parents_Kept",
                    .parent = panel.card,
                    .text = "Kept on this device only: coins, stars, unlocks, these settings, a list of game events "
                            "(no names, no device id) and pictures you save.",
                    .place = {{0, -180}, {960, 80}},
                    .size = 26});
    auto reset = ui_button(world, "Parents_Reset_Btn", panel.card, "btn_retry", {{-380, -250}, {100, 100}},
                           menu::click_then(call(screen, &ParentsScreen::Ask_Reset)));
    ui_text(world, {.name = "Parents_Reset_Label",
                    .parent = panel.card,
                    .text = "Start over",
                    .place = {{-230, -250}, {200, 50}},
                    .size = 32});
    (void)reset;
    // Our other games, each store page behind the gate once more.
    Ref<GameObject> more_apps = more_games(world, ui);
    // The page already exists and is only shown here; the lambda copies the Ref because the local
    // is gone when the click comes.
    ui_button(world, "Parents_More_Games", panel.card, "btn_more", {{380, -250}, {100, 100}},
              menu::click_then([more_apps] { more_apps->set_active(true); }));
    ui_text(world, {.name = "Parents_More_Games_Label",
                    .parent = panel.card,
                    .text = "Our games",
                    .place = {{230, -250}, {200, 50}},
                    .size = 32});
    back_key_presses(panel, ui_button(world, "Parents_Close", panel.card, "btn_close", {{500, 280}, {100, 100}},
              menu::click_then(call(screen, &ParentsScreen::Close))));
    // Controls sit on the card, but the root is what gets shown and hidden.
    screen->Panel = panel.root;

    Popup confirm = ui_popup(world, "Parents_Reset_Confirm", ui, "panel_bg", {800, 420});
    ui_text(world, {.name = "Parents_Reset_Question",
                    .parent = confirm.card,
                    .text = "Clear all coins, stars and unlocks?",
                    .place = {{0, 80}, {700, 110}},
                    .size = 40});
    ui_button(world, "Parents_Reset_Yes", confirm.card, "btn_yes", {{-150, -100}, {160, 120}},
              menu::click_then(call(screen, &ParentsScreen::Confirm_Reset)));
    // The back key is paired with "no", so backing out of the question clears nothing.
    back_key_presses(confirm, ui_button(world, "Parents_Reset_No", confirm.card, "btn_no", {{150, -100}, {160, 120}},
              menu::click_then(call(screen, &ParentsScreen::Cancel_Reset))));
    screen->Reset_Confirm = confirm.root;
    return screen;
}

}  // namespace scenes

}  // namespace game
