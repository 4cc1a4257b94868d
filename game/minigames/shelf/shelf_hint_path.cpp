#include "game/minigames/shelf/shelf_hint_path.h"

#include <algorithm>
#include <cmath>

#include "engine/math.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/minigames/shelf/placed_item_coll.h"

namespace game {

namespace {

// One glide: a pause on the grocery, the way to the shelf, a pause on the outline.
constexpr double kGlideSeconds = 2.2;
constexpr double kLeave = 0.3, kArrive = 1.6;
// The hand floats in front of everything it points at.
constexpr float kHandZ = -3;

}  // namespace

void Shelf_Hint_Path::update() {
    // The first place whose grocery is not on the shelf yet.
    engine::GameObject* place = nullptr;
    engine::GameObject* item = nullptr;
    for (auto& p : Places) {
        engine::GameObject* candidate = p.try_get();
        if (candidate == nullptr) continue;
        auto box = candidate->component<engine::BoxCollider>();
        auto target = candidate->component<Placed_Item_Coll>();
        if (!box || !box->enabled() || !target || !target->col_game_obj) continue;
        place = candidate;
        item = target->col_game_obj.try_get();
        break;
    }
    if (place == nullptr || item == nullptr) {
        game_object().set_active(false);
        return;
    }
    engine::GameObject* hand = Hand.try_get();
    if (hand == nullptr) return;

    t_ = std::fmod(t_ + world().delta_time(), kGlideSeconds);
    float along = static_cast<float>(std::clamp((t_ - kLeave) / (kArrive - kLeave), 0.0, 1.0));
    // Eased so the hand sets off and arrives gently.
    along = along * along * (3 - 2 * along);
    engine::Vec3 from = item->transform().position();
    engine::Vec3 to = place->transform().position();
    engine::Vec3 at = engine::lerp(from, to, along);
    hand->transform().set_position({at.x, at.y, kHandZ});

    if (auto sprite = hand->component<engine::SpriteRenderer>()) {
        double fade_in = std::min(t_ / 0.2, 1.0);
        double fade_out = std::min((kGlideSeconds - t_) / 0.4, 1.0);
        sprite->color.a = static_cast<float>(std::max(0.0, std::min(fade_in, fade_out)));
    }
}

}  // namespace game
