#pragma once

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/slot.h"

namespace game {

// The preparation pop-ups of the topping scene: cooking the two meats (each cooks, is flipped
// and cooks on its other side) and the corn, the cutting pop-ups after them, and the plate that
// comes back when the topping is ready.
class Pop_Handler_Topping_Scene : public engine::Component {
public:
    using Object = engine::Ref<engine::GameObject>;

    static engine::Slot<engine::Ref<Pop_Handler_Topping_Scene>> _inst;

    Object Plate, Plate_Hand;
    Object Beef_Bake_Pop_Up, Beef_Cutting_Pop_up, Sauce_Bake_Pop_Up, Sauce_Cutting_Pop_up, Corn_Bake_Pop_Up,
        Corn_Cutting_Pop_up;
    // Per meat: the flip hint, the flip button, the meat in the pan, the cooking progress.
    Object Beef_Hand, Beef_Btn, Beef_Flip_Anim, Beef_Front_Loading;
    Object Sauce_Hand, Sauce_Btn, Sauce_Flip_Anim, Sauce_Front_Loading;
    Object Corn_Front_Loading;
    // Progress events received in the current pop-up.
    int count = 0;

    void start() override;
    void fields(engine::FieldList& f) const override;
    const engine::Operations* operations() const override;

    // The end of a cooking progress: the first asks for the flip, the second ends the pop-up.
    void Beef_Hand_Active_F();
    void Sauce_Hand_Active_F();
    void Corn_Hand_Active_F();
    // The flip buttons: the meat turns over, cooked side up, and its progress runs again.
    void Beef_Flip_F();
    void Sauce_Flip_F();

    // A meat pop-up as it opens: the raw meat in the pan and its progress from the start.
    void Reset_Meat(const Object& flip_anim, const Object& front_loading);
    void Restart_Progress(const Object& front_loading);
    // The plate comes back when the meat is ready: soon after a whole piece, after the cutting
    // pop-up for a cut one.
    void Plate_Come();

private:
    using Field = Object Pop_Handler_Topping_Scene::*;
    struct Meat {
        Field bake, cutting, hand, btn, flip_anim, front_loading;
    };
    static const Meat kBeef, kSauce;
    void Hand_Active(const Meat& meat, bool click);
    void Flip(const Meat& meat);
    void _plate_come();
    void Plate_Hand_Active();
};

// On a cooking progress: the events at the end of its animation.
class Meat_Loading_Pop_Up : public engine::Component {
public:
    void Meat_Loading_Cmp();
    void Sauce_Loading_Cmp();
    void Corn_Loading_Cmp();
    const engine::Operations* operations() const override;
};

// On a cutting pop-up: at the end of its animation the plate comes back and the pop-up goes.
class Cutting_Pop_Cmp_Anim : public engine::Component {
public:
    engine::Ref<engine::GameObject> Deactive_Pop_Up, Hand_Plate, Plate;

    void On_Cmp_Cutting_Anim_F();
    void fields(engine::FieldList& f) const override;
    const engine::Operations* operations() const override;

private:
    void Hand_Active();
};

}  // namespace game

namespace game {

// On a pop-up whose animation plays through each time it opens (the cutting pop-ups), with the
// knife's chop at the animation's chop events.
class Pop_Up_Anim_From_Start : public engine::Component {
public:
    engine::Ref<engine::AudioSource> chop_s;

    void on_enable() override;
    void Chop_s();
    void fields(engine::FieldList& f) const override;
    const engine::Operations* operations() const override;
};

}  // namespace game
