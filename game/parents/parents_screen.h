#pragma once

#include <functional>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/world.h"

namespace game {

// The parents' screen, behind the parental gate: music and sound volume, the house promotions
// on or off (switching them on here is a grown-up's yes, as on the consent panel), reminders,
// the rating prompt and the watch-a-video offers on or off, a reset of the child's progress
// (asked twice), and what the game keeps on this device. Every change is saved at once.
class ParentsScreen : public engine::Component {
public:
    static constexpr float kVolumeStep = 0.25f;

    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::GameObject> Reset_Confirm;
    engine::Ref<engine::Text> Music_Text;
    engine::Ref<engine::Text> Sound_Text;
    engine::Ref<engine::Text> Promotions_Text;
    engine::Ref<engine::Text> Reminders_Text;
    engine::Ref<engine::Text> Rating_Text;
    engine::Ref<engine::Text> Videos_Text;

    void fields(engine::FieldList& f) const override;
    void start() override;

    // The grown-ups button: the gate first.
    void Open();
    void Close();
    void Music_Up();
    void Music_Down();
    void Sound_Up();
    void Sound_Down();
    void Toggle_Promotions();
    void Toggle_Reminders();
    void Toggle_Rating_Prompt();
    void Toggle_Videos();
    void Ask_Reset();
    void Confirm_Reset();
    void Cancel_Reset();

    const engine::Operations* operations() const override;

private:
    void change_volume(std::string_view key, float by);
    void show_values();
};

// The parents' volumes applied to the game: the music's own volume and the volume of the rest.
void apply_parent_volumes();
// The sound level the parents chose (the menu's sound switch turns it back on to this).
float parent_sound_volume();

namespace scenes {
// Builds the page of our other games on the screen's canvas, hidden until opened.
using MoreGamesPage = std::function<engine::Ref<engine::GameObject>(engine::World&, engine::Ref<engine::GameObject>)>;
// The small grown-ups button in a top corner of `canvas`, and the screen behind it, whose
// "Our games" button opens the page `more_games` builds.
engine::Ref<ParentsScreen> add_parents_screen(engine::World& world, engine::Ref<engine::GameObject> canvas,
                                              engine::Vec2 button_at, engine::Vec2 button_anchor,
                                              const MoreGamesPage& more_games);
}  // namespace scenes

}  // namespace game
