#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/slot.h"
#include "engine/world.h"

namespace game {

// The grown-ups' question in front of every way out of the game (a store page, a web page,
// sharing a picture) and in front of the parents' screen. It writes three digits as words
// ("seven, two, five") and lays the ten digit keys out in a new order each time: a child who
// cannot read yet cannot pass it, a grown-up does at once. One wrong key closes it and
// nothing opens. The log says what the gate was for and whether it was passed, never the
// question or the keys pressed.
class ParentalGate : public engine::Component {
public:
    static engine::Slot<engine::Ref<ParentalGate>> instance;
    static constexpr int kDigits = 3;

    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Text> Question;
    // The key of each digit, by its digit.
    std::vector<engine::Ref<engine::GameObject>> Keys;

    void fields(engine::FieldList& f) const override;
    void awake() override;

    // Shows the question; `on_pass` runs once, only after the right answer.
    void Ask(std::string what, std::function<void()> on_pass);
    void Press_Key(int digit);
    void Close();

    bool asking() const { return static_cast<bool>(on_pass_); }
    // For the tests' grown-up.
    const std::vector<int>& answer() const { return answer_; }

private:
    std::string what_;
    std::function<void()> on_pass_;
    std::vector<int> answer_;
    std::size_t typed_ = 0;
};

// Asks the scene's gate; with no gate in the scene nothing behind it ever opens.
void ask_parent(std::string what, std::function<void()> on_pass);
// An outside link from the settings, behind the gate, through the safe opener.
void open_link_for_parent(std::string key, std::string url);
// The digit as a word ("seven").
const char* digit_word(int digit);

namespace scenes {
// The gate "Parental_Gate" on a canvas of its own over the scene and its promotions.
engine::Ref<ParentalGate> add_parental_gate(engine::World& world);
}  // namespace scenes

}  // namespace game
