#pragma once

// The drawing order of the whole game in one place: world sorting layers and orders, and the sort
// orders of the screen canvases. Back to front within each list. A canvas always draws over the
// world, so a world bar, a world hint and a pop-up never hide one another as long as each keeps
// to its band here and the kitchens keep their world bars clear of the canvas bars.
namespace game::layers {

// --- world sorting layers ---

// Sprites of the scene itself.
inline constexpr const char* World = "Default";
// Everything that must stay over the scene's sprites: hint hands, progress bars, bursts.
inline constexpr const char* Over = "Default_2";

// --- world orders on the "Default" layer ---

// The background picture at the back of the world.
inline constexpr int Background = -100;
inline constexpr int Backdrop = 0;
// A bowl or pan, its layers of content, and its front wall that hides what is inside.
inline constexpr int Bowl = 1;
inline constexpr int Bowl_Layer = 4;
inline constexpr int Bowl_Mixture = 22;
inline constexpr int Pour_Stream = 25;
inline constexpr int Pour = 26;
inline constexpr int Bowl_Front = 30;
// Carried things waiting on the counter, over them while held, and things held over the bowl.
inline constexpr int Item = 12;
inline constexpr int Item_Held = 50;
inline constexpr int Item_Over_Bowl = 29;
inline constexpr int Egg_On_Plate = 24;
inline constexpr int Shelf_Item_Held = 25;
// A machine standing in the scene (the beater).
inline constexpr int Machine = 60;
// A button drawn in the world (the egg's crack button).
inline constexpr int World_Button = 110;
// The tilt-the-device card.
inline constexpr int Tilt_Hint = 130;

// --- world orders on the "Over" layer, back to front: a bar, then a hint, then a burst ---

inline constexpr int Bar = 140;
inline constexpr int Bar_Fill = 141;
// Bubbles floating up through a kitchen (what a bubble carries draws just over its film).
inline constexpr int Bubble = 150;
inline constexpr int Hint_Hand = 160;
inline constexpr int Burst = 200;
inline constexpr int Celebration_Burst = 500;

// --- screen canvases, back to front ---

// A scene's own buttons (Next, home, say it again).
inline constexpr int Canvas_Scene = 10;
// Progress bars kept over the scenes (the recipe book's points bar).
inline constexpr int Canvas_Bars = 30;
// Hint hands on the screen.
inline constexpr int Canvas_Hints = 40;
// Pop-ups (leave dialog, level failed, recipe hint), over every bar and hint.
inline constexpr int Canvas_Popups = 50;
// The achievements button kept across scenes, over the scene's own buttons and bars.
inline constexpr int Canvas_Achievements_Button = 35;
// The achievement list and its notification cards, over the scene's pop-ups.
inline constexpr int Canvas_Achievements = 55;
// The no-internet pop-up, over everything the scene shows.
inline constexpr int Canvas_Top = 60;
// The house promotions of the ad layer (banners, full-screen cards, the rewarded clips).
inline constexpr int Canvas_Ads = 64;
// The parental gate and the parents' screen, over the promotions.
inline constexpr int Canvas_Parents = 66;
// The leave dialog of the back key and the home button comes over everything, so there is
// always a way out.
inline constexpr int Canvas_Leave_Dialog = 70;

}  // namespace game::layers
