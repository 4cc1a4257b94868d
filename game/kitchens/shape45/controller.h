#pragma once

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "engine/slot.h"
#include "game/interaction/step_controller_link.h"

namespace game {

// Step controller of "4b_Pasta_Dough_Shape45", where the rolled dough becomes fusilli (shape 4)
// or penne (shape 5). The child carries the cutter onto the sheet and presses it, twice; a tray
// slides in and the first piece turns into a shaping piece, which the child slides sideways or
// shapes by holding the button; then the second piece comes onto the tray and is shaped the same
// way. Fusilli are done then. Penne go on: the two pieces become dough strips, which are swiped
// into tubes, and the knife cuts them; the Next button comes after the second cut.
class Glaze_Donut_Making_3_KX : public engine::Component, public Shape_Knife_Step_Controller {
public:
    using Object = engine::Ref<engine::GameObject>;

    static engine::Slot<engine::Ref<Glaze_Donut_Making_3_KX>> _inst;

    // Per-shape parts. Entries 0 and 1 are shown at start for the chosen shape. Shape 5's
    // entries 2 to 4 bring the knife stage: the rolled tubes with the knife's bars, the knife
    // (slid in to local x 2.9) and the knife's hint.
    std::vector<Object> All_Things_Shape_4, All_Things_Shape_5;
    // The cutter: picture, press knob (a Press_Hold_Button) and, while it may be carried, its
    // Drag_Glaze_Donut_3_Shape_KX.
    Object Mold_Drag;
    Object Hand_Mold_Drag, Hand_Mold_Btn;
    // The pieces the first and the second press cut; their pictures stay hidden until cut. Each
    // carries the drop place of its cut; the second's is armed after the first cut.
    Object Active_Dough_1, Active_Dough_2;
    // The uncut sheet.
    Object Full_Dough;
    // Presses of the cutter so far.
    int count = 0;
    // The first piece as a shaping piece: animation, wobble, sideways drag and the hold button.
    Object Active_Dough_1_For_Shape;
    // Shape 5's first shaping piece, and what is shown once it is done.
    Object Active_Dough_1_For_Shape_5, Active_Dough_2_For_Shape;
    // The first piece once shaped: it waits on the board while the second piece is worked.
    Object Shaped_Dough_1;
    // The hint on the shaping button, and the pointing hand inside it.
    Object Hand_Shape_Btn, Hand_Shape_Btn_Child;
    Object Trey;
    // The screen-space Next button, parked off screen.
    Object Next_Btn;
    engine::Ref<engine::AudioSource> swipe_s;
    // Kept for the scene; nothing reads them.
    Object Loading_Panel_First, Loading_Front, All_Shape, Active_Dough_2_For_Shape_Attemp_2;

    void start() override;
    void fields(engine::FieldList& f) const override;
    const engine::Operations* operations() const override;

    // The cutter's knob: pressed and let go.
    engine::Sequence On_Down();
    engine::Sequence On_Up();
    // The hold-to-shape button: the shaping runs only while it is held.
    engine::Sequence For_Shape_Btn_Down();
    engine::Sequence For_Shape_Btn_Up();

    // For buttons: start the sequence of the same name.
    void On_Down_F();
    void On_Up_F();
    void For_Shape_Btn_Down_F();
    void For_Shape_Btn_Up_F();

    // A dough strip vanished at the first move of its swipe; `strokes` is the stroke count
    // after it (1 or 2). The second stroke brings the knife stage.
    void Strip_Swiped(engine::Ref<engine::GameObject> strip, int strokes);
    // The first piece has been shaped and the second cut piece still waits aside: it is brought
    // onto the tray and shaped in its turn.
    bool Second_Piece_Waiting() const;
    void First_Piece_Shaped();
    engine::Sequence Second_Piece_Comes();
    // The second cut piece becomes the shaping piece, flat again and back in its place.
    void Active_Dough_Second();
    // A second after the second stroke: the knife's hint comes up.
    void Knife_Indication_Active();
    // The last piece is shaped: the shaping button's hand goes for good, even when the button
    // is let go afterwards.
    void Shaping_Finished();
    // Slides the Next button in.
    void Next_Btn_Comes();
    engine::Ref<engine::GameObject> next_btn() const override { return Next_Btn; }

private:
    const std::vector<Object>* Shape_Things() const;

    bool second_piece_ = false;
    bool shaping_finished_ = false;
    // Where the shaping piece lies and what it shows before it is worked.
    engine::Vec3 shaping_home_{};
    std::string shaping_picture_;
};

}  // namespace game
