// The friendly stand-in for a kitchen that is still being built: the child who reaches it
// sees a finished dish, hears a well done, and has a big Home button back to the menus.
#include <string>

#include "engine/log.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "game/core/way_home.h"
#include "game/core/cue_setup.h"
#include "game/core/home_btn.h"
#include "game/effects/scene_props.h"
#include "game/kitchens/decoration/drags.h"
#include "game/core/scene_builders.h"
#include "game/core/scene_parts.h"
#include "game/core/menu_parts.h"

namespace game::scenes {

using namespace common;

namespace {
constexpr Vec3 kDish{0, -0.6f, 0};
constexpr int kDishOrder = 5;
constexpr Vec3 kSpoon{4.2f, -1.4f, 0};
constexpr Place kBanner{{0, -110}, {820, 160}, {0.5f, 1}};
constexpr Place kHome{{0, 175}, {170, 170}, {0.5f, 0}};
}  // namespace

void build_coming_soon(World& world, const std::string& scene_name) {
    engine::log_line("scene " + scene_name + " is not built yet");
    camera(world);
    background(world, "kitchen_bg");
    add_cue_objects(world);
    props::eatable_dish(world, sprite(world, "Coming_Soon_Dish", "pasta_bowl_full", kDish, kDishOrder));
    // A spoon to play with beside it; it always goes back to its place.
    auto spoon = sprite(world, "Coming_Soon_Spoon", "wooden_spoon", kSpoon, kDishOrder);
    spoon->add_component<engine::BoxCollider>()->size = {0.9f, 1.6f, 4};
    spoon->add_component<dg>()->screenPoint = {0, 0, 10};

    Ref<GameObject> controller = world.create("Coming_Soon");
    auto home = controller->add_component<Home_Btn>();

    Ref<GameObject> ui = canvas(world);
    auto banner = ui_image(world, "Coming_Soon_Banner", ui, "title_banner", kBanner);
    ui_text(world, {.name = "Coming_Soon_Text",
                    .parent = banner->game_object().ref(),
                    .text = "More cooking soon!",
                    .place = {{0, 12}, {640, 90}},
                    .size = 42,
                    .color = color::cream,
                    .outline = true});
    ui_button(world, "Home_Btn", ui, "btn_home", kHome, menu::click_then(call(home, &Home_Btn::Home_Btn_Main)));
    // Like every kitchen, the back key asks, then goes to the mode selection.
    add_way_home(world, ui, {.home_button = false});
}

}  // namespace game::scenes
