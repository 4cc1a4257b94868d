// "0_Splash_Scene", the first scene of the game: the studio logo builds itself over a sunburst
// (arrows, brackets, bars, the chef face, the name) while the loading bar fills, and after 3 s
// the main menu opens.
#include "engine/render.h"
#include "engine/world.h"
#include "game/menus/room.h"
#include "game/ads/ad_layer_scene.h"
#include "game/economy/achievements_scene.h"
#include "game/ads/cross_promo_scene.h"
#include "game/core/way_home.h"
#include "game/core/cue_setup.h"
#include "game/core/loading_scene_script.h"
#include "game/menus/splash/splash_animation.h"
#include "game/ads/splash_obj.h"
#include "game/effects/fill_up_fast.h"
#include "game/core/scene_builders.h"
#include "game/core/scene_parts.h"

namespace game::scenes {

namespace {

using namespace common;

// Layout, in world units. The logo pieces start where the animation picks them up.
// The arrows wait just inside the screen edges, so the child sees them hop before they bounce
// into the middle (from further out their first second of hops would happen off screen).
// Sorting orders of the logo, back to front: the bars, the arrows, the brackets and the name,
// the face, its eyes.
constexpr int kBarOrder = 2, kArrowOrder = 4, kLineOrder = 5, kFaceOrder = 6, kEyeOrder = 7;
constexpr Vec3 kPinkArrowStart{-5.0f, 0.01f, 0};
constexpr Vec3 kBlueArrowStart{5.0f, -0.016f, 0};
// A little smaller than drawn, so the brackets that flash out of them read clearly.
constexpr Vec3 kArrowSize{0.8f, 0.8f, 1};
// The brackets wait behind the arrows' end points, hidden until they flash out.
constexpr Vec3 kPinkAngularStart{-1.55f, 0.01f, 0};
constexpr Vec3 kBlueAngularStart{1.549f, -0.016f, 0};
// The bars stand outside the brackets at their full height from the first frame: they only
// stretch near the end of the short splash, and stubs would look unfinished until then.
constexpr Vec3 kPinkStraight{-2.45f, 0, 0};
constexpr Vec3 kBlueStraight{2.45f, 0, 0};
constexpr Vec3 kBarStart{1, 1, 1};
// The face drops from above the screen to (0, -1); the face itself sits above that point.
constexpr Vec3 kFaceParentStart{0, 7.5f, -0.5f};
constexpr Vec3 kFaceInParent{0, 1.3f, 0};
constexpr Vec3 kEyesInFace{0, -0.05f, -0.1f};
constexpr float kEyeX = 0.4f;
constexpr Vec3 kNameParent{0, -2.05f, 0};
constexpr Vec3 kFirstWord{-1.7f, 0, 0};
constexpr Vec3 kSecondWord{1.7f, 0, 0};
// The name is there from the first frame (the splash is short); it stretches once the face is in.
constexpr Vec3 kWordStart{1, 0.85f, 1};
// The loading bar, in canvas units near the bottom of the screen.
constexpr Place kBarTrack{{0, -312}, {600, 50}};
}  // namespace

void build_splash(World& world) {
    menu::Room screen = menu::room(world, {.background = "splash_bg"});

    Ref<GameObject> logo = group(world, "Logo", {0, 0, 0});
    logo->add_component<SplashObj>();
    auto animation = logo->add_component<SplashAnimation>();

    sprite(world, "Pink-Straight-Line", "pink_straight_line", kPinkStraight, kBarOrder, logo)
        ->transform()
        .set_local_scale(kBarStart);
    sprite(world, "Blue-Straight-Line", "blue_straight_line", kBlueStraight, kBarOrder, logo)
        ->transform()
        .set_local_scale(kBarStart);

    for (auto [name, art, at] : {std::tuple{"Pink-Angular-Line", "pink_angular_line", kPinkAngularStart},
                                 std::tuple{"Blue-Angular-Line", "blue_angular_line", kBlueAngularStart}}) {
        // Over the arrows, so the flash shows where they meet.
        Ref<GameObject> line = sprite(world, name, art, at, kLineOrder, logo);
        line->component<engine::SpriteRenderer>()->set_enabled(false);
        // The flash of the brackets: off until the animation switches it on.
        line->add_component<FillUpFast>()->set_enabled(false);
    }
    sprite(world, "Pink-Arrow", "pink_arrow", kPinkArrowStart, kArrowOrder, logo)->transform().set_local_scale(kArrowSize);
    sprite(world, "Blue-Arrow", "blue_arrow", kBlueArrowStart, kArrowOrder, logo)->transform().set_local_scale(kArrowSize);

    Ref<GameObject> face_parent = group(world, "FacialParent", kFaceParentStart);
    Ref<GameObject> face = sprite(world, "Logo_Face", "logo_face", kFaceInParent, kFaceOrder, face_parent);
    Ref<GameObject> eyes = group(world, "Open-Eye", kEyesInFace, face);
    sprite(world, "Open-Eye-Left", "open_eye", {-kEyeX, 0, 0}, kEyeOrder, eyes);
    sprite(world, "Open-Eye-Right", "open_eye", {kEyeX, 0, 0}, kEyeOrder, eyes);
    face_parent->set_active(false);
    animation->FacialParent = face_parent;

    Ref<GameObject> name_parent = group(world, "NameParent", kNameParent);
    sprite(world, "Vuzi", "name_word_1", kFirstWord, kLineOrder, name_parent)->transform().set_local_scale(kWordStart);
    sprite(world, "vexor", "name_word_2", kSecondWord, kLineOrder, name_parent)->transform().set_local_scale(kWordStart);

    Ref<GameObject> ui = screen.ui;
    // The logo lasts three seconds and nothing is started yet: the back key leaves the game at
    // once (a question would vanish under the child's finger when the main menu comes).
    add_way_home(world, ui, {.home_button = false, .leave_to = {}, .ask = false});
    auto track = ui_image(world, "Loading_Bar", ui, "loading_bar_bg", kBarTrack);
    track->preserve_aspect = false;
    auto fill =
        ui_image(world, "Loading_Bar_Fill", track->game_object().ref(), "loading_bar_fill", {{0, 0}, kBarTrack.size});
    fill->preserve_aspect = false;
    fill->fill_method = engine::FillMethod::Horizontal;
    fill->fill_origin = 0;
    fill->fill_amount = 0;

    // The ad layer starts here and stays for the whole run.
    add_ad_layer(world);
    add_achievement_data(world);
    add_cross_promo_loaders(world);

    Ref<GameObject> loader = world.create("Loading_Scene");
    loader->add_component<Loading_scene_script>()->filbar = fill;
}

}  // namespace game::scenes
