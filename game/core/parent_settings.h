#pragma once

#include <string_view>

namespace game {

// What the parents set on their screen, saved with the game's other settings.
namespace parent_pref {
inline constexpr std::string_view MusicVolume = "ParentsMusicVolume";  // float 0..1, default 1
inline constexpr std::string_view SoundVolume = "ParentsSoundVolume";  // float 0..1, default 1
// 1 (default): the house promotions may show (banners, interstitials, app-open ads, our other
// games on the menu and the loading screen); 0: none anywhere, and nothing about them is
// fetched. Rewarded videos have their own switch.
inline constexpr std::string_view HousePromotions = "ParentsHousePromotions";
inline constexpr std::string_view Reminders = "ParentsReminders";  // 1 (default): reminders on
// 1 (default): "Do you like Pasta Kitchen?" may ask for a store rating now and then.
inline constexpr std::string_view RatingPrompt = "ParentsRatingPrompt";
// 1 (default): the watch-a-video buttons are offered. Off, coins come from play alone.
inline constexpr std::string_view RewardedOffers = "ParentsRewardedOffers";
}  // namespace parent_pref

bool house_promotions_on();
// What the child may see: the switch on and a grown-up's yes on the consent panel (or here).
bool our_promotions_on();
bool reminders_on();
bool rating_prompt_on();
bool rewarded_offers_on();

}  // namespace game
