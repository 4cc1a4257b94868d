#pragma once

#include <vector>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/ref.h"
#include "engine/slot.h"
#include "engine/world.h"

namespace game {

// Thirty fruits in the basket win the fruit game.
inline constexpr int kFruitsToWin = 30;

// The fruit game's controller: it holds the two end pop-ups and the "oh no" of a caught bomb.
class Fruit_Mini_Game_Main : public engine::Component {
public:
    static engine::Slot<engine::Ref<Fruit_Mini_Game_Main>> _inst;

    engine::Ref<engine::GameObject> Level_Cmp_Pop_Up;
    engine::Ref<engine::GameObject> Level_Fail_Pop_Up;
    engine::Ref<engine::AudioSource> Ohh_No_s;

    void fields(engine::FieldList& f) const override {
        f.add("Level_Cmp_Pop_Up", Level_Cmp_Pop_Up).add("Level_Fail_Pop_Up", Level_Fail_Pop_Up).add("Ohh_No_s", Ohh_No_s);
    }
    void start() override;
};

// Drops a fruit or a bomb every 1.5 s from its own height, somewhere between Min_val and Max_val.
// A young child's basket follows a finger only so fast: with Max_Step set, each fruit falls
// within that distance of the fruit before. The first drop can be set apart (First_Drop at
// First_Drop_X): a fruit where the hint hand shows the basket going, never a bomb.
// With Bomb_Apart set, a bomb never falls where the basket must be: it drops at least that far
// beyond the last two fruits (never between them, where the basket is on its way), and while it
// is up (Bomb_Up seconds after it dropped) every new fruit falls on the basket's side of it, at
// least that far off. So the basket can always take every fruit and leave every bomb.
class Fruit_Generator_Mini_Game : public engine::Component {
public:
    static engine::Slot<bool> Fruit_Gene_Bool;

    float Min_val = -5, Max_val = 5;
    float Max_Step = 0;    // 0: anywhere in the range
    float Bomb_Apart = 0;  // 0: bombs anywhere
    double Bomb_Up = 0;
    engine::Prefab First_Drop;
    float First_Drop_X = 0;
    // Fruits (tag "Fruits") and bombs (tag "bomb"); the first 14 are dropped.
    std::vector<engine::Prefab> Fruits_Array;
    engine::Prefab Fruit;
    float Fruit_X_Pose = 0;
    engine::Ref<engine::GameObject> instatiate_fruit;

    void start() override;

private:
    engine::Sequence Drop_Tick();
    float Fruit_X(engine::Random& random);
    float Bomb_X(engine::Random& random) const;

    bool dropped_ = false;
    // The last two fruits dropped (the last first), and the bombs still up.
    std::vector<float> fruits_;
    struct Bomb {
        float x;
        double dropped;
    };
    std::vector<Bomb> bombs_;
};

}  // namespace game
