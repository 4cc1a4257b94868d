/*
 * Builds the shared pieces of a kitchen scene from definition structs: the room, spoken prompts,
 * hint hands, pours, layers, progress bars and Next buttons. kitchen() puts a Say_It_Again
 * component in the world and prompt() looks it up there, so the room has to be built before its
 * prompts. Larger pieces are put together from smaller ones: pour_anim() uses pour() and layer(),
 * progress_bar() uses prompt() and hint(). Animated pieces pair a clip with the pose the object is
 * built in, so the first keys and that pose have to agree.
 */
#include "game/interaction/kitchen_kit.h"

#include "engine/render.h"
#include "game/core/cue_setup.h"
#include "game/core/way_home.h"
#include "game/core/motion_effects.h"
#include "game/core/multi_rez.h"
#include "game/core/next_btn_pasta.h"
#include "game/interaction/room_props.h"
#include "game/interaction/hint_at_once.h"
#include "game/interaction/say_it_again.h"

namespace game::scenes::kit {

using common::track;
using engine::AnimProperty;

namespace {

// The "say it again" button: in the top left corner, under the home button, large enough for a
// small finger and clear of the bars at the top.
constexpr common::Place kSayAgain{{95, -245}, {130, 130}, {0, 1}};

// The kitchen's own room: a wall 12.8 x 9.6 units, so a 4:3 screen sees more of it without the
// picture growing, and its window and utensil rack clear of the corner buttons: the window left of
// the middle, right of the home and "say it again" buttons, the rack on the right, below the bars
// at the top and left of the trophy. The middle of the wall is the kitchens' own, for what is
// poured and for the tilt card.
constexpr engine::Vec2 kKitchenWall{12.8f, 9.6f};
constexpr Vec3 kWindowAt{-3.85f, 1.55f, 19};
constexpr Vec3 kRackAt{3.25f, 1.8f, 19};

// How far a carried item's hint hand taps, and how much it shrinks as it does.
constexpr float kTapDepth = 0.25f;
constexpr float kTapSquash = 0.9f;

}  // namespace

Ref<engine::BoxCollider> box(Ref<GameObject> object, BoxDef def) {
    auto b = object->add_component<engine::BoxCollider>();
    b->size = def.size;
    b->center = def.center;
    b->is_trigger = def.trigger;
    return b;
}

Ref<GameObject> place(World& world, PlaceDef def) {
    Ref<GameObject> o = common::group(world, std::move(def.name), def.at);
    box(o, {.size = def.size, .trigger = true});
    return o;
}

Kitchen kitchen(World& world, KitchenDef def) {
    common::camera(world);
    // Compared before the name is moved into background() on the next line; after that
    // def.background can't be relied on.
    bool kitchen_room = def.background == "kitchen_bg";
    Ref<GameObject> room = common::background(world, std::move(def.background), std::move(def.background_name));
    if (kitchen_room) {
        room->component<Background_Cover>()->Picture = kKitchenWall;
        // Just in front of the wall; the window's sun twinkles.
        common::sprite(world, "Kitchen_Window", "kitchen_window", kWindowAt, layers::Background);
        common::sprite(world, "Utensil_Rack", "utensil_rack", kRackAt, layers::Background);
        add_window_twinkles(world, room);
    }
    if (!def.table_sprite.empty())
        common::sprite(world, "Table_Top", std::move(def.table_sprite), def.table_at, layers::Backdrop);
    add_cue_objects(world);
    world.create("One_Hint_At_A_Time")->add_component<One_Hint_At_A_Time>();

    Kitchen made;
    made.canvas = common::canvas(world, "Canvas", layers::Canvas_Scene);
    add_way_home(world, made.canvas, def.way_home);
    auto again = common::ui_button(world, "Say_It_Again_Btn", made.canvas, "btn_say_again", kSayAgain);
    // The component sits on the button itself. Its Prompts list is filled later by prompt(), in
    // the order the scene makes its prompts.
    auto say = again->game_object().add_component<Say_It_Again>();
    common::on_click(again->game_object().ref(), common::call(say, &Say_It_Again::Say_Again));
    return made;
}

Ref<engine::AudioSource> prompt(World& world, PromptDef def) {
    auto source = common::sound(world, {.name = std::move(def.name), .clip = std::move(def.clip), .parent = def.parent, .on_show = def.on_show});
    // If kitchen() has not run yet the lookup finds nothing: the sound is still made and returned,
    // but it is not added to the button's list.
    if (auto say = world.find_component<Say_It_Again>()) say->Prompts.push_back(source);
    return source;
}

std::shared_ptr<engine::AnimationClip> once_clip(std::string name, float seconds,
                                                 std::vector<engine::FloatTrack> tracks) {
    // The length comes from `seconds` alone, not from the last key. The clip is returned
    // changeable, so a caller can still add tracks before it goes to an animator, as pour_anim()
    // does for its stream.
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = std::move(name);
    c->duration = seconds;
    c->tracks = std::move(tracks);
    return c;
}

Ref<GameObject> hint(World& world, HintDef def) {
    // The holder is built at its parent's origin and the clip moves the hand inside it, so `at`
    // and `to` are in the parent's space. The name is copied, not moved, because the hand's name
    // is made from it next.
    Ref<GameObject> holder = common::group(world, def.name, {0, 0, 0}, def.parent);
    Ref<GameObject> hand = common::sprite(world, def.name + "_Pointer", "hint_hand", def.at, layers::Hint_Hand, holder);
    hand->component<engine::SpriteRenderer>()->sorting_layer = layers::Over;
    auto soon = holder->add_component<Hint_At_Once>();
    soon->hint_hand = hand;
    soon->Rides_On = def.rides_on;

    Vec3 a = def.at, b = def.to;
    engine::ClipRef motion;
    switch (def.motion) {
        case Motion::Glide:
            // The hand rests at `at` until 0.3 s, travels until 1.5 s and rests at `to` until 2 s.
            // It fades in over the first 0.2 s and out from 1.7 s, so its jump back to the start
            // happens while it is invisible.
            motion = common::looping_clip(
                "hint_glide", 2.0f,
                {track(AnimProperty::LocalPositionX, {{0, a.x}, {0.3f, a.x}, {1.5f, b.x}, {2, b.x}}),
                 track(AnimProperty::LocalPositionY, {{0, a.y}, {0.3f, a.y}, {1.5f, b.y}, {2, b.y}}),
                 track(AnimProperty::ColorA, {{0, 0}, {0.2f, 1}, {1.7f, 1}, {2, 0}})});
            break;
        case Motion::Tap:
            // `at` is the pressed position, reached at 0.4 s when the hand is smallest. With at.y
            // = 1 it goes 0.75, 1, 0.75. X has no track and keeps the sprite's own place; `to` is
            // not used.
            motion = common::looping_clip(
                "hint_tap", 0.8f,
                {track(AnimProperty::LocalPositionY, {{0, a.y - kTapDepth}, {0.4f, a.y}, {0.8f, a.y - kTapDepth}}),
                 track(AnimProperty::LocalScaleX, {{0, 1}, {0.4f, kTapSquash}, {0.8f, 1}}),
                 track(AnimProperty::LocalScaleY, {{0, 1}, {0.4f, kTapSquash}, {0.8f, 1}})});
            break;
        case Motion::Beat:
            // Only the height is animated: the hand stays at at.x, and of `to` just the y counts.
            motion = common::looping_clip("hint_beat", 2.0f,
                                          {track(AnimProperty::LocalPositionY, {{0, a.y}, {1, b.y}, {2, a.y}})});
            break;
        case Motion::Hold:
            // The same press as Tap, but held from 0.3 s to 2.3 s, so the hand stays down for two
            // of the 2.6 seconds.
            motion = common::looping_clip(
                "hint_hold", 2.6f,
                {track(AnimProperty::LocalPositionY, {{0, a.y - kTapDepth}, {0.3f, a.y}, {2.3f, a.y}, {2.6f, a.y - kTapDepth}}),
                 track(AnimProperty::LocalScaleX, {{0, 1}, {0.3f, kTapSquash}, {2.3f, kTapSquash}, {2.6f, 1}}),
                 track(AnimProperty::LocalScaleY, {{0, 1}, {0.3f, kTapSquash}, {2.3f, kTapSquash}, {2.6f, 1}})});
            break;
        case Motion::Roll:
            // The first and last keys are equal, so the loop closes without a jump and needs no
            // fade as Glide does.
            motion = common::looping_clip(
                "hint_roll", 1.6f,
                {track(AnimProperty::LocalPositionX, {{0, a.x}, {0.8f, b.x}, {1.6f, a.x}}),
                 track(AnimProperty::LocalPositionY, {{0, a.y}, {0.8f, b.y}, {1.6f, a.y}})});
            break;
    }
    common::animator(hand, motion);
    holder->set_active(def.shown);
    return holder;
}

void point_at(const Ref<GameObject>& hint, const Ref<GameObject>& target) {
    // An empty hint is accepted, so carried() and parks() can pass on a hand that was not given.
    if (!hint) return;
    if (auto soon = hint->component<Hint_At_Once>()) soon->Target = target;
}

Ref<GameObject> tap_beside_tilt(Ref<GameObject> item, Ref<GameObject> tilt_card) {
    // As a child of the item the hand goes where the item goes, and `at` is an offset from it.
    // `shown` is left at false, so the hand waits until something shows it.
    Ref<GameObject> hand = hint(item->world(), {.name = item->name + "_Tap_Hint",
                                                .parent = item,
                                                .motion = Motion::Tap,
                                                .at = {0.1f, -0.1f, -2}});
    point_at(hand, item);
    hand->component<Hint_At_Once>()->Only_While = std::move(tilt_card);
    return hand;
}

HintDef glide(const Counter& counter, std::string name, Ref<GameObject> parent, bool shown, Vec3 from) {
    // Only the end point comes from the counter. The start is the caller's, so each station's hand
    // can set out from its own item.
    return {.name = std::move(name), .parent = parent, .shown = shown, .at = from, .to = counter.hand_to};
}

Ref<GameObject> pour(World& world, PourDef def) {
    // The group stands at the mouth, so the particles and the stream below it are placed relative
    // to that point and move with it.
    Ref<GameObject> o = common::group(world, std::move(def.name), def.mouth, def.parent);
    auto p = o->add_component<engine::ParticleSystem>();
    // A steady stream while shown, falling from the mouth.
    p->set({.sprite = std::move(def.particle),
            .burst_count = 4,
            .rate = 28,
            .duration = 1,
            .looping = true,
            .lifetime_min = 0.45f,
            .lifetime_max = 0.7f,
            .speed_min = 1.0f,
            .speed_max = 2.0f,
            .size_min = 0.18f,
            .size_max = 0.34f,
            .start_color = def.color,
            .end_alpha = 0.6f,
            .gravity = 6.0f,
            .direction_degrees = -90,
            .spread_degrees = 30,
            .shape_radius = 0.08f,
            .rotation_speed = 90,
            .order = layers::Pour});
    if (!def.stream.empty())
        common::sprite(world, o->name + "_Stream", std::move(def.stream), {0, -1.1f, 0}, layers::Pour_Stream, o);
    o->set_active(def.shown);
    return o;
}

Ref<GameObject> layer(World& world, LayerDef def) {
    // A layer that is not hidden starts at 0.6 wide and zero high, the same values as the first
    // keys of the Layer tracks in pour_anim(). Change them in both places, or the layer jumps when
    // the clip starts.
    Ref<GameObject> o =
        common::sprite(world, std::move(def.name), std::move(def.sprite), def.at, def.order, def.parent);
    // Flat until poured; a layer that is shown instead is simply hidden.
    if (def.hidden)
        o->set_active(false);
    else
        o->transform().set_local_scale({0.6f, 0, 1});
    return o;
}

Ref<GameObject> pour_anim(World& world, PourAnimDef def) {
    Ref<GameObject> anim = common::group(world, std::move(def.name), {0, 0, 0}, def.parent);
    common::sprite(world, "Bottle", std::move(def.bottle_sprite), def.bottle_at, layers::Item_Held, anim);
    // Noted now, because the stream's name is cleared below before pour() is called.
    bool has_stream = !def.pour.stream.empty();
    // The clip finds its objects by the names Bottle, Grains, Stream and Layer, so the names given
    // in the definitions are overwritten.
    def.pour.name = "Grains";
    def.pour.parent = anim;
    def.pour.shown = true;
    Vec3 mouth = def.pour.mouth;
    std::string stream = def.pour.stream;
    // With the name cleared, pour() makes no stream of its own. That one would hang under Grains
    // as Grains_Stream, where the clip's Stream track would not reach it.
    def.pour.stream.clear();
    pour(world, def.pour);
    // Sits 1.1 below the mouth, the same drop pour() uses, but is measured from the group because
    // it is not a child of Grains.
    if (has_stream) common::sprite(world, "Stream", stream, {mouth.x, mouth.y - 1.1f, 0}, layers::Pour_Stream, anim);
    def.layer.name = "Layer";
    def.layer.parent = anim;
    // The layer must not be marked hidden: the clip scales it but has no Active track that would
    // show it.
    layer(world, def.layer);

    float angle = def.angle;
    // The bottle is fully turned at 0.4 s, the grains fall from then until 2.0 s, and the layer
    // grows from 0.5 s to 2.2 s, a little behind them. The bottle turns back by 2.3 s and is
    // hidden at 2.35 s, just before the clip ends.
    auto c = once_clip("pour", 2.5f,
                       {track(AnimProperty::LocalEulerZ, {{0, 0}, {0.4f, angle}, {2.0f, angle}, {2.3f, 0}}, "Bottle"),
                        track(AnimProperty::Active, {{0, 1}, {2.35f, 0}}, "Bottle"),
                        track(AnimProperty::Active, {{0, 0}, {0.4f, 1}, {2.0f, 0}}, "Grains"),
                        track(AnimProperty::LocalScaleX, {{0, 0.6f}, {0.5f, 0.6f}, {2.2f, 1}}, "Layer"),
                        track(AnimProperty::LocalScaleY, {{0, 0}, {0.5f, 0}, {2.2f, 1}}, "Layer")});
    // Comes on 0.05 s after the grains and goes 0.05 s before them.
    if (has_stream) c->tracks.push_back(track(AnimProperty::Active, {{0, 0}, {0.45f, 1}, {1.95f, 0}}, "Stream"));
    common::animator(anim, c);
    anim->set_active(false);
    return anim;
}

Bar progress_bar(World& world, BarDef def) {
    Ref<GameObject> panel = common::group(world, std::move(def.panel), {0, 0, 0});
    auto on_top = [](const Ref<GameObject>& o) {
        o->component<engine::SpriteRenderer>()->sorting_layer = layers::Over;
        return o;
    };
    Ref<GameObject> back = on_top(common::sprite(world, "Bar_Bg", "bar_bg", def.at, layers::Bar, panel));
    back->transform().set_local_scale({def.size, def.size, 1});
    Ref<GameObject> front =
        on_top(common::sprite(world, std::move(def.front), "bar_fill", def.at, layers::Bar_Fill, panel));
    // Grows from its left end: the bar is 5 units long at size 1.
    float half = 2.5f * def.size;
    // Scale and position run together to hold the left end still. At size 1 and at.x 0 the centre
    // goes from -2.5 to 0 while the width goes from 0 to 5; halfway, the centre is at -1.25 and
    // the width 2.5, so the left end is still at -2.5.
    common::animator(front,
                     once_clip("fill", def.seconds,
                               {track(AnimProperty::LocalScaleX, {{0, 0}, {def.seconds, def.size}}),
                                track(AnimProperty::LocalPositionX, {{0, def.at.x - half}, {def.seconds, def.at.x}})}),
                     false);
    // Matches the clip's first key, so the bar is empty before the fill runs. The height is set
    // here because the clip has no track for it.
    front->transform().set_local_scale({0, def.size, 1});
    // Parent and show flags are set here whatever the caller gave, so showing the panel speaks the
    // prompt and brings up the hand with it.
    def.prompt.parent = panel;
    def.prompt.on_show = true;
    prompt(world, def.prompt);
    def.hand.parent = panel;
    def.hand.shown = true;
    hint(world, def.hand);
    panel->set_active(false);
    return {panel, front};
}

Ref<GameObject> next_button(World& world, NextDef def) {
    // Anchored on the right edge: parked off screen at +300, shown at -620 (right of the middle),
    // above the strip where a small wrist rests.
    auto button = common::ui_button(world, "Next_Btn", def.canvas, "next_button",
                                    {{300, def.y}, {240, 120}, {1.0f, 0.5f}}, std::move(def.on_click));
    // A Next button that has come in breathes, so the child sees where to go on.
    button->game_object().add_component<ScaleBtnEffect>();
    return button->game_object().ref();
}

Ref<GameObject> next_to(World& world, NextToDef def) {
    // The click is left empty at first, because its handler calls a component that can only be
    // added once the button exists.
    Ref<GameObject> next = next_button(world, {.canvas = def.canvas, .y = def.y, .on_click = {}});
    auto loads = next->add_component<Next_Btn_Pasta>();
    loads->Scene_Name = std::string(def.scene);
    common::on_click(next, common::call(loads, &Next_Btn_Pasta::Next_Btn_Simple));
    return next;
}

void set_touch_area(GameObject& item, bool on) {
    if (auto touch = item.component<engine::BoxCollider>()) touch->set_enabled(on);
}

}  // namespace game::scenes::kit
