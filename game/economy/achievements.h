#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/sequence.h"
#include "engine/slot.h"
#include "game/core/signals.h"

namespace game {

// One achievement of the list: finished dishes of one mode add to its progress until it
// reaches its target, and then its reward waits to be claimed.
struct Achievement {
    // Its progress is stored under Key; "is" + Name marks its reward as claimed.
    std::string Key;
    std::string Name;
    std::string Description;
    std::string IconIncomplete;
    std::string IconComplete;
    int RewardPoints = 0;
    float TargetProgress = 0;
    // What one of the things the description counts is worth in progress: a free dish adds 10,
    // so "Cook 3 dishes" shows its 30 as 3. The list and the cards show progress in those.
    float PointsPerStep = 1;
};

// The nine achievements of the game: bronze, silver and gold for each of the three modes.
const std::vector<Achievement>& Achievement_Records();

struct PVX_GlobalConstant {
    // Completed achievements whose reward is still waiting, as counted in this run.
    static engine::Slot<int> notificationCount;
};

// The achievements' saved values. Only the first object lives: a copy arriving with a later
// load of its scene goes at once, with everything on its object.
class PVX_GameData : public engine::Component {
public:
    static engine::Slot<engine::Ref<PVX_GameData>> Instance;

    void awake() override;
    void start() override;

    static float GetAchievementProgressData(std::string_view name);
    static void SetAchievementProgressData(std::string_view name, float prograss);
    static bool GetAchievemenClaim(std::string_view name);
    static void SetAchievemenClaim(std::string_view name, bool value);
    static bool GetAchievemenIsUnlock(std::string_view name);
    static void SetAchievemenIsUnlock(std::string_view name, bool value);
};

// A notification card: it stays 2 s once shown, then lets the next one come and hides itself.
class AchivementUnlockNotification : public engine::Component {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> alreadyPoints;
    engine::Ref<engine::Text> addingPoints;

    void fields(engine::FieldList& f) const override;
    void on_enable() override;

private:
    engine::Sequence Show_For_A_While();
};

// Adds progress to the achievements and announces it: a reached target at once, progress one
// card after another in the order it came.
class AchievementUpdater : public engine::Component {
public:
    static engine::Slot<engine::Ref<AchievementUpdater>> Instance;

    struct Queued {
        std::string key;
        float added = 0;
        float before = 0;
    };

    engine::Ref<AchivementUnlockNotification> achivementUnlockNotification;
    engine::Ref<AchivementUnlockNotification> achivementUpdateNotification;
    std::map<int, Queued> dictionaryToQue;
    bool playing = false;
    int count = 0;

    void fields(engine::FieldList& f) const override;
    void awake() override;

    void Add(std::string name, float progress);
    void Hear(const Achievement_Reported& report);
    // Shows the next queued progress card unless one is on screen.
    void Show_Next_Notification();

    // What a finished dish calls (Report_Achievement).
    static void Report(std::string_view name, float progress);

private:
    engine::Sequence Show_Notification();
};

class AchievementManager;

// One row of the achievement list.
class AchievementItem : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> Description;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> target;
    engine::Ref<engine::Text> curentProgress;
    std::string key;
    engine::Ref<engine::Image> progressSlider;
    engine::Ref<engine::GameObject> claimBtn;
    engine::Ref<engine::GameObject> claimedImage;
    engine::Ref<engine::GameObject> rewardImage;
    float currentp = 0;
    float targetP = 0;

    void fields(engine::FieldList& f) const override;
    void start() override;

    void ClaimBtn();
    void SetProgressBar();
};

// The achievement list panel with its claim buttons. Its first fill, when the game's holder
// starts, makes the keys and targets known to the updater and counts the waiting rewards.
class AchievementManager : public engine::Component {
public:
    static engine::Slot<engine::Ref<AchievementManager>> instance;
    // The keys and targets in record order, known from the first fill of the run on.
    static engine::Slot<std::vector<std::string>> achivementKeys;
    static engine::Slot<std::vector<float>> achivementTargetPrograss;

    std::vector<Achievement> Achievements;
    std::vector<engine::Ref<AchievementItem>> achievementsRows;
    engine::Ref<engine::GameObject> achivementContainer;
    std::vector<engine::Ref<AchievementItem>> AchivementObjGenrated;
    engine::Ref<AchievementItem> itemInfo;
    engine::Ref<engine::GameObject> notificationCircle;
    bool getAllTargetProcess = false;

    void fields(engine::FieldList& f) const override;
    void start() override;
    void on_enable() override;

    void InitaiteAchivement();
    void AchievementNotification();
    void Close();

    // The record of a key, if the list has one.
    static const Achievement* Record(std::string_view key);
};

// The achievements button's counter of waiting rewards.
class AchivementButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> notificationCircle;
    engine::Ref<engine::Text> notificationCircleText;

    void fields(engine::FieldList& f) const override;
    void start() override;
    void update() override;
};

// Opens the achievement list (the achievements button).
void Open_Achievement_List();

}  // namespace game
