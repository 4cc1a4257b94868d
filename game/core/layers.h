#pragma once

// Which picture draws over which: the sort orders of the screen canvases (a higher canvas draws
// on top and takes a touch first) and the shared sorting orders of world sprites.
namespace game::layer {

// --- screen canvases ---

// A scene's own canvas: its buttons and, drawn after them on the same canvas, its pop-ups and
// its loading screens.
inline constexpr int scene_canvas = 10;
inline constexpr int popups = scene_canvas;
inline constexpr int loading_screen = scene_canvas;
// The bars and hint hands of the kept record holders, over the scenes they travel through.
inline constexpr int bars = 30;
inline constexpr int hint_hands = bars;
// The no-internet pop-up covers everything the scene shows.
inline constexpr int no_internet = 60;
// The leave dialog of the back key and the home button comes over everything, so there is
// always a way out.
inline constexpr int leave_dialog = 70;

// --- world sprites ---

// The background picture at the back of the world.
inline constexpr int background = -100;
// Bursts of sparkles draw in front of every sprite of a scene.
inline constexpr int bursts = 200;

}  // namespace game::layer
