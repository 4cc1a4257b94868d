#include "app/test_scene.h"

#include <string>

#include "engine/particles.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/scenes.h"
#include "engine/wave.h"
#include "engine/world.h"
#include "game/autoplay/player.h"

namespace app {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;
using engine::World;

namespace {

// Layout, in world units and canvas units (1280 x 720 reference).
constexpr Vec3 kBowlAt{-3.6f, -1.0f, 0};
constexpr Vec3 kDoughAt{0.2f, -1.6f, 0};
constexpr Vec3 kEggAt{3.4f, 0.6f, 0};
constexpr Vec3 kCoinAt{-0.6f, 1.4f, 0};
constexpr Vec3 kSparklesAt{0.2f, 0.6f, 0};
constexpr Vec2 kBarSize{600, 50};
constexpr float kBarFill = 0.6f;
constexpr float kRadialFill = 0.7f;

Ref<GameObject> sprite(World& w, const char* name, const char* art, Vec3 at, int order, const char* layer = "Default") {
    auto o = w.create(name);
    o->transform().set_local_position(at);
    auto sr = o->add_component<engine::SpriteRenderer>();
    sr->sprite = art;
    sr->order = order;
    sr->sorting_layer = layer;
    return o;
}

Ref<GameObject> ui(World& w, const char* name, Ref<GameObject> parent, Vec2 anchor, Vec2 at, Vec2 size) {
    auto o = w.create(name, parent);
    auto rt = o->add_component<engine::RectTransform>();
    rt->anchor = anchor;
    rt->anchored_position = at;
    rt->size = size;
    return o;
}

Ref<engine::Image> image(Ref<GameObject> o, const char* art) {
    auto img = o->add_component<engine::Image>();
    img->sprite = art;
    return img;
}

void build(World& w) {
    auto camera = w.create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().set_local_position({0, 0, -10});
    camera->add_component<engine::Camera>();

    sprite(w, "Test_Background", "kitchen_bg", {0, 0, 0}, -10);
    sprite(w, "Test_Bowl", "mixing_bowl", kBowlAt, 0);
    // The front of the bowl goes over what is inside it, in the upper layer.
    auto front = sprite(w, "Test_Bowl_Front", "bowl_front", kBowlAt, 0, "Default_2");
    front->component<engine::SpriteRenderer>()->color = {1, 1, 1, 0.85f};

    auto dough = sprite(w, "Test_Dough", "dough_ball", kDoughAt, 1);
    dough->transform().set_local_scale({1.4f, 1.4f, 1});
    dough->add_component<engine::WaveEffect>()->amplitude = 0.06f;

    auto egg = sprite(w, "Test_Egg", "egg", kEggAt, 2);
    egg->transform().set_local_euler({0, 0, 30});
    auto egg_sr = egg->component<engine::SpriteRenderer>();
    egg_sr->flip_x = true;
    egg_sr->color = {1, 0.85f, 0.7f, 1};

    auto coin = sprite(w, "Test_Coin", "coin", kCoinAt, 3);
    coin->transform().set_local_scale({1.5f, 1.5f, 1});

    auto sparkles = w.create("Test_Sparkles");
    sparkles->transform().set_local_position(kSparklesAt);
    auto ps = sparkles->add_component<engine::ParticleSystem>();
    ps->set({.sprite = "particle_star",
             .burst_count = 8,
             .rate = 10,
             .duration = 2,
             .looping = true,
             .lifetime_min = 1.2f,
             .lifetime_max = 2.0f,
             .speed_min = 0.6f,
             .speed_max = 1.4f,
             .size_min = 0.25f,
             .size_max = 0.45f,
             .start_color = {1, 0.9f, 0.3f, 1},
             .gravity = 0.6f,
             .rotation_speed = 90,
             .sorting_layer = "Default_2",
             .order = 5});

    auto canvas_object = w.create("Test_Canvas");
    canvas_object->add_component<engine::Canvas>();

    auto title = ui(w, "Test_Title", canvas_object, {0.5f, 1}, {0, -70}, {1100, 100});
    auto text = title->add_component<engine::Text>();
    text->text = "Pasta Kitchen engine test";
    text->font_size = 60;
    text->color = {1, 1, 1, 1};
    text->outline = true;

    auto bar = ui(w, "Test_Bar", canvas_object, {0.5f, 0}, {0, 90}, kBarSize);
    image(bar, "loading_bar_bg");
    auto fill = ui(w, "Test_Bar_Fill", bar, {0.5f, 0.5f}, {0, 0}, kBarSize);
    auto fill_img = image(fill, "loading_bar_fill");
    fill_img->fill_method = engine::FillMethod::Horizontal;
    fill_img->fill_origin = 0;
    fill_img->fill_amount = kBarFill;
    fill_img->raycast_target = false;

    auto radial = ui(w, "Test_Radial", canvas_object, {1, 0.5f}, {-150, -40}, {180, 180});
    auto radial_img = image(radial, "circle_white");
    radial_img->color = {0.91f, 0.31f, 0.23f, 1};
    radial_img->fill_method = engine::FillMethod::Radial360;
    radial_img->fill_origin = 2;
    radial_img->fill_amount = kRadialFill;
    radial_img->raycast_target = false;

    auto button = ui(w, "Test_Button", canvas_object, {0, 0.5f}, {150, 130}, {180, 180});
    image(button, "btn_play");
    auto btn = button->add_component<engine::Button>();
    auto label = ui(w, "Test_Button_Label", button, {0.5f, 0}, {0, -30}, {240, 50});
    auto label_text = label->add_component<engine::Text>();
    label_text->text = "Tap me";
    label_text->font_size = 34;
    btn->add_listener([] {
        World& world = World::current();
        world.prefs().set_int("Test_Button_Clicks", world.prefs().get_int("Test_Button_Clicks") + 1);
        // A load of a scene that is not in the game: it is refused and this scene stays.
        world.scenes().load("No_Such_Scene");
    });
}

}  // namespace

void register_test_scene(World& world) { world.scenes().add(std::string(kTestScene), build); }

void register_test_routes() {
    game::register_route("engine_test", [](game::Player& p, const game::RouteOptions&) {
        p.step("open the test scene");
        p.load_scene(kTestScene);
        p.wait_scene(kTestScene);
        p.step("tap the button");
        p.tap("Test_Button");
        p.advance(0.5);
    });
    game::register_route("engine_test_stuck", [](game::Player& p, const game::RouteOptions&) {
        p.step("wait for what never comes");
        p.load_scene(kTestScene);
        p.wait_for("No_Such_Object");
    });
}

}  // namespace app
