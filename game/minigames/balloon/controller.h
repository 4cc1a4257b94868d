#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/slot.h"
#include "engine/world.h"

namespace game {

// Thirty pops win the balloon game.
inline constexpr int kBalloonsToWin = 30;

// The balloon game's controller: the running pop count and the colour effects of each pop (a
// splash of the balloon's colour where the finger was, the colour's sound and its marker lit).
class Baloon_Handler : public engine::Component {
public:
    static engine::Slot<engine::Ref<Baloon_Handler>> instance;

    engine::Ref<engine::Text> Score;
    int maxPop = 0;
    // The coins the coin balloons of this round paid; the game-over panel shows them.
    int EarnCoin = 0;
    // The round runs: no game over yet.
    bool isBaloon = false;
    engine::Ref<engine::AudioSource> baloonBlast;
    std::vector<engine::Ref<engine::AudioSource>> Clr_Sound;
    std::vector<engine::Ref<engine::ParticleSystem>> Clr_Part;
    std::vector<engine::Ref<engine::Image>> Baloon_Alpha;
    engine::Ref<engine::AudioSource> clr_play_Sound;
    engine::Ref<engine::AudioSource> coinPLay;
    engine::Vec3 pos{};

    void fields(engine::FieldList& f) const override;
    void start() override;

    // The colour effects of a balloon whose sprite is `code` ("1" to "7"; any other plays none).
    void AudioPlay(std::string_view code);
    void CoinPlayMethod();

    // The colour index of a balloon sprite name, or -1.
    static int Colour_Index(std::string_view code);
};

// Releases a balloon every second at its own height, somewhere between Min_val and Max_val,
// about one in five with a coin; at the first release after the thirtieth pop the round is won.
class Baloon_Generator : public engine::Component {
public:
    static engine::Slot<bool> Baloon_Gene_Bool;

    float Min_val = -5, Max_val = 5;
    // The balloon template; each copy gets the sprite of one of Baloon_Sprite.
    engine::Prefab Baloon;
    float Fruit_X_Pose = 0;
    std::vector<engine::Ref<engine::GameObject>> Baloon_Sprite;
    engine::Ref<engine::GameObject> Collider_Game_over;
    engine::Ref<engine::GameObject> Level_Cmp_Pop_Up;
    engine::Ref<engine::GameObject> instatiate_Baloon;

    void fields(engine::FieldList& f) const override;
    void start() override;

private:
    engine::Sequence Spawn_Tick();
    void Level_Complete();
};

}  // namespace game
