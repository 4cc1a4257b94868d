#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/core/game_manager.h"
#include "game/interaction/step_controller_link.h"
#include "game/interaction/tilt_to_pour.h"
#include "game/kitchens/ingredients/step_controller.h"
#include "support/log_capture.h"

namespace fixture {

using namespace engine;

constexpr double kFrame = 1.0 / 60;

using test_support::LogCapture;

// A small kitchen: the game's camera (12.8 x 7.2 world units on 1280 x 720 pixels, centred on
// 0, 0) and a hand that presses, drags and lets go through the engine's input.
struct Kitchen {
    World w;
    // The world's own silent device, which notes every clip started.
    SilentAudio& audio = dynamic_cast<SilentAudio&>(w.audio());

    Kitchen() {
        auto camera = w.create("Main Camera");
        camera->tag = "MainCamera";
        camera->transform().set_local_position({0, 0, -10});
        camera->add_component<Camera>()->half_height = 3.6f;
        auto& gm = game::GameManager::Instance();
        gm.is_old_position = {};
        gm.loading_task = gm.loading_count = gm.G_Count_Shape_Drag = 0;
        w.step(kFrame);
    }

    static Vec2 screen_of(Vec3 world) { return {640 + world.x * 100, 360 - world.y * 100}; }

    // An object with a sprite and a box of 1 x 1 (x 1 in depth) at a world position.
    Ref<GameObject> item(const std::string& name, Vec3 at, bool trigger = true) {
        auto o = w.create(name);
        o->transform().set_local_position(at);
        auto box = o->add_component<BoxCollider>();
        box->is_trigger = trigger;
        o->add_component<SpriteRenderer>();
        return o;
    }
    Ref<GameObject> plain(const std::string& name, bool active = true) {
        auto o = w.create(name);
        o->set_active(active);
        return o;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(kFrame);
    }
    void advance(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }
    void press_at(Vec3 world) {
        w.input().press(screen_of(world));
        w.step(kFrame);
    }
    void move_to(Vec3 world) {
        w.input().move(screen_of(world));
        w.step(kFrame);
    }
    // Moves in a straight line over `steps` frames while held.
    void move_along(Vec3 from, Vec3 to, int steps) {
        for (int i = 1; i <= steps; ++i) move_to(lerp(from, to, static_cast<float>(i) / steps));
    }
    void release() {
        w.input().release();
        w.step(kFrame);
    }
    void tap_at(Vec3 world) {
        press_at(world);
        release();
    }
    void tilt(float x_g) { w.input().acceleration = {x_g, -1, 0}; }
};

// A step controller that only notes what the kit asks of it. A pour sequence behaves as the
// kitchen's do in their first steps: it removes the item's tilt component and, 0.01 s later,
// clears till_check.
struct Fake_Controller : Component, game::Ingrediants_Step_Controller, game::Salt_Step_Controller {
    bool till_check = false;
    std::vector<std::string> started;
    std::vector<std::string> known{"Water_Fill",     "Water_Fill_2", "Milk_Fill",         "Sugar_Fill",
                                   "Flour_Box_Fill", "Flour_Fill",   "After_Oil_Function"};
    Ref<GameObject> tilted_item;
    Ref<GameObject> Beater_Coll, Salt_Layer_In_Pan, Oil_Drops;
    Ref<AudioSource> beater_s, v_add_egg;

    bool get_till_check() const override { return till_check; }
    void set_till_check(bool on) override { till_check = on; }
    bool start_step(const game::Controller_Step& step) override {
        std::string_view name = step.name();
        if (std::find(known.begin(), known.end(), name) == known.end()) return false;
        started.emplace_back(name);
        start_sequence(Pour());
        return true;
    }
    Sequence Pour() {
        if (tilted_item) destroy(tilted_item->component<game::Tilt_To_Pour>());
        co_await wait(0.01);
        till_check = false;
    }
    Ref<GameObject> beater_coll() const override { return Beater_Coll; }
    Ref<AudioSource> beater_sound() const override { return beater_s; }
    Ref<AudioSource> add_egg_voice() const override { return v_add_egg; }
    Ref<GameObject> salt_layer_in_pan() const override { return Salt_Layer_In_Pan; }
    Ref<GameObject> oil_drops() const override { return Oil_Drops; }
};

}  // namespace fixture
