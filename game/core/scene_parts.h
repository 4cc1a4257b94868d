#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "engine/pointer.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/core/layers.h"

// Building blocks shared by the scene builders: the camera, the background, world sprites,
// the screen canvas with its pictures, buttons and texts, sounds and bursts.
// World positions are in world units (the view is 12.8 x 7.2); UI positions and sizes are in
// canvas units of the 1280 x 720 reference screen, where one unit is one SVG unit of a sprite
// drawn at its own size.
namespace game::scenes::common {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;
using engine::World;

// The game's palette.
namespace color {
inline constexpr engine::Color outline{0.353f, 0.227f, 0.165f, 1};  // #5a3a2a
inline constexpr engine::Color cream{1.0f, 0.953f, 0.871f, 1};      // #fff3de
inline constexpr engine::Color white{1, 1, 1, 1};
inline constexpr engine::Color tomato{0.91f, 0.314f, 0.227f, 1};  // #e8503a
inline constexpr engine::Color basil{0.357f, 0.71f, 0.353f, 1};   // #5bb55a
inline constexpr engine::Color pasta{0.957f, 0.773f, 0.259f, 1};  // #f4c542
inline constexpr engine::Color dim{0.16f, 0.1f, 0.07f, 0.55f};    // behind a pop-up
}  // namespace color

// --- world ---

// The main camera "Main Camera": orthographic, half-height 3.6, looking along z.
Ref<GameObject> camera(World& world);
// A full-screen background picture at the back of the world.
Ref<GameObject> background(World& world, std::string sprite, std::string name = "Background");
// An empty object at a local position.
Ref<GameObject> group(World& world, std::string name, Vec3 local, Ref<GameObject> parent = {});
// A world sprite at a local position, drawn at its SVG size; `order` sorts it.
Ref<GameObject> sprite(World& world, std::string name, std::string sprite, Vec3 local, int order = 0,
                       Ref<GameObject> parent = {});
// A world text (font size in world units x 100).
Ref<engine::Text> world_text(World& world, std::string name, std::string text, Vec3 local, float font_size,
                             engine::Color color = color::white, Ref<GameObject> parent = {});

// --- screen ---

// Where a UI object sits: its anchored position (pivot at the centre) from an anchor point of
// its parent's rect (0..1), and its size.
struct Place {
    Vec2 pos{};
    Vec2 size{100, 100};
    Vec2 anchor{0.5f, 0.5f};
};

// A screen canvas "NAME" over the whole screen (reference 1280 x 720, matching width and height
// half each); a higher sort order draws on top.
Ref<GameObject> canvas(World& world, std::string name = "Canvas", int sort_order = layers::Canvas_Scene,
                       Ref<GameObject> parent = {});
// An empty UI object (a group that lays out its children).
Ref<GameObject> ui_group(World& world, std::string name, Ref<GameObject> parent, Place place);
// A UI picture, saying whether it takes the presses on it (a card or a cover that nothing behind
// it should hear) or lets them through.
enum class Presses { PassThrough, Caught };
Ref<engine::Image> ui_image(World& world, std::string name, Ref<GameObject> parent, std::string sprite, Place place,
                            Presses presses = Presses::PassThrough);
// A UI button showing a sprite; `on_click` runs when it is tapped.
Ref<engine::Button> ui_button(World& world, std::string name, Ref<GameObject> parent, std::string sprite, Place place,
                              std::function<void()> on_click = {});
// A UI text in the game's font.
struct TextDef {
    std::string name{};
    Ref<GameObject> parent{};
    std::string text{};
    Place place{};
    float size = 40;
    engine::Color color = color::outline;
    // A dark outline round the letters, for a word over a busy picture.
    bool outline = false;
};
Ref<engine::Text> ui_text(World& world, TextDef def);
// A dark veil over the whole screen that catches every press (behind a pop-up).
Ref<engine::Image> ui_veil(World& world, std::string name, Ref<GameObject> parent);
// A pop-up "NAME": a veil over the screen and a card picture in the middle; its pieces go on
// the card. Hidden until something shows it.
// The pop-up holds the child's hands while it is shown (engine::Modal): presses outside it go
// nowhere, and the back key presses the button its builder names as `modal->back_button`.
struct Popup {
    Ref<GameObject> root;
    Ref<GameObject> card;
    Ref<engine::Modal> modal;
};
Popup ui_popup(World& world, std::string name, Ref<GameObject> parent, std::string card_sprite, Vec2 card_size);
// Names the button the back key presses while the pop-up is on top (its close, No or Stay);
// returns the button.
Ref<engine::Button> back_key_presses(const Popup& popup, Ref<engine::Button> button);
// Animation clips for the builders: a looping wobble of one property of an object.
engine::ClipRef looping_clip(std::string name, float seconds, std::vector<engine::FloatTrack> tracks);
engine::FloatTrack track(engine::AnimProperty property, std::vector<engine::Keyframe> keys, std::string path = "");
// The looping clip of a hint hand that taps: it presses in a little about its fingertip and comes
// back, a bit under a second each time.
engine::ClipRef tapping_clip(std::string name);
// An animator that plays one looping clip while it is enabled, saying whether the clip plays as
// soon as its object is shown or waits for a script to start it.
enum class Clip { PlaysWhenShown, WaitsToBeStarted };
Ref<engine::Animator> animator(Ref<GameObject> object, engine::ClipRef clip, Clip starts = Clip::PlaysWhenShown);
// Adds a click listener to the button on an object.
void on_click(Ref<GameObject> button, std::function<void()> fn);

// A member operation of a component, as a click listener; a component gone with its scene is
// caught and logged by the button.
template <class T>
std::function<void()> call(Ref<T> target, void (T::*op)()) {
    return [target, op] { (target.get().*op)(); };
}
template <class T>
std::function<void()> call(Ref<T> target, void (T::*op)(int), int arg) {
    return [target, op, arg] { (target.get().*op)(arg); };
}

// --- sound and celebration ---

// A sound on its own object (a spoken prompt, an effect). The cue player and the music come
// from add_cue_objects (game/core/cue_setup.h).
struct SoundDef {
    std::string name{};
    std::string clip{};
    Ref<GameObject> parent{};
    // Plays as soon as its object is shown (a prompt spoken when its scene or panel comes up).
    bool on_show = false;
    bool loop = false;
};
Ref<engine::AudioSource> sound(World& world, SoundDef def);

// A burst of sprite particles that plays when asked (not when shown).
Ref<engine::ParticleSystem> burst(World& world, std::string name, std::string sprite, Vec3 local, int count,
                                  Ref<GameObject> parent = {});

}  // namespace game::scenes::common
