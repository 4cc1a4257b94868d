/*
 * Keeps one function-local generator, built on the first call and shared by its callers.
 */
#include "game/core/cosmetic_random.h"

namespace game {

engine::Random& cosmetic_random() {
    static engine::Random random;
    return random;
}

}  // namespace game
