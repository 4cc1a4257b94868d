/*
 * Builds the objects scenes are made of by stacking small helpers: world pieces start from an
 * object placed under a parent, screen pieces from one whose rectangle lay_out fills in, and each
 * richer helper adds a component to the result of a simpler one. A pop-up is thus a group, a veil
 * and a card, and a button is a picture that listens. The helpers keep no state between calls;
 * whatever they make lives in the world passed in, and the caller gets a reference for further
 * changes.
 */
#include "game/core/scene_parts.h"

#include "engine/render.h"
#include "game/core/layers.h"
#include "game/core/multi_rez.h"

namespace game::scenes::common {

namespace {

// Bursts draw in front of every sprite of a scene.
constexpr int kBurstOrder = layers::Burst;

// Stretching is inferred from the numbers, by exact comparison: position 0,0, size 1280 x 720 and
// a centred anchor. The root of ui_popup meets all three and stretches; a group of the same size
// moved by a single unit, or anchored to a corner, keeps its fixed size.
engine::RectTransform& lay_out(GameObject& o, Place place) {
    auto rt = o.add_component<engine::RectTransform>();
    rt->anchor = place.anchor;
    rt->anchored_position = place.pos;
    rt->size = place.size;
    // A group over the whole reference screen covers the whole screen of any shape.
    rt->stretch = place.pos.x == 0 && place.pos.y == 0 && place.size.x == 1280 && place.size.y == 720 &&
                  place.anchor.x == 0.5f && place.anchor.y == 0.5f;
    return *rt;
}

}  // namespace

// --- world ---

Ref<GameObject> camera(World& world) {
    Ref<GameObject> cam = world.create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().set_local_position({0, 0, -10});
    auto c = cam->add_component<engine::Camera>();
    // Half of the 7.2 unit view height; at 16:9 the width is 7.2 * 16 / 9 = 12.8. One world unit
    // then matches 100 canvas units, as 720 / 7.2 = 100.
    c->half_height = 3.6f;
    c->background = color::cream;
    // Every scene's camera fits itself to the screen's shape.
    cam->add_component<MultiRez>()->fit_all_canvases = true;
    return cam;
}

Ref<GameObject> background(World& world, std::string sprite_name, std::string name) {
    // At z 20, with the camera at z -10 looking along z, the picture lies behind the scene's
    // sprites placed near z 0.
    Ref<GameObject> picture = sprite(world, std::move(name), std::move(sprite_name), {0, 0, 20}, layers::Background);
    picture->add_component<Background_Cover>();
    return picture;
}

Ref<GameObject> group(World& world, std::string name, Vec3 local, Ref<GameObject> parent) {
    Ref<GameObject> o = world.create(std::move(name), parent);
    o->transform().set_local_position(local);
    return o;
}

Ref<GameObject> sprite(World& world, std::string name, std::string sprite_name, Vec3 local, int order,
                       Ref<GameObject> parent) {
    Ref<GameObject> o = group(world, std::move(name), local, parent);
    auto s = o->add_component<engine::SpriteRenderer>();
    s->sprite = std::move(sprite_name);
    s->order = order;
    return o;
}

Ref<engine::Text> world_text(World& world, std::string name, std::string text, Vec3 local, float font_size,
                             engine::Color color, Ref<GameObject> parent) {
    Ref<GameObject> o = group(world, std::move(name), local, parent);
    auto t = o->add_component<engine::Text>();
    t->text = std::move(text);
    t->font_size = font_size;
    t->color = color;
    // World texts are outlined in every case, unlike ui_text, where the definition decides.
    t->outline = true;
    return t;
}

// --- screen ---

Ref<GameObject> canvas(World& world, std::string name, int sort_order, Ref<GameObject> parent) {
    Ref<GameObject> o = world.create(std::move(name), parent);
    auto c = o->add_component<engine::Canvas>();
    c->reference_resolution = {1280, 720};
    c->match_width_or_height = 0.5f;
    c->sort_order = sort_order;
    o->add_component<engine::RectTransform>()->size = {1280, 720};
    return o;
}

Ref<GameObject> ui_group(World& world, std::string name, Ref<GameObject> parent, Place place) {
    Ref<GameObject> o = world.create(std::move(name), parent);
    lay_out(*o, place);
    return o;
}

Ref<engine::Image> ui_image(World& world, std::string name, Ref<GameObject> parent, std::string sprite_name,
                            Place place, Presses presses) {
    Ref<GameObject> o = ui_group(world, std::move(name), parent, place);
    auto img = o->add_component<engine::Image>();
    img->sprite = std::move(sprite_name);
    img->raycast_target = presses == Presses::Caught;
    // The picture keeps its proportions inside the given size. A caller that needs the whole
    // rectangle filled switches this off afterwards, as the veil and the pop-up card do.
    img->preserve_aspect = true;
    return img;
}

Ref<engine::Button> ui_button(World& world, std::string name, Ref<GameObject> parent, std::string sprite_name,
                              Place place, std::function<void()> fn) {
    // The picture must catch presses, or the button on it would have nothing to be tapped.
    auto img = ui_image(world, std::move(name), parent, std::move(sprite_name), place, Presses::Caught);
    auto button = img->game_object().add_component<engine::Button>();
    // An empty function is not registered, since calling one throws; such a button can get its
    // listener later through on_click.
    if (fn) button->add_listener(std::move(fn));
    return button;
}

Ref<engine::Text> ui_text(World& world, TextDef def) {
    Ref<GameObject> o = ui_group(world, std::move(def.name), def.parent, def.place);
    auto t = o->add_component<engine::Text>();
    t->text = std::move(def.text);
    t->font_size = def.size;
    t->color = def.color;
    t->outline = def.outline;
    return t;
}

Ref<engine::Image> ui_veil(World& world, std::string name, Ref<GameObject> parent) {
    // Far larger than the 1280 x 720 reference, so the veil still reaches past the edges on
    // screens of other shapes, without relying on the stretch rule of lay_out.
    auto veil = ui_image(world, std::move(name), parent, "white_pixel", {{0, 0}, {4000, 4000}}, Presses::Caught);
    veil->color = color::dim;
    veil->preserve_aspect = false;
    return veil;
}

Popup ui_popup(World& world, std::string name, Ref<GameObject> parent, std::string card_sprite, Vec2 card_size) {
    Popup p;
    p.root = ui_group(world, std::move(name), parent, {{0, 0}, {1280, 720}});
    ui_veil(world, "Veil", p.root);
    auto card = ui_image(world, "Card", p.root, std::move(card_sprite), {{0, 0}, card_size}, Presses::Caught);
    card->preserve_aspect = false;
    p.card = card->game_object().ref();
    p.modal = p.root->add_component<engine::Modal>();
    // The root is already hidden when the caller receives it, so the pieces put on the card
    // afterwards are added under an inactive parent.
    p.root->set_active(false);
    return p;
}

Ref<engine::Button> back_key_presses(const Popup& popup, Ref<engine::Button> button) {
    // There is one such button per pop-up: a second call replaces the first.
    popup.modal->back_button = button->game_object().ref();
    return button;
}

engine::FloatTrack track(engine::AnimProperty property, std::vector<engine::Keyframe> keys, std::string path) {
    engine::FloatTrack t;
    t.path = std::move(path);
    t.property = property;
    t.keys = std::move(keys);
    return t;
}

// The length is taken as given and not worked out from the keys, so it should match the time of
// the last key. For a loop without a jump, each track should also end on the value it began with.
engine::ClipRef looping_clip(std::string name, float seconds, std::vector<engine::FloatTrack> tracks) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = std::move(name);
    clip->duration = seconds;
    clip->loop = true;
    clip->tracks = std::move(tracks);
    return clip;
}

engine::ClipRef tapping_clip(std::string name) {
    constexpr float kTapSeconds = 0.9f;
    constexpr float kPressedScale = 0.88f;
    constexpr float kHalf = kTapSeconds / 2;
    // Both axes share the same keys, so the hand shrinks evenly: scale 1 at 0 s, 0.88 at 0.45 s,
    // and 1 again at 0.9 s, where the loop restarts.
    return looping_clip(std::move(name), kTapSeconds,
                        {track(engine::AnimProperty::LocalScaleX, {{0, 1}, {kHalf, kPressedScale}, {kTapSeconds, 1}}),
                         track(engine::AnimProperty::LocalScaleY, {{0, 1}, {kHalf, kPressedScale}, {kTapSeconds, 1}})});
}

Ref<engine::Animator> animator(Ref<GameObject> object, engine::ClipRef clip, Clip starts) {
    auto a = object->add_component<engine::Animator>();
    // The name is copied before the clip is moved into the state list, because it also has to
    // serve as the default state. The clip must not be null.
    std::string state = clip->name;
    a->states.emplace_back(state, std::move(clip));
    a->default_state = state;
    // A waiting animator is merely disabled; a script starts it by enabling the component.
    a->set_enabled(starts == Clip::PlaysWhenShown);
    return a;
}

void on_click(Ref<GameObject> button, std::function<void()> fn) {
    // An object without a button is skipped silently, and the function is dropped.
    if (auto b = button->component<engine::Button>()) b->add_listener(std::move(fn));
}

// --- sound and celebration ---

Ref<engine::ParticleSystem> burst(World& world, std::string name, std::string sprite_name, Vec3 local, int count,
                                  Ref<GameObject> parent) {
    Ref<GameObject> o = group(world, std::move(name), local, parent);
    auto p = o->add_component<engine::ParticleSystem>();
    // Particles fly out in all directions and live 1.0 to 1.8 seconds, so a burst has faded within
    // about two seconds of being played.
    p->set({.sprite = std::move(sprite_name),
            .burst_count = count,
            .lifetime_min = 1.0f,
            .lifetime_max = 1.8f,
            .speed_min = 2.0f,
            .speed_max = 4.5f,
            .size_min = 0.3f,
            .size_max = 0.6f,
            .gravity = 3.0f,
            .spread_degrees = 360,
            .rotation_speed = 180,
            .sorting_layer = layers::Over,
            .order = kBurstOrder,
            .play_on_awake = false});
    return p;
}

Ref<engine::AudioSource> sound(World& world, SoundDef def) {
    Ref<GameObject> o = world.create(std::move(def.name), def.parent);
    auto a = o->add_component<engine::AudioSource>();
    a->clip = std::move(def.clip);
    a->play_on_awake = def.on_show;
    a->loop = def.loop;
    return a;
}

}  // namespace game::scenes::common
