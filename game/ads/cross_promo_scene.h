#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"

namespace game::scenes {

// The splash's copies of the three promotions of our other apps: they only fetch and cache.
void add_cross_promo_loaders(engine::World& world);
// The main menu's promotion panel "Cross_Promo_Panel" under its holder "Cross_Promo" (shown
// once a run, and only when a cached descriptor has an app with its icon).
void add_cross_promotion_panel(engine::World& world, engine::Ref<engine::GameObject> canvas);
// The native-ad space "Native_Promo" of a loading screen: one of our apps, drawn anew every 10 s.
void add_native_promo(engine::World& world, engine::Ref<engine::GameObject> loading_screen);
// The more-games page "More_Apps_Page" of the parents' screen, hidden until opened.
engine::Ref<engine::GameObject> add_more_apps_page(engine::World& world, engine::Ref<engine::GameObject> canvas);

}  // namespace game::scenes
