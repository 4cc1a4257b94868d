#pragma once

#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/sequence.h"
#include "engine/slot.h"
#include "engine/world.h"

namespace game {

// Every change of the coin balance goes through here, wherever it comes from: "TotalCoin" is
// written at once (never below nothing, never past the largest int) and the trace says
// "coin +N REASON" or "coin -N REASON", REASON one word ("tap", "video", "unlock"...).
// Returns the change actually made.
int Change_Balance(int amount, std::string_view reason);

// The scene's coin wallet: the balance display, the coins that fly from where they were earned
// to it, the big coins that rain onto the level-complete pop-up and the earned-coins count-up,
// and next to the balance the skill bar with its star counter.
// Every change of the balance, the skill bar and the star count is written at the moment it is
// earned (the tap on a coin or a bubble), so leaving the scene straight after loses nothing; the
// flying coins and stars, the count-ups and the bar's fill are only pictures that catch up.
// The wallet's pieces are UI objects on one canvas: the flying coins and stars live under
// CoinParent and StarParent, which cover the whole screen, and fly there in canvas units.
class CoinHandler : public engine::Component {
public:
    // The current scene's wallet; the last one started wins.
    static engine::Slot<engine::Ref<CoinHandler>> Instance;

    engine::Ref<engine::Text> CoinText;
    engine::Ref<engine::Text> EarnCoinText;
    engine::Prefab CoinPrefeb;
    engine::Ref<engine::GameObject> CoinBar;
    engine::Ref<engine::GameObject> CoinParent;
    // A big coin: a root whose first child carries the picture, a CoinMethod and the button,
    // with its burst as that child's own first child. Only a wallet with the level-complete
    // pop-ups has it, with its landing slots and the earned-coins text.
    engine::Prefab LevelCompleteCoinPrefeb;
    std::vector<engine::Ref<engine::GameObject>> LevelCompleteCoinPos;
    std::vector<int> PositionIndexHolder;
    int CoinRange = 0;
    int CountStar = 0;

    // The skill bar.
    engine::Ref<engine::Image> SkillBar;
    engine::Ref<engine::GameObject> StarBar;
    engine::Ref<engine::GameObject> StarParent;
    engine::Prefab StarPrefeb;
    float SkillBarSkillSet = 10;
    engine::Ref<engine::Text> SkillStarText;
    bool StopCorutine = false;

    void fields(engine::FieldList& f) const override;
    void start() override;

    // Coins added or spent at once, each written to "TotalCoin" straight away; `reason` is the
    // word the trace gives. Both return the change made.
    int AddSimpleCoin(int amount, std::string_view reason);
    int DetectCoin(int amount);
    // One coin flying from `from` to the balance; with a skill star beside it.
    void GenerateCoin(engine::Ref<engine::GameObject> from);
    void GenerateCoin_Star(engine::Ref<engine::GameObject> from);
    void GenerateStar(engine::Ref<engine::GameObject> from);
    // The level-complete shower of 5 to 7 big coins.
    void StartLevelCompleteCoin();
    // A big coin was tapped at `from`.
    void GenerateCoinForBigCoin(engine::Ref<engine::GameObject> from);
    // The counter pop-up counts the coins earned in this level up to TotalEarnCoin.
    void EarnCoinPopUp();
    // The double-coins button: twice the level's coins once more.
    void DoubleTheEarnCoin();
    // Coins paid on the counter pop-up (its doubling, its video): they count as the level's, and
    // the counter counts on to the level's new total once its own count-up is over.
    void AddEarnedCoin(int amount, std::string_view reason);
    // The counter pop-up's Next: back to cook again.
    void OnClickNextBtn();

    engine::Sequence FillSkillBar(int steps);
    engine::Sequence CompleteSkillBar();
    void ReSet_SkillBar();

    const engine::Operations* operations() const override;

    // True while a skill-bar fill is running; a star that arrives meanwhile waits its turn.
    bool filling_skill_bar() const { return filling_; }

private:
    engine::Sequence Flying_Coin(engine::Ref<engine::GameObject> from, int paid);
    engine::Sequence Flying_Star(engine::Ref<engine::GameObject> from);
    engine::Sequence Balance_Count_Up(int amount);
    engine::Sequence Level_Complete_Coin();
    engine::Sequence Earn_Coin_Count_Up();
    engine::Sequence Count_On_Earned();
    engine::Sequence Pulse_Coin_Text();
    void show_balance(int balance);
    // One skill step, stored at once: a full bar turns into a skill star and empties.
    void Add_Skill_Step();
    bool filling_ = false;
    // What the pictures show, which may trail what is stored while coins and stars fly.
    int shown_balance_ = 0;
    float shown_fill_ = 0;
    int shown_stars_ = 0;
    int shown_earned_ = 0;
    bool counting_earned_ = false;
    bool earned_counted_ = false;
};

// The big level-complete coin: it idles until tapped, then pays its coin.
class CoinMethod : public engine::Component {
public:
    void AssignEffect();
    void DestroyCoin();
    const engine::Operations* operations() const override;
    // Landed in its place and waiting for its tap (what the shower's hint hand points at).
    bool Waiting() const { return landed_ && !tapped_; }

private:
    engine::Sequence Destroy_Coin();
    bool tapped_ = false;
    bool landed_ = false;
};

// Plays the sound on the named scene object, when the scene has one.
void play_named_sound(std::string_view object_name);

}  // namespace game
