/*
 * Dresses props with effect components, setting their fields and leaving the motion to them. A
 * press on the dish's food area reaches EatScript, which holds the dish's FinalScene, and that has
 * the prefab for the bite mark. A title's resting place is read once, and a slide out and back is
 * set round it.
 */
#include "game/effects/scene_props.h"

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "game/core/scene_parts.h"
#include "game/core/motion_effects.h"
#include "game/effects/panel_effects.h"
#include "game/effects/scene_effects.h"

namespace game::scenes::props {

namespace {
// The dish comes this far from the left, tilted, and settles in a second.
constexpr float kRollFrom = 9;
constexpr float kRollTilt = 25;
// Where the taps reach the food: the top of the bowl, clear of the buttons under the dish.
constexpr engine::Vec3 kFoodBox{3.8f, 1.0f, 4};
// With a height of 1.0 round y 0.2, the box covers y -0.3 to 0.7.
constexpr engine::Vec3 kFoodBoxCentre{0, 0.2f, 0};
constexpr float kBiteSize = 0.55f;
constexpr int kBiteOrderAbove = 1;
constexpr double kConfettiSeconds = 3;
// The hand points at the food from its upper right.
constexpr engine::Vec2 kHandFrom{1.3f, 0.9f};
}  // namespace

void eatable_dish(engine::World& world, engine::Ref<engine::GameObject> dish) {
    // The resting place, read before the roll is set up; the hand and the confetti are placed from
    // it too.
    engine::Vec3 home = dish->transform().position();
    auto roll = dish->add_component<MoveHelper>();
    roll->toTransform = MoveHelper::Direction::MoveFrom;
    roll->EndPoint = {home.x - kRollFrom, home.y, home.z};
    // OutBack runs a little past its end and comes back, so the dish overshoots its place before
    // it settles.
    roll->EaseType = engine::Ease::OutBack;
    auto tilt = dish->add_component<RotateHelper>();
    tilt->toTransform = RotateHelper::Direction::RotateFrom;
    tilt->EndingRotation = {0, 0, kRollTilt};
    tilt->EaseType = engine::Ease::OutBack;

    common::sound(world, {.name = "eatingsound", .clip = "slice_plop"});
    auto plate = dish->add_component<FinalScene>();
    // The dish must have a sprite. If its order is 5, bites are drawn at 6 and the hand at 7,
    // above them.
    int order = dish->component<engine::SpriteRenderer>()->order + kBiteOrderAbove;
    plate->DepthMask = [order](engine::World& w) {
        engine::Ref<engine::GameObject> bite = common::sprite(w, "Bite_Mark", "circle_white", {}, order);
        bite->transform().set_local_scale({kBiteSize, kBiteSize, 1});
        bite->component<engine::SpriteRenderer>()->color = common::color::cream;
        return bite;
    };
    // The taps land on the food, an area of the dish's own.
    engine::Ref<engine::GameObject> food = common::group(world, "Coming_Soon_Food", kFoodBoxCentre, dish);
    food->add_component<engine::BoxCollider>()->size = kFoodBox;
    auto eat = food->add_component<EatScript>();
    eat->fsScript = plate;
    engine::Ref<engine::GameObject> hand = common::sprite(world, "Eat_Hint_Hand", "hint_hand",
                                                          {home.x + kHandFrom.x, home.y + kHandFrom.y, -2}, order + 2);
    hand->add_component<arrowneweffect>();
    // Stays registered after the first bite, so a later press may find the hand already hidden, or
    // gone.
    eat->ActionDownEvent.add([hand] {
        if (hand) hand->set_active(false);
    });

    auto confetti = common::burst(world, "Dish_Confetti", "particle_confetti", {home.x, home.y + 1.5f, 0}, 30);
    confetti->play();
    confetti->game_object().add_component<Destroy_particle>()->time = kConfettiSeconds;
}

// The title needs a RectTransform and must already stand at its final place. Canvas y grows
// upwards, so Down subtracts: from y 300 with by 20 it goes to 280 and back to 300.
void bob_on_open(engine::Ref<engine::GameObject> title, Bob way, float by) {
    bool vertical = way == Bob::Down;
    auto rt = title->component<engine::RectTransform>();
    float rest = vertical ? rt->anchored_position.y : rt->anchored_position.x;
    Scroll_Item_Move_By_Value* slide = vertical ? title->add_component<Scroll_Item_Move_Verticle>().try_get()
                                                : title->add_component<Scroll_Item_Move_By_Value>().try_get();
    slide->Container = title;
    slide->First_Value = vertical ? rest - by : rest + by;
    slide->Second_Value = rest;
}

}  // namespace game::scenes::props
