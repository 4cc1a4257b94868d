#pragma once

#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "game/core/layers.h"
#include "game/interaction/kitchen_kit.h"

// The kitchen kit's tipping plate: a plate carried over the pot or pan is shown turning there,
// its load sliding off it into what cooks.
namespace game::scenes::kit {

struct TippingPlateDef {
    // The group that plays it, hidden until the plate arrives.
    std::string name{};
    Ref<GameObject> parent{};
    std::string plate = "Plate";
    Vec3 plate_at{};
    float plate_scale = 1;
    std::string load = "Load";
    std::string load_sprite{};
    // How big the load shows, whatever the plate's own size.
    float load_scale = 1;
    // The load lies on the plate and turns with it; otherwise it is drawn beside the plate and
    // only slides (`load_at`, `load_tipped` and `load_lands` are then in the group's space).
    bool load_rides = false;
    // Where the load lies, where it is once the plate has turned, and where it lands.
    Vec3 load_at{}, load_tipped{}, load_lands{};
    // How far the plate turns, by when; when the load has slid off and when it is gone; and
    // when the plate is gone, which ends it.
    float angle{};
    float turned{}, slid{}, load_gone{}, seconds{};
};
// Returns the group, hidden; showing it plays the tipping once.
Ref<GameObject> tipping_plate(World& world, TippingPlateDef def);

// Gives a carried plate its drop receiver R, which knows the plate's name, the place it must
// touch and the hand that points at it (Hand_Plate).
template <class R>
Ref<R> plate_receives(Ref<GameObject> item, std::string place, Ref<GameObject> hand) {
    auto receiver = item->template add_component<R>();
    receiver->Game_Object = item->name;
    receiver->Col_Game_Object = std::move(place);
    receiver->Hand_Plate = std::move(hand);
    return receiver;
}

}  // namespace game::scenes::kit
