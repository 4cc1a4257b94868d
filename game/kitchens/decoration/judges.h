#pragma once

#include <array>
#include <string>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/sequence.h"
#include "engine/slot.h"

namespace game {

// The judges' panel: the dish is set before the judges, they eat, then react with happy or sad
// lips (or keep their neutral ones), their points boards come up and the star button slides in.
class Judge_Scene_Donut_Glaze_Donut_Script_KX : public engine::Component {
public:
    using Object = engine::Ref<engine::GameObject>;
    // The five figures, always in the order 1a, 1b, 2a, 2b, 3.
    using Five = std::array<Object, 5>;

    Object Pasta_Shapes, Sprinkle_Parent;
    std::vector<Object> Ch_Array;
    Five Ch{};
    Five Eat_Anim{}, Hand{}, Happy_Lip{}, Sad_Lip{}, Normal_Lip{};
    std::array<Object, 3> Points_Board{};
    Object Star_Pop_Btn, Star_Pop_Up;

    void on_enable() override;
    void fields(engine::FieldList& f) const override;

    engine::Sequence Start_Action();
    engine::Sequence Ch_Eat_Anim();
    engine::Sequence Ch_Stop_Eat_Anim();
    engine::Sequence Sad_Lips_Active();
    engine::Sequence Happy_Lips_Active();
    engine::Sequence Normals_Lip_Deactive();
    engine::Sequence Show_Star_Pop_Up_F();
    // The star button's press.
    void Star_Btn();

private:
    bool star_pressed_ = false;
};

// The judges' marks: the dish against the order, field by field, counted up on the three
// boards; then each judge's own rounded mark out of 10 and one verdict sound.
class No_Count : public engine::Component {
public:
    static engine::Slot<engine::Ref<No_Count>> _inst;

    engine::Ref<engine::Text> Marks_Text, Marks_Text_Ch_1, Marks_Text_Ch_2, Marks_Text_Ch_3;
    float marks_total = 0;
    bool sprinkle_find_cheak = false;
    bool candy_1_find_cheak = false, candy_2_find_cheak = false, candy_3_find_cheak = false, candy_4_find_cheak = false;
    engine::Ref<engine::AudioSource> good, better, best;
    float number_counter = 0;

    void on_enable() override;
    void fields(engine::FieldList& f) const override;

    void Add_marks();
    engine::Sequence Counter();

    // The range a judge's own mark is drawn from, for a total of m.
    static std::pair<float, float> Mark_Range(float m);
    // A mark as the boards show it while counting: 0, 0.1, ... 7.4.
    static std::string Plain(float value);
};

// A judge's closed eyes flash now and then, seven times, and the judge ends with open eyes.
class Close_Eyes_Script : public engine::Component {
public:
    void on_enable() override;
    engine::Sequence Blink();
};

// Marks the judges' panel; it does nothing of its own.
class Judge_Scene : public engine::Component {};

}  // namespace game
