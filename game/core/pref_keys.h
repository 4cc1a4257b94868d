#pragma once

#include <string>
#include <string_view>

namespace engine {
class Prefs;
}

namespace game::pref {

// Every saved setting of the game, by its key in the preference store. Keys are case-sensitive;
// a key that is absent reads as its default.

// Game keys.
inline constexpr std::string_view TotalCoin = "TotalCoin";            // int, coin balance
inline constexpr std::string_view SkillBarValue = "SkillBarValue";    // float, 0..1
inline constexpr std::string_view SkillStarCount = "SkillStarCount";  // int
inline constexpr std::string_view FreeModePref = "FreeModePref";      // int, free dishes finished, 0..5
inline constexpr std::string_view OrderModePref = "OrderModePref";    // int, order dishes finished, 0..5
inline constexpr std::string_view PrivacyPolicy = "PrivacyPolicy";    // int, 1 accepted, 2 declined
inline constexpr std::string_view Score = "Score";                    // int, best balloon count

// The ad, promotion and reminder layer's keys, listed here so that nothing else reuses them
// (their behaviour is the ad layer's). All ints unless marked.
inline constexpr std::string_view AppOpenAd = "AppOpenAd";              // 1 once app-open ads may be shown
inline constexpr std::string_view BannerStatus = "BannerStatus";        // 1 while the banner is meant to show
inline constexpr std::string_view BigBannerStatus = "BigBannerStatus";  // the same for the large banner
// Index of the ad unit id in use per ad kind; all 0 once the ads service has initialised.
inline constexpr std::string_view InterstitialID = "InterstitialID";
inline constexpr std::string_view BannerID = "BannerID";
inline constexpr std::string_view AppopenID = "AppopenID";
inline constexpr std::string_view BigbannerAdID = "BigbannerAdID";
inline constexpr std::string_view RewardedAdID = "RewardedAdID";
inline constexpr std::string_view updateCounter = "updateCounter";  // version of the remote ad settings copied
// Ad settings copied from the remote settings service.
inline constexpr std::string_view show_banner = "show_banner";
inline constexpr std::string_view banner_type = "banner_type";
inline constexpr std::string_view Show_WJ = "Show_WJ";
inline constexpr std::string_view StartDate = "StartDate";  // string: first-start date, decimal 64-bit date value
inline constexpr std::string_view AppRate = "AppRate";      // 1 once the store rating page was opened
inline constexpr std::string_view ratePopupCount = "ratePopupCount";  // visit counter, default 1
inline constexpr std::string_view privacy = "privacy";                // the main-menu panel's own privacy flag
inline constexpr std::string_view rateus = "rateus";                  // its rating flag
inline constexpr std::string_view NotificationSent = "NotificationSent";  // 1 once the one reminder is scheduled
// (The two string keys of the ad unit identifiers are the ad layer's, named with it.)

// Mode progress never goes past this; the recipe book opens when both modes reach it.
inline constexpr int kModeProgressMax = 5;

// Keys made from scene-object names and achievement records, by plain concatenation.
// An item lock is the item's object name itself (1 unlocked, 0 locked).
inline std::string item_lock_key(std::string_view object_name) { return std::string(object_name); }
// Rewarded videos still to watch before a video-locked item opens.
inline std::string total_video_key(std::string_view object_name) { return std::string(object_name) + "totalVideo"; }
// A level lock is the level button's object name.
inline std::string level_lock_key(std::string_view object_name) { return std::string(object_name); }
// An achievement's progress is stored under its Key (float).
inline std::string achievement_progress_key(std::string_view key) { return std::string(key); }
// 1 once an achievement's reward has been claimed.
inline std::string achievement_claimed_key(std::string_view name) { return "is" + std::string(name); }
// 1 once an achievement's target was reached and its notification queued.
inline std::string achievement_unlock_key(std::string_view key) { return std::string(key) + "unlock"; }

// A flag stored as an int: 1 is true, anything else false.
bool get_flag(const engine::Prefs& prefs, std::string_view key);
void set_flag(engine::Prefs& prefs, std::string_view key, bool value);

}  // namespace game::pref
