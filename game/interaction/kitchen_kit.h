#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "game/core/layers.h"
#include "game/core/way_home.h"
#include "game/core/scene_parts.h"
#include "game/interaction/kit_names.h"
#include "game/interaction/step_controller_link.h"

// The kitchen kit: the pieces every kitchen scene is built from, each made from a definition
// struct with designated initialisers. A kitchen builder sets up the room with kitchen(), then
// lays out its stations (a carried item with its hint hand, the place it is carried to, its pour
// and the layer it leaves in the bowl) and adds only what is its own.
namespace game::scenes::kit {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;
using engine::World;

// --- colliders and places ---

struct BoxDef {
    Vec3 size{1, 1, 4};
    // A trigger reports what enters it; a plain box takes presses and meets triggers.
    bool trigger = false;
    Vec3 center{};
};
Ref<engine::BoxCollider> box(Ref<GameObject> object, BoxDef def);

// A drop place: an empty object with a trigger box, found by its name (the drop targets compare
// it, and the autoplayer drags to it).
struct PlaceDef {
    std::string name{};
    Vec3 at{};
    Vec3 size{};
};
Ref<GameObject> place(World& world, PlaceDef def);

// --- the room ---

struct KitchenDef {
    std::string background{};
    std::string background_name{};
    // Empty for a room without the kitchen table (the shelf game).
    std::string table_sprite = "table_top";
    Vec3 table_at{0, -2.3f, 15};
    // Where the home button and the back key lead, and what the leave dialog says.
    WayHomeDef way_home{};
};
struct Kitchen {
    // The scene's canvas, for its Next button and whatever else it puts on the screen.
    Ref<GameObject> canvas{};
};
// The camera, the background and the table, the cue player and the music, the canvas with the
// way home (back key, leave dialog, home button) and the "say it again" button that replays the
// last spoken prompt. Every kitchen starts with this line.
Kitchen kitchen(World& world, KitchenDef def);

// --- spoken prompts and sounds ---

struct PromptDef {
    std::string name{};
    std::string clip{};
    Ref<GameObject> parent{};
    // Spoken as soon as its object is shown (a prompt on a panel that comes up).
    bool on_show = false;
};
// A spoken prompt. The "say it again" button of the kitchen hears it, and replays it when it was
// the last one spoken.
Ref<engine::AudioSource> prompt(World& world, PromptDef def);

// --- animation clips ---

// A clip that plays once and holds its last frame; its tracks are common::track(...)s.
std::shared_ptr<engine::AnimationClip> once_clip(std::string name, float seconds,
                                                 std::vector<engine::FloatTrack> tracks = {});

// --- hint hands ---

enum class Motion {
    // From `at` to `to` and again: carry this there.
    Glide,
    // Up and down on `at`: tap here.
    Tap,
    // Down from `at` to `to` and back up: put it down in there.
    Beat,
    // To and fro between `at` and `to`, briskly: roll it back and forth.
    Roll,
    // Down on `at`, pressed a long while, then up: hold this down.
    Hold,
};
struct HintDef {
    std::string name{};
    Ref<GameObject> parent{};
    bool shown = false;
    Motion motion = Motion::Glide;
    Vec3 at{};
    Vec3 to{};
    // A hand that goes wherever this goes: `at` and `to` are then from its place (a hand that
    // shows how to roll the pin wherever the child left it).
    Ref<GameObject> rides_on{};
};
// A hint holder that its step shows and hides, with the pointing hand inside it. The hand shows
// within a second of the holder being shown, hides while a finger is down and comes back a
// second after it is lifted, so a child who tries and misses is shown the way again at once.
Ref<GameObject> hint(World& world, HintDef def);

// Makes a hint's hand point at `target`: it shows only while the target is shown and touchable.
void point_at(const Ref<GameObject>& hint, const Ref<GameObject>& target);

// --- the counter ---

// What the stations of one kitchen share: where they are carried to and how they are shown the way.
struct Counter {
    // The drop place they park on, found by its name.
    std::string place{};
    // Where a group that is not on the counter yet waits until its step slides it in.
    Vec3 off_screen{};
    // Where a station's hand glides from and to.
    Vec3 hand_from{};
    Vec3 hand_to{};
    // The tilt-the-device card shown while a parked container waits for a tilt.
    Ref<GameObject> tilt_card{};
    // What the layers lie in (the bowl's contents).
    Ref<GameObject> contents{};
    // Spoken when a container that pours only on a tap parks.
    std::string tap_prompt{};
};

// A hand gliding from `from` to the counter's place: carry this there.
HintDef glide(const Counter& counter, std::string name, Ref<GameObject> parent, bool shown, Vec3 from);

// --- carried items ---

struct CarriedDef {
    std::string name{};
    // Empty for an item drawn by its children (a jug with a full and a half-full picture).
    std::string sprite{};
    Vec3 at{};
    Vec3 box{};
    Ref<GameObject> parent{};
    Ref<GameObject> hand{};
    // False for an item that waits untouchable until its step turns its touch area on.
    bool touchable = true;
    std::string tag = "drag_item";
    int order = layers::Item;
};
// An item the child carries: its picture, its touch area and the scene's drag of type D, whose
// hint hand is `hand`; the hand points at it from then on.
template <class D>
Ref<GameObject> carried(World& world, CarriedDef def);

// Where a carried item parks to be poured, and what it shows there.
struct ParkDef {
    std::string place{};
    Ref<GameObject> hand{};
    Ref<GameObject> till_indication{};
    float x = 0, y = 0;
};
// A hand that taps a parked item while the tilt card shows, hidden until the item parks.
Ref<GameObject> tap_beside_tilt(Ref<GameObject> item, Ref<GameObject> tilt_card);

// Gives a carried item its drop receiver R, which knows the item's name, the place it must touch
// and the hand that points at it.
template <class R>
Ref<R> receives(Ref<GameObject> item, std::string place, Ref<GameObject> hand);

// Gives a carried item its snap-and-tilt receiver R and its tilt component T (off until it parks).
template <class R, class T>
Ref<R> parks(Ref<GameObject> item, ParkDef def);

// --- pours and layers ---

struct PourDef {
    std::string name{};
    std::string particle{};
    Vec3 mouth{};
    // A falling stream under the mouth (milk, water, oil), if any.
    std::string stream{};
    Ref<GameObject> parent{};
    engine::Color color{};
    // Shown from the start (inside a pour animation that shows it).
    bool shown = false;
};
// The particles of a pour, pointing down from the container's mouth, hidden until the pour.
Ref<GameObject> pour(World& world, PourDef def);

struct LayerDef {
    std::string name{};
    std::string sprite{};
    Vec3 at{};
    int order = layers::Bowl_Layer;
    Ref<GameObject> parent{};
    // Hidden until its step shows it (rather than grown from flat by its pour).
    bool hidden = false;
};
// A layer of content in a bowl or pan, flat until its pour grows it to full size.
Ref<GameObject> layer(World& world, LayerDef def);

struct PourAnimDef {
    std::string name{};
    std::string bottle_sprite{};
    Vec3 bottle_at{};
    float angle{};
    PourDef pour{};
    LayerDef layer{};
    Ref<GameObject> parent{};
};
// A bottle poured in place: when shown it turns over the bowl, pours and goes, and its layer grows.
Ref<GameObject> pour_anim(World& world, PourAnimDef def);

// --- progress ---

struct BarDef {
    std::string panel{};
    std::string front{};
    Vec3 at{};
    float seconds{};
    // Its size: 1 is 5 units long.
    float size = 1;
    // Spoken when the bar comes up.
    PromptDef prompt{};
    HintDef hand{};
};
struct Bar {
    Ref<GameObject> panel{}, front{};
};
// A progress bar that fills over `seconds` of its front's animation, with its prompt and hint.
// World bars draw under hint hands (layers.h) and must stand clear of the canvas bars at the top.
Bar progress_bar(World& world, BarDef def);

// --- steps ---

// A press that starts the controller's step (&K::Egg_Btn), while the controller is there.
template <class C>
std::function<void()> step(Ref<C> controller, game::Step<C> step) {
    return [controller, step] {
        if (auto* c = controller.try_get()) c->start_sequence((c->*step)());
    };
}

// --- the Next button ---

struct NextDef {
    Ref<GameObject> canvas{};
    // Its height on the canvas, from the middle.
    float y = -150;
    std::function<void()> on_click;
};
// The Next button, parked off screen to the right of the canvas until its controller slides it
// in (game/interaction/next_slide.h).
Ref<GameObject> next_button(World& world, NextDef def);

struct NextToDef {
    Ref<GameObject> canvas{};
    float y = -150;
    // The scene a tap on it loads (scene::...).
    std::string_view scene{};
};
// The Next button that loads the next scene of the road when tapped.
Ref<GameObject> next_to(World& world, NextToDef def);

// --- touch ---

// Turns an item's touch area (its box collider, which takes presses and meets the drop places)
// on or off; an item without one is left as it is.
void set_touch_area(GameObject& item, bool on);
inline void set_touch_area(const Ref<GameObject>& item, bool on) { set_touch_area(*item, on); }

// --- the templates ---

template <class D>
Ref<GameObject> carried(World& world, CarriedDef def) {
    Ref<GameObject> item = def.sprite.empty()
                               ? common::group(world, def.name, def.at, def.parent)
                               : common::sprite(world, def.name, def.sprite, def.at, def.order, def.parent);
    item->tag = def.tag;
    box(item, {.size = def.box})->set_enabled(def.touchable);
    item->add_component<D>()->Hand = def.hand;
    point_at(def.hand, item);
    return item;
}

template <class R>
Ref<R> receives(Ref<GameObject> item, std::string place, Ref<GameObject> hand) {
    auto receiver = item->template add_component<R>();
    receiver->Game_Object = item->name;
    receiver->Col_Game_Object = std::move(place);
    receiver->Hand = std::move(hand);
    return receiver;
}

template <class R, class T>
Ref<R> parks(Ref<GameObject> item, ParkDef def) {
    auto receiver = receives<R>(item, def.place, def.hand);
    receiver->till_indication = def.till_indication;
    receiver->x_pos = def.x;
    receiver->y_pos = def.y;
    item->template add_component<T>()->set_enabled(false);
    // A tap hint on the item points at it while it waits parked.
    if (def.till_indication && def.till_indication->transform().parent() == item.try_get()) {
        point_at(def.till_indication, item);
        return receiver;
    }
    // Beside the tilt card a hand taps the parked item, when a tap pours it too: a child who
    // cannot tilt the device is shown the other way at once.
    bool tap_pours = false;
    for (const auto& row : receiver->taps()) tap_pours = tap_pours || row.item_name == item->name;
    if (def.till_indication && tap_pours) receiver->Tap_Hand = tap_beside_tilt(item, def.till_indication);
    return receiver;
}

}  // namespace game::scenes::kit
