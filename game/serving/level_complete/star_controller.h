#pragma once

#include <vector>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/sequence.h"
#include "engine/slot.h"

namespace game {

// The star pop-up at the end of a dish: one, two or three stars light up one after another,
// with a burst each, then a cheer and the Next button sliding in. Free mode always earns
// three; order mode earns them from the judges' marks, the recipe book from its points bar.
class Star_Controller : public engine::Component {
public:
    // The judges' marks total (0 to 10) of the dish being rated, set by the judges when their
    // verdict is in.
    static engine::Slot<float> marks_total;

    std::vector<engine::Ref<engine::GameObject>> Star;
    std::vector<engine::Ref<engine::GameObject>> StarParticle;
    engine::Ref<engine::Text> CointText;
    engine::Ref<engine::GameObject> Next_Scene_Btn;
    engine::Ref<engine::AudioSource> Celebration_s;

    void fields(engine::FieldList& f) const override;
    void on_enable() override;

    engine::Sequence StarActive();
    void Star1();
    void Star2();
    void Star3();

    const engine::Operations* operations() const override;

    // How many stars a dish earns.
    static int Order_Stars(float marks);
    static int Book_Stars(float fill);

private:
    engine::Sequence Star_Steps(int stars);
    void Star_Step(int index);
    void Finale(float next_y);
};

// A heading that takes another's place while it is shown: the coin shower's "Tap the coins!"
// stands where the stars card's "Well done!" was, and the card's title comes back when it goes.
class Takes_Place_Of : public engine::Component {
public:
    engine::Ref<engine::GameObject> Other;

    void fields(engine::FieldList& f) const override;
    void on_enable() override;
    void on_disable() override;
};

}  // namespace game
