#pragma once

#include "engine/object.h"
#include "engine/ref.h"

namespace game {

// The main menu "0_0_Main_Scene": the title drops in, a little cooking scene plays once
// (plate, pasta, salt, spoon), and the buttons lead on. The sound switch is the game's one
// global volume: it holds for the rest of the run and is not saved.
class Main : public engine::Component {
public:
    // The idle animation.
    engine::Ref<engine::GameObject> Plate_Anim;
    engine::Ref<engine::GameObject> Pasta_Shape;
    engine::Ref<engine::GameObject> Salt_Main;
    engine::Ref<engine::GameObject> Salt_Anim;
    engine::Ref<engine::GameObject> Spoon_Main_Item;
    engine::Ref<engine::GameObject> Spoon_Anim_Item;
    engine::Ref<engine::GameObject> Pasta_Shape_Anim;
    engine::Ref<engine::GameObject> Tittle;
    // The two faces of the sound button.
    engine::Ref<engine::GameObject> Sound_on;
    engine::Ref<engine::GameObject> Sound_off;
    // The folding group of extra buttons.
    engine::Ref<engine::GameObject> Other_Btn;
    // The Play button's loading screen.
    engine::Ref<engine::GameObject> Loading_Panel;

    void fields(engine::FieldList& f) const override;
    void start() override;

    void Play_Btn();
    // Pressed while sound is on: switches it off.
    void Sound_On_Btn();
    // Pressed while sound is off: switches it on.
    void Sound_Off_Btn();
    void Rate_Us_Btn();
    void More_Btn();
    void Privacy_Btn();
    void Menu_Btn();

    const engine::Operations* operations() const override;

private:
    engine::Sequence Idle_Animation();
};

}  // namespace game
