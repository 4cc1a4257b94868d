/*
 * Holds back an action until someone reads three digits written as words and taps them in order. A
 * request stores the action, draws the digits, shuffles the keys and shows the panel; the key
 * presses then either run the action or drop it. Scene code reaches the gate through a shared
 * instance, set when the component awakes, so a scene must have built its gate before it can ask.
 */
#include "game/core/parental_gate.h"

#include <algorithm>

#include "engine/log.h"
#include "game/core/layers.h"
#include "game/core/scene_parts.h"
#include "game/core/menu_parts.h"
#include "game/core/settings.h"

namespace game {

namespace {

constexpr std::array<const char*, 10> kWords{"zero", "one", "two",   "three", "four",
                                             "five", "six", "seven", "eight", "nine"};
// The keys sit in two rows of five; the digits move between these places.
constexpr int kColumns = 5;
constexpr float kKeyStep = 130, kKeyRowY = -20, kKeyRowStep = 130;

// Columns are centred on x = 0: slot 0 lies at (-260, -20), slot 7 in the second row at (0, -150).
engine::Vec2 key_place(int slot) {
    int row = slot / kColumns, column = slot % kColumns;
    return {(column - (kColumns - 1) / 2.0f) * kKeyStep, kKeyRowY - row * kKeyRowStep};
}

}  // namespace

// Digits outside 0 to 9 are clamped, so the table is never read past its ends.
const char* digit_word(int digit) { return kWords[static_cast<std::size_t>(std::clamp(digit, 0, 9))]; }

engine::Slot<engine::Ref<ParentalGate>> ParentalGate::instance;

void ParentalGate::awake() { instance = ref<ParentalGate>(); }

// A new request replaces one still open, whose action is then dropped without running. Panel,
// Question and ten Keys must be set by now.
void ParentalGate::Ask(std::string what, std::function<void()> on_pass) {
    what_ = std::move(what);
    on_pass_ = std::move(on_pass);
    typed_ = 0;
    answer_.clear();
    engine::Random& random = world().guard_random();
    // Three different digits from 1 to 9, so no key is pressed twice.
    while (static_cast<int>(answer_.size()) < kDigits) {
        int d = random.range(1, 10);
        if (std::find(answer_.begin(), answer_.end(), d) == answer_.end()) answer_.push_back(d);
    }
    Question->text = std::string("Grown-ups: tap ") + digit_word(answer_[0]) + ", " + digit_word(answer_[1]) +
                     ", " + digit_word(answer_[2]);
    std::array<int, 10> slots{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Shuffles from the end: each place swaps with a random one at or before it. The result stays
    // a permutation, so no two keys share a place.
    for (int i = 9; i > 0; --i) std::swap(slots[static_cast<std::size_t>(i)], slots[static_cast<std::size_t>(random.range(0, i + 1))]);
    for (std::size_t d = 0; d < Keys.size(); ++d)
        Keys[d]->component<engine::RectTransform>()->anchored_position = key_place(slots[d]);
    Panel->set_active(true);
    engine::log_line("parental gate: asked before " + what_);
}

void ParentalGate::Press_Key(int digit) {
    // No pending action means no question is open. This also protects the indexing below, since
    // closing empties the answer.
    if (!on_pass_) return;
    // One wrong tap ends the attempt. For 4, 7, 2, tapping 4 then 9 closes the panel, and asking
    // again draws new digits.
    if (digit != answer_[typed_]) {
        engine::log_line("parental gate: not passed; " + what_ + " stays closed");
        Close();
        return;
    }
    if (++typed_ < answer_.size()) return;
    engine::log_line("parental gate: passed for " + what_);
    // The action is taken out and the panel hidden before it runs, so an action that asks a new
    // question does not have its request or panel cleared afterwards.
    std::function<void()> pass = std::move(on_pass_);
    on_pass_ = nullptr;
    Panel->set_active(false);
    pass();
}

void ParentalGate::Close() {
    on_pass_ = nullptr;
    answer_.clear();
    typed_ = 0;
    Panel->set_active(false);
}

void ParentalGate::fields(engine::FieldList& f) const {
    f.add("Panel", Panel).add("Question", Question).add("Keys", Keys);
}

// Without a gate the request is refused and logged; the action does not run unguarded.
void ask_parent(std::string what, std::function<void()> on_pass) {
    if (auto* gate = ParentalGate::instance.try_get()) {
        gate->Ask(std::move(what), std::move(on_pass));
        return;
    }
    engine::log_error("parental gate: this scene has none; " + what + " is not opened");
}

void open_link_for_parent(std::string key, std::string url) {
    if (url.empty()) {
        // Nothing to guard: say so at once rather than ask a question for nothing.
        open_settings_link(key, url);
        return;
    }
    // The strings are captured by value, because the answer comes long after this call has
    // returned.
    ask_parent("the link " + key, [key, url] { open_settings_link(key, url); });
}

namespace scenes {

using namespace common;

Ref<ParentalGate> add_parental_gate(World& world) {
    Ref<GameObject> ui = canvas(world, "Parental_Gate_Canvas", layers::Canvas_Parents);
    // The component sits on the canvas, not on the panel that it shows and hides.
    auto gate = ui->add_component<ParentalGate>();
    Popup popup = ui_popup(world, "Parental_Gate", ui, "panel_bg", {900, 560});
    gate->Question = ui_text(world, {.name = "Parental_Gate_Question",
                                     .parent = popup.card,
                                     .text = "",
                                     .place = {{0, 170}, {780, 80}},
                                     .size = 44});
    ui_text(world, {.name = "Parental_Gate_Why",
                    .parent = popup.card,
                    .text = "This part is for grown-ups.",
                    .place = {{0, 105}, {780, 50}},
                    .size = 30});
    for (int d = 0; d <= 9; ++d) {
        auto key = ui_button(world, "Gate_Key_" + std::to_string(d), popup.card, "circle_white",
                             {key_place(d), {110, 110}}, menu::click_then(call(gate, &ParentalGate::Press_Key, d)));
        ui_text(world, {.name = "Gate_Key_Label_" + std::to_string(d),
                        .parent = key->game_object().ref(),
                        .text = std::to_string(d),
                        .place = {{0, 0}, {100, 100}},
                        .size = 56});
        // Keys are added in digit order, since the shuffle treats the index in Keys as the digit.
        // The places given above last only until the first question.
        gate->Keys.push_back(key->game_object().ref());
    }
    // The close button is also handed to the back key's handling, so leaving that way drops the
    // pending action too.
    back_key_presses(popup, ui_button(world, "Parental_Gate_Close", popup.card, "btn_close", {{400, 230}, {100, 100}},
              menu::click_then(call(gate, &ParentalGate::Close))));
    gate->Panel = popup.root;
    return gate;
}

}  // namespace scenes

}  // namespace game
