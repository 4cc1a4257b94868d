#include "game/kitchens/molds/loading_complete_donut_4_anim_kx.h"

#include "engine/tween.h"
#include "game/interaction/kit_mold_press.h"
#include "game/kitchens/molds/drags.h"

namespace game {

namespace {

// Where the mold comes to, beside the sheet, once the bar is full.
constexpr engine::Vec3 kBesideSheet{4.48f, 1.19f, 0};

}  // namespace

void Loading_Complete_Donut_4_Anim_KX::fields(engine::FieldList& f) const {
    f.add("Loading_Panel", Loading_Panel).add("Mold_Drag", Mold_Drag).add("Hand", Hand);
}

void Loading_Complete_Donut_4_Anim_KX::Complete_Anim() {
    engine::tween_local_move(Mold_Drag, kBesideSheet, 0.5);
    // The bar may sit inside the panel: a timed call lives on while its object is hidden.
    Loading_Panel->set_active(false);
    invoke(0.5, [this] { Add_Drag_Mold(); });
}

void Loading_Complete_Donut_4_Anim_KX::Add_Drag_Mold() {
    scenes::kit::carry_mold_again<Drag_Donut_Shape_4_KX>(*Mold_Drag, Hand, {});
}

const engine::Operations* Loading_Complete_Donut_4_Anim_KX::operations() const {
    using L = Loading_Complete_Donut_4_Anim_KX;
    static const engine::Operations ops = engine::operations_of<L>({
        {"Complete_Anim", &L::Complete_Anim},
        {"Add_Drag_Mold", &L::Add_Drag_Mold},
    });
    return &ops;
}

}  // namespace game
