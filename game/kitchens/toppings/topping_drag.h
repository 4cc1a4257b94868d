#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/slot.h"

namespace game {

// The topping source over the bowl of pieces: a press there makes a new piece of the chosen
// topping under the finger, which follows it onto the pasta. A piece let go over the pasta stays
// on the dish, one let go beside it vanishes. The dish keeps at most 100 pieces.
class Topping_Drag_Pasta : public engine::Component {
public:
    using Object = engine::Ref<engine::GameObject>;

    static engine::Slot<engine::Ref<Topping_Drag_Pasta>> _inst;
    // The most pieces the dish keeps: one more removes the oldest.
    static constexpr std::size_t kMaxPieces = 100;

    // The part of the dish the pieces are placed in.
    Object Tran_Parent;
    // The piece to make, set by the topping choice.
    Object Select_Prefab;
    Object Prefab_Obj, Prefab_Object_, lastObject;
    // Every piece on the dish, oldest first.
    std::vector<Object> Pop_Topping_List;
    engine::Vec3 offset{}, temp{};
    bool instantiateObj = false, isMouseDown = false, insideToping = false;
    // Sorting order of the next piece minus one: each piece draws over the ones before it.
    int count = 50;

    void start() override;
    void update() override;
    void on_pointer_down() override;
    bool handles_pointer() const override { return true; }
    void fields(engine::FieldList& f) const override;
    const engine::Operations* operations() const override;

    // The delete button: the newest piece goes.
    void RemoveLastItem();

private:
    void Make_Piece();
    void Bring_Next_Button();
    void Record_Piece();
    void Let_Go();
};

// On every piece: tells the source whether the piece in hand is over the pasta.
class Collider_Detect_Donut_Making_7_KX : public engine::Component {
public:
    void on_trigger_enter_2d(engine::GameObject& other) override;
    void on_trigger_exit_2d(engine::GameObject& other) override;

private:
    void Over_Pasta(const engine::GameObject& other, bool over);
};

}  // namespace game
