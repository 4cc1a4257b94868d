/*
 * Adds scenes and self-playing routes that exercise the engine and the ad layer. The main test
 * scene is put together by hand from world sprites, a particle system and a canvas, with small
 * helpers that create an object and hand it back for further changes. The routes find scenes and
 * objects by name, so a name changed in one place must change in the other. Registration has to
 * come before the start scene is loaded and before a route is looked up, as run() does it.
 */
#include "app/test_scene.h"

#include <string>
#include <vector>

#include "engine/particles.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/scenes.h"
#include "engine/wave.h"
#include "engine/world.h"
#include "game/ads/house_ads.h"
#include "game/core/rewarded.h"
#include "game/autoplay/player.h"
#include "game/autoplay/routes_menus.h"
#include "game/core/ad_calls.h"
#include "game/core/scene_names.h"
#include "game/core/parental_gate.h"
#include "game/serving/level_complete/fixture_scene.h"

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
// Shared by the bar and its fill, which sits on the bar's centre, so the two cover each other
// exactly. A fill of 0.6 then shows 360 of the 600 units.
constexpr Vec2 kBarSize{600, 50};
constexpr float kBarFill = 0.6f;
// 0.7 of a full turn is 252 degrees.
constexpr float kRadialFill = 0.7f;

// Makes an object without a parent. The sorting layer counts before the order: the bowl's front
// has order 0 in Default_2 and still covers the dough, which has order 1 in Default.
Ref<GameObject> sprite(World& w, const char* name, const char* art, Vec3 at, int order, const char* layer = "Default") {
    auto o = w.create(name);
    o->transform().set_local_position(at);
    auto sr = o->add_component<engine::SpriteRenderer>();
    sr->sprite = art;
    sr->order = order;
    sr->sorting_layer = layer;
    return o;
}

// The anchor is a fraction of the parent and the position an offset from it, with y upwards. On
// the 1280 x 720 canvas, anchor {1, 0.5} with {-150, -40} gives the point 1130, 320 from the lower
// left corner.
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

// Parents are made before their children, since ui() needs the parent's reference: the canvas,
// then the bar, then its fill.
void build(World& w) {
    auto camera = w.create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().set_local_position({0, 0, -10});
    camera->add_component<engine::Camera>();

    sprite(w, "Test_Background", "kitchen_bg", {0, 0, 0}, -10);
    sprite(w, "Test_Bowl", "mixing_bowl", kBowlAt, 0);
    // The front of the bowl goes over what is inside it, in the upper layer.
    auto front = sprite(w, "Test_Bowl_Front", "bowl_front", kBowlAt, 0, "Default_2");
    // An alpha of 0.85 lets a little of what lies behind the front show through.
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
    // Designated initializers must keep the order in which the struct declares its fields; a field
    // left out keeps its default. At 10 a second and 1.2 to 2 seconds of life, the steady rate
    // alone keeps about 16 stars alive.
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
    // The fill lies over the bar as decoration and is kept out of touch tests.
    fill_img->raycast_target = false;

    auto radial = ui(w, "Test_Radial", canvas_object, {1, 0.5f}, {-150, -40}, {180, 180});
    auto radial_img = image(radial, "circle_white");
    radial_img->color = {0.91f, 0.31f, 0.23f, 1};
    radial_img->fill_method = engine::FillMethod::Radial360;
    radial_img->fill_origin = 2;
    radial_img->fill_amount = kRadialFill;
    radial_img->raycast_target = false;

    // The engine_test route taps this object by its name. The label is its child and so moves with
    // it.
    auto button = ui(w, "Test_Button", canvas_object, {0, 0.5f}, {150, 130}, {180, 180});
    image(button, "btn_play");
    auto btn = button->add_component<engine::Button>();
    auto label = ui(w, "Test_Button_Label", button, {0.5f, 0}, {0, -30}, {240, 50});
    auto label_text = label->add_component<engine::Text>();
    label_text->text = "Tap me";
    label_text->font_size = 34;
    // Captures nothing and asks for the current world at the time of the tap, so it holds no
    // reference to the builder's w.
    btn->add_listener([] {
        World& world = World::current();
        world.prefs().set_int("Test_Button_Clicks", world.prefs().get_int("Test_Button_Clicks") + 1);
        // A load of a scene that is not in the game: it is refused and this scene stays.
        world.scenes().load("No_Such_Scene");
    });
}

}  // namespace

void register_test_scene(World& world) {
    world.scenes().add(std::string(kTestScene), build);
    // The end of a dish, to look at: the stars, and the coin shower.
    world.scenes().add("Level_Complete_Test_Scene",
                       [](World& w) { game::scenes::level_complete::build_fixture(w, false); });
    world.scenes().add("Coin_Shower_Test_Scene", [](World& w) { game::scenes::level_complete::build_fixture(w, true); });
}

// Each route becomes playable with --autoplay under its name. A step is announced before its
// actions, because with --screenshots the picture is taken as the step begins.
void register_test_routes() {
    game::register_route("engine_test", [](game::Player& p, const game::RouteOptions&) {
        p.step("open the test scene");
        p.load_scene(kTestScene);
        p.wait_scene(kTestScene);
        p.step("tap the button");
        p.tap("Test_Button");
        p.advance(0.5);
    });
    // A look at the ad layer as a parent meets it, one screenshot a step with --screenshots:
    // the consent, the gate, the parents' screen, the promotions of the house network.
    game::register_route("ad_layer_tour", [](game::Player& p, const game::RouteOptions&) {
        // Set before the splash scene loads, so the tour meets a first start even when the
        // settings already hold an answer.
        p.world().prefs().set_int("PrivacyPolicy", 0);
        p.load_scene(game::scene::Splash);
        p.wait_scene(game::scene::Main_Menu);
        p.advance(1);
        p.step("the consent panel of a first start");
        game::accept_consent(p);
        p.advance(3);
        p.tap("Parents_Btn");
        p.advance(0.5);
        p.step("the parental gate");
        // The loop runs over its own copy of the answer, so a tap that changes or closes the gate
        // cannot alter the list under it. The digit 7 becomes the key Gate_Key_7.
        for (int digit : std::vector<int>(game::ParentalGate::instance->answer())) {
            p.tap("Gate_Key_" + std::to_string(digit));
            p.advance(0.2);
        }
        p.advance(0.5);
        p.step("the parents' screen");
        // A setting of the parents, kept for the next start.
        p.tap("Parents_Music_Down");
        p.advance(0.3);
        p.tap("Parents_More_Games");
        p.advance(1.5);
        p.step("the page of our other games");
        p.tap("More_Apps_Close");
        p.tap("Parents_Close");
        p.load_scene(game::scene::Main_Menu);
        p.wait_scene(game::scene::Main_Menu);
        // The player closes a card as soon as it can be closed: these frames pass without it.
        auto look = [&p](double seconds) {
            // Steps the world directly, past the player, at 60 frames a second: look(1.5) is about
            // 90 steps.
            for (double t = 0; t < seconds; t += 1.0 / 60) p.world().step(1.0 / 60);
        };
        // The extra 0.2 s carries the scene just past the moment the card may be closed; the
        // advance after the step then lets the player close it.
        look(game::HouseAds::kInterstitialCloseAfter + 0.2);
        p.step("the welcome card of a later start");
        p.advance(1);
        // Asked for before the interstitial, so that the strip is there to see once the
        // interstitial has been closed.
        game::request_show_banner();
        game::request_interstitial(game::Adspref::GameEnd);
        // The step after this shows the ad without its close button only while
        // kInterstitialCloseAfter is longer than 1.5 s.
        look(1.5);
        p.step("an interstitial before its close button");
        look(game::HouseAds::kInterstitialCloseAfter);
        p.step("an interstitial with its close button");
        p.advance(1);
        p.step("the banner strip");
        p.load_scene("Coin_Shower_Test_Scene");
        p.wait_scene("Coin_Shower_Test_Scene");
        p.advance(1);
        // A watch-video button of the coin kind, as the lock pop-ups and the counter have.
        auto caller = p.world().create("Tour_Watch_Video_Btn")->add_component<game::RewardVideoAdCaller_WJ>();
        caller->RewardInteger = 1;
        // Gives the new component a tenth of a second in the world before it is called.
        p.advance(0.1);
        caller->CallRewardedVideo();
        p.advance(game::HouseAds::kRewardedSeconds / 2);
        p.step("a rewarded video half way");
        // The two halves add up to the video's full length, and 0.3 s more puts the picture just
        // after its end.
        p.advance(game::HouseAds::kRewardedSeconds / 2 + 0.3);
        p.step("a rewarded video watched");
        p.advance(game::HouseAds::kRewardedDoneSeconds + 1);
        p.step("the coins after the video");
    });
    // Ends stuck on purpose, which gives exit code 1. It depends on build() making no object
    // called No_Such_Object.
    game::register_route("engine_test_stuck", [](game::Player& p, const game::RouteOptions&) {
        p.step("wait for what never comes");
        p.load_scene(kTestScene);
        p.wait_for("No_Such_Object");
    });
}

}  // namespace app
