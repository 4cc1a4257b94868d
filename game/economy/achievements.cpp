/*
 * Keeps the progress towards achievements, announces it on cards and lists the goals with rewards
 * to claim. A report reaches AchievementUpdater as a signal; it adds to the saved progress, then
 * shows the unlock card or queues a progress card. It finds goals through the key and target lists
 * that AchievementManager fills on its first start, so earlier reports are saved but not
 * announced. PVX_GameData's calls keep progress and flags in the prefs. The shared
 * notificationCount rises with unlocked goals, falls with claims, and drives the circles on the
 * list and on the button.
 */
#include "game/economy/achievements.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "game/core/achievement_progress.h"
#include "game/core/coin_handler.h"
#include "game/core/pref_keys.h"

namespace game {

using engine::Ref;
using engine::Sequence;
using engine::wait;

engine::Slot<int> PVX_GlobalConstant::notificationCount;
engine::Slot<Ref<PVX_GameData>> PVX_GameData::Instance;
engine::Slot<Ref<AchievementUpdater>> AchievementUpdater::Instance;
engine::Slot<Ref<AchievementManager>> AchievementManager::instance;
// This list and the next run in parallel: one index stands for the same goal in both.
engine::Slot<std::vector<std::string>> AchievementManager::achivementKeys;
engine::Slot<std::vector<float>> AchievementManager::achivementTargetPrograss;

namespace {

// How long a notification card stays, and the pause before the next progress card.
constexpr double kCardSeconds = 2;
constexpr double kNextCardDelay = 0.1;

// The reward reaches the balance through the scene's wallet when it has one, so the counter
// on screen follows.
void Pay_Coins(int amount) {
    if (auto* wallet = CoinHandler::Instance.try_get()) {
        wallet->AddSimpleCoin(amount, "medal");
        return;
    }
    Change_Balance(amount, "medal");
}

// Only a stored 1 reads as set; any other number counts as false.
bool stored_flag(const std::string& key) { return engine::world().prefs().get_int(key) == 1; }
void store_flag(const std::string& key, bool value) { engine::world().prefs().set_int(key, value ? 1 : 0); }

void set_text(const Ref<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

// Progress in what the goal's description counts (dishes, points).
std::string shown_progress(const Achievement* record, float progress) {
    // BronzeFree's 30 points at 10 a step show as 3 dishes. Without a record, or with a step of
    // zero or less, the divisor is 1 and the points show as they are.
    float per_step = record && record->PointsPerStep > 0 ? record->PointsPerStep : 1;
    return short_number(progress / per_step);
}

}  // namespace

// A goal's words have to agree with its numbers: SilverFree's target of 100 at 10 a dish is the
// ten dishes it promises.
const std::vector<Achievement>& Achievement_Records() {
    // The progress a free-mode dish adds: its goals are counted in dishes.
    constexpr float kFreeDish = 10;
    // Free mode adds 10 a dish, order mode the judges' marks (0 to 10), the recipe book ten
    // times its points bar: three, ten and thirty good dishes of a mode.
    static const std::vector<Achievement> records{
        {"BronzeFree", "Little Cook", "Cook 3 dishes your way", "medal_locked", "medal_bronze", 20, 30, kFreeDish},
        {"SilverFree", "Happy Cook", "Cook 10 dishes your way", "medal_locked", "medal_silver", 50, 100, kFreeDish},
        {"GoldFree", "Star Cook", "Cook 30 dishes your way", "medal_locked", "medal_gold", 100, 300, kFreeDish},
        {"BronzeOrder", "Kind Waiter", "Win 30 points from the judges", "medal_locked", "medal_bronze", 20, 30},
        {"SilverOrder", "Best Waiter", "Win 100 points from the judges", "medal_locked", "medal_silver", 50, 100},
        {"GoldOrder", "Star Waiter", "Win 300 points from the judges", "medal_locked", "medal_gold", 100, 300},
        {"BronzeMenu", "Recipe Reader", "Win 30 recipe book points", "medal_locked", "medal_bronze", 20, 30},
        {"SilverMenu", "Recipe Keeper", "Win 100 recipe book points", "medal_locked", "medal_silver", 50, 100},
        {"GoldMenu", "Recipe Master", "Win 300 recipe book points", "medal_locked", "medal_gold", 100, 300},
    };
    return records;
}

// --- saved values ---

void PVX_GameData::awake() {
    // The first copy keeps the slot; a later one, such as comes with a reloaded scene, removes its
    // own object.
    if (Instance && Instance.raw() != this) {
        game_object().set_active(false);
        world().destroy(game_object());
        return;
    }
    Instance = ref<PVX_GameData>();
    world().keep_across_loads(game_object());
}

void PVX_GameData::start() { world().input().multi_touch_enabled = false; }

// These calls go straight to the current world's prefs and use no instance state, so they do not
// depend on awake() having run.
float PVX_GameData::GetAchievementProgressData(std::string_view name) {
    return engine::world().prefs().get_float(pref::achievement_progress_key(name));
}

void PVX_GameData::SetAchievementProgressData(std::string_view name, float prograss) {
    engine::world().prefs().set_float(pref::achievement_progress_key(name), prograss);
}

// Claims are looked up by the goal's shown Name, while progress and unlock go by its Key. Changing
// either text in the records loses track of what was saved under the old one.
bool PVX_GameData::GetAchievemenClaim(std::string_view name) {
    return stored_flag(pref::achievement_claimed_key(name));
}

void PVX_GameData::SetAchievemenClaim(std::string_view name, bool value) {
    store_flag(pref::achievement_claimed_key(name), value);
}

bool PVX_GameData::GetAchievemenIsUnlock(std::string_view name) {
    return stored_flag(pref::achievement_unlock_key(name));
}

void PVX_GameData::SetAchievemenIsUnlock(std::string_view name, bool value) {
    store_flag(pref::achievement_unlock_key(name), value);
}

// --- notifications ---

void AchivementUnlockNotification::fields(engine::FieldList& f) const {
    f.add("iconImage", iconImage)
        .add("descriptionText", descriptionText)
        .add("alreadyPoints", alreadyPoints)
        .add("addingPoints", addingPoints);
}

// Switching the card's object on is all a caller does to show it; the timer starts from here.
void AchivementUnlockNotification::on_enable() { start_sequence(Show_For_A_While()); }

Sequence AchivementUnlockNotification::Show_For_A_While() {
    co_await wait(kCardSeconds);
    if (auto* updater = AchievementUpdater::Instance.try_get()) {
        // Only the progress card's own end lets the next one come: the unlock card shows beside
        // it, and its end must not cut short a progress card still on screen.
        if (updater->achivementUpdateNotification.raw() == this) updater->playing = false;
        // This card is still active here. The short wait at the start of Show_Notification() lets
        // the line below switch it off first, so that the next card can be switched on afresh.
        updater->Show_Next_Notification();
    }
    game_object().set_active(false);
}

void AchievementUpdater::fields(engine::FieldList& f) const {
    f.add("achivementUnlockNotification", achivementUnlockNotification)
        .add("achivementUpdateNotification", achivementUpdateNotification);
}

void AchievementUpdater::awake() {
    // The first updater of the run serves every caller.
    // It hears from the moment it is made, so a report of this very frame reaches it.
    if (!Instance) {
        Instance = ref<AchievementUpdater>();
        // A later updater does not subscribe, since two listeners would add every report twice.
        Signal<Achievement_Reported>::subscribe(*this, &AchievementUpdater::Hear);
    }
    world().keep_across_loads(game_object());
}

void AchievementUpdater::Report(std::string_view name, float progress) { Report_Achievement(name, progress); }

void AchievementUpdater::Hear(const Achievement_Reported& report) { Add(report.key, report.progress); }

// Saves the progress first, then ends in one of three ways: silence for an unknown key or a goal
// already unlocked, the unlock card when the target is reached, or a queued progress card.
// BronzeFree at 20 plus 10 reaches its 30 and unlocks; the next dish makes 40 and shows nothing.
void AchievementUpdater::Add(std::string name, float progress) {
    // Read before the addition, because the card shows the old value and the gain separately.
    float before = PVX_GameData::GetAchievementProgressData(name);
    Add_Achievement_Progress(name, progress);

    const auto& keys = AchievementManager::achivementKeys;
    auto at = std::find(keys.begin(), keys.end(), name);
    // A key the list does not know yet keeps its progress and announces nothing.
    if (at == keys.end()) return;
    float target = AchievementManager::achivementTargetPrograss[static_cast<size_t>(at - keys.begin())];

    if (PVX_GameData::GetAchievementProgressData(name) >= target) {
        if (PVX_GameData::GetAchievemenIsUnlock(name)) return;
        // The saved flag makes the unlock happen once per goal, also across runs, and so keeps the
        // count below from rising again for it.
        PVX_GameData::SetAchievemenIsUnlock(name, true);
        achivementUnlockNotification->game_object().set_active(true);
        PVX_GlobalConstant::notificationCount += 1;
        if (const Achievement* record = AchievementManager::Record(name)) {
            set_text(achivementUnlockNotification->descriptionText, record->Name + " is Unlocked");
            if (achivementUnlockNotification->iconImage)
                achivementUnlockNotification->iconImage->sprite = record->IconComplete;
        }
        return;
    }
    // A fresh number for each queued card, so that a second report of the same goal does not
    // replace the first.
    count += 1;
    dictionaryToQue[count] = Queued{name, progress, before};
    Show_Next_Notification();
}

void AchievementUpdater::Show_Next_Notification() {
    if (dictionaryToQue.empty() || playing) return;
    // Set before the sequence begins, so that reports arriving during its wait only join the
    // queue. It is cleared when the progress card ends, or below when the queue turns out empty.
    playing = true;
    start_sequence(Show_Notification());
}

Sequence AchievementUpdater::Show_Notification() {
    co_await wait(kNextCardDelay);
    if (dictionaryToQue.empty()) {
        // Without this no later progress card could start, as no card will come up to clear the
        // flag.
        playing = false;
        co_return;
    }
    // Copied out, because the erase on the next line destroys the queued element.
    Queued next = dictionaryToQue.begin()->second;
    dictionaryToQue.erase(dictionaryToQue.begin());

    AchivementUnlockNotification& card = achivementUpdateNotification.get();
    const Achievement* record = AchievementManager::Record(next.key);
    if (record) {
        if (card.iconImage) card.iconImage->sprite = record->IconComplete;
        set_text(card.descriptionText, record->Name);
    }
    set_text(card.alreadyPoints, shown_progress(record, next.before));
    set_text(card.addingPoints, "+" + shown_progress(record, next.added));
    // Switched on last, with its words already in place. This starts the card's two seconds, whose
    // end clears playing and calls for the next card.
    card.game_object().set_active(true);
}

// --- the list ---

void AchievementItem::fields(engine::FieldList& f) const {
    f.add("image", image)
        .add("name", name)
        .add("Description", Description)
        .add("rewardText", rewardText)
        .add("target", target)
        .add("curentProgress", curentProgress)
        .add("progressSlider", progressSlider)
        .add("claimBtn", claimBtn)
        .add("claimedImage", claimedImage)
        .add("rewardImage", rewardImage);
}

void AchievementItem::start() { SetProgressBar(); }

void AchievementItem::SetProgressBar() {
    // Without a positive target there is nothing to divide by, and the bar stays as it is.
    if (targetP <= 0) return;
    float fill = PVX_GameData::GetAchievementProgressData(key) / targetP;
    // Progress goes on growing past the target: 45 of 30 would be 1.5 and shows as a full bar.
    progressSlider->fill_amount = std::clamp(fill, 0.0f, 1.0f);
}

void AchievementItem::ClaimBtn() {
    // A second tap, or a row whose reward was paid in another list, pays nothing more.
    if (PVX_GameData::GetAchievemenClaim(name->text)) return;
    int reward = 0;
    const std::string& shown = rewardText->text;
    // The whole text must be a number: "50" pays 50, while "50 coins" stops at the space and pays
    // nothing. Nothing has changed by then, so the row can still be claimed later.
    auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), reward);
    if (error != std::errc() || end != shown.data() + shown.size()) {
        engine::log_line("Achievement reward is not a number: " + shown);
        return;
    }
    Pay_Coins(reward);
    claimBtn->set_active(false);
    claimedImage->set_active(true);
    PVX_GlobalConstant::notificationCount = std::max(0, PVX_GlobalConstant::notificationCount - 1);
    // This saved flag is what the check at the top reads on a second tap.
    PVX_GameData::SetAchievemenClaim(name->text, true);
    if (auto* list = AchievementManager::instance.try_get()) list->AchievementNotification();
}

void AchievementManager::fields(engine::FieldList& f) const {
    f.add("achievementsRows", achievementsRows).add("notificationCircle", notificationCircle);
}

void AchievementManager::start() {
    // The copy that comes with a later visit to the menu goes with its holder.
    if (instance && instance.raw() != this) return;
    instance = ref<AchievementManager>();
    // Fills the rows and the key lists once, then hides the list. Later openings refresh it
    // through on_enable().
    InitaiteAchivement();
    game_object().set_active(false);
}

void AchievementManager::on_enable() {
    // Does nothing until the first fill is done; after that each showing picks up the progress
    // made meanwhile.
    if (getAllTargetProcess) InitaiteAchivement();
}

// Fills the rows from the records, on the first start and again at each showing. Only the first
// pass, while getAllTargetProcess is false, appends keys and targets and counts the unclaimed
// rewards; repeating that would double them. Goals unlocked later are counted by
// AchievementUpdater::Add().
void AchievementManager::InitaiteAchivement() {
    for (auto& row : AchivementObjGenrated)
        if (row) row->game_object().set_active(false);
    AchivementObjGenrated.clear();

    // The shorter of the two sets the limit. A goal past the last row gets no key entry either, so
    // its progress is saved without any card.
    size_t rows = std::min(Achievements.size(), achievementsRows.size());
    for (size_t i = 0; i < rows; ++i) {
        const Achievement& record = Achievements[i];
        if (!getAllTargetProcess) {
            achivementKeys.push_back(record.Key);
            achivementTargetPrograss.push_back(record.TargetProgress);
        }
        itemInfo = achievementsRows[i];
        AchievementItem& row = itemInfo.get();
        row.game_object().set_active(true);
        AchivementObjGenrated.push_back(itemInfo);
        row.name->text = record.Name;
        row.Description->text = record.Description;
        row.key = record.Key;
        row.targetP = record.TargetProgress;
        // Needs the key and the target set just above.
        row.SetProgressBar();

        float x = PVX_GameData::GetAchievementProgressData(record.Key);
        bool claimed = PVX_GameData::GetAchievemenClaim(record.Name);
        if (x >= record.TargetProgress) {
            row.image->sprite = record.IconComplete;
            row.claimedImage->set_active(claimed);
            row.claimBtn->set_active(!claimed);
            if (!claimed && !getAllTargetProcess) PVX_GlobalConstant::notificationCount += 1;
            row.rewardImage->set_active(false);
            // Shows the target instead of the real progress: SilverFree at 120 of 100 reads 10
            // dishes, not 12.
            row.curentProgress->text = shown_progress(&record, record.TargetProgress);
        } else {
            row.claimedImage->set_active(false);
            row.claimBtn->set_active(false);
            row.rewardImage->set_active(true);
            row.image->sprite = record.IconIncomplete;
            row.curentProgress->text = shown_progress(&record, x);
        }
        row.target->text = shown_progress(&record, record.TargetProgress);
        row.rewardText->text = std::to_string(record.RewardPoints);
        row.currentp = x;
        row.targetP = record.TargetProgress;
        if (achivementContainer) row.game_object().transform().set_parent(achivementContainer.try_get(), false);
    }
    // Set after the loop, so that the whole first pass counts as the first.
    getAllTargetProcess = true;
    AchievementNotification();
}

void AchievementManager::AchievementNotification() {
    if (notificationCircle) notificationCircle->set_active(PVX_GlobalConstant::notificationCount != 0);
}

void AchievementManager::Close() { game_object().set_active(false); }

// Null when there is no list or the key is unknown, which callers have to check. The pointer leads
// into the list's own Achievements and is good only as long as they stay unchanged.
const Achievement* AchievementManager::Record(std::string_view key) {
    auto* list = instance.try_get();
    if (!list) return nullptr;
    for (const Achievement& record : list->Achievements)
        if (record.Key == key) return &record;
    return nullptr;
}

// --- the button ---

void AchivementButton::fields(engine::FieldList& f) const {
    f.add("notificationCircle", notificationCircle).add("notificationCircleText", notificationCircleText);
}

// Sets the circle and its number at once, without waiting for the first update.
void AchivementButton::start() { update(); }

void AchivementButton::update() {
    int waiting = PVX_GlobalConstant::notificationCount;
    // The count is polled, so code that changes it need not know this button; the circle is
    // switched only when its state differs.
    if (notificationCircle->active_self() != (waiting != 0)) notificationCircle->set_active(waiting != 0);
    notificationCircleText->text = std::to_string(waiting);
}

void Open_Achievement_List() {
    // Switching the list on also refreshes its rows through on_enable(); without a list nothing
    // opens.
    if (auto* list = AchievementManager::instance.try_get()) list->game_object().set_active(true);
}

}  // namespace game
