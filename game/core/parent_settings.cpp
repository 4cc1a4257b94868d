/*
 * Reads the parents' switches from the saved preferences on each call, so a change counts at once;
 * a switch never saved counts as on.
 */
#include "game/core/parent_settings.h"

#include "engine/prefs.h"
#include "engine/world.h"
#include "game/core/pref_keys.h"

namespace game {

bool house_promotions_on() { return engine::world().prefs().get_int(parent_pref::HousePromotions, 1) == 1; }

bool rating_prompt_on() { return engine::world().prefs().get_int(parent_pref::RatingPrompt, 1) == 1; }

bool rewarded_offers_on() { return engine::world().prefs().get_int(parent_pref::RewardedOffers, 1) == 1; }

// Both must hold: consent alone does not override the parents' switch.
bool our_promotions_on() { return house_promotions_on() && engine::world().prefs().get_int(pref::PrivacyPolicy) == 1; }

bool reminders_on() { return engine::world().prefs().get_int(parent_pref::Reminders, 1) == 1; }

}  // namespace game
