#pragma once

#include <string_view>

namespace game {

// What the parents set on their screen, saved with the game's other settings.
namespace parent_pref {
inline constexpr std::string_view MusicVolume = "ParentsMusicVolume";  // float 0..1, default 1
inline constexpr std::string_view SoundVolume = "ParentsSoundVolume";  // float 0..1, default 1
// 1 (default): the house promotions (banners, interstitials, app-open ads) may show. Rewarded
// videos stay the child's own choice either way.
inline constexpr std::string_view HousePromotions = "ParentsHousePromotions";
inline constexpr std::string_view Reminders = "ParentsReminders";  // 1 (default): reminders on
}  // namespace parent_pref

bool house_promotions_on();
bool reminders_on();

}  // namespace game
