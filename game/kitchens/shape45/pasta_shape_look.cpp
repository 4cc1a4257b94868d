/*
 * Swaps in the picture and default animation state that belong to the chosen shape when the piece
 * awakes.
 */
#include "game/kitchens/shape45/pasta_shape_look.h"

#include "engine/animation.h"
#include "engine/render.h"
#include "game/core/game_manager.h"

namespace game {

namespace {

const std::string* for_shape(const std::vector<std::string>& list, int shape) {
    // Shape 4 reads index 3; with five entries, shapes 0 and 6 give null. The returned pointer
    // refers into the list itself.
    if (shape < 1 || shape > static_cast<int>(list.size())) return nullptr;
    const std::string& chosen = list[shape - 1];
    return chosen.empty() ? nullptr : &chosen;
}

}  // namespace

void Pasta_Shape_Look::awake() {
    int shape = GameManager::Instance().G_Pasta_Shape;
    if (const std::string* sprite = for_shape(Sprites, shape))
        if (auto renderer = component<engine::SpriteRenderer>()) renderer->sprite = *sprite;
    if (const std::string* state = for_shape(States, shape))
        if (auto animator = component<engine::Animator>()) animator->default_state = *state;
}

}  // namespace game
