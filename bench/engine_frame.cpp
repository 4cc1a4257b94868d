// One headless frame of a busy synthetic scene: 300 objects, 60 trigger colliders,
// 200 running tweens and 30 sequences.
#include <benchmark/benchmark.h>

#include "engine/physics.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "engine/world.h"

using namespace engine;

namespace {

// Load for the sequence scheduler: each round waits a quarter second, about 15 frames, then one
// frame more, and nudges the object. The loop has no end.
struct Busy : Component {
    int steps = 0;
    Sequence Loop() {
        for (;;) {
            co_await wait(0.25);
            ++steps;
            co_await next_frame();
            transform().translate({0.001f, 0, 0});
        }
    }
    void start() override { start_sequence(Loop()); }
};

struct Spinner : Component {
    void update() override { transform().set_local_euler(transform().local_euler() + Vec3{0, 0, 1}); }
};

void build(World& w) {
    auto cam = w.create("Main Camera");
    cam->tag = "MainCamera";
    cam->add_component<Camera>();
    cam->transform().set_local_position({0, 0, -10});
    for (int i = 0; i < 300; ++i) {
        auto o = w.create("item_" + std::to_string(i));
        // A grid of 20 columns and 15 rows: item 45 is column 5, row 2, at x = -3 and y = -2.5.
        float x = static_cast<float>(i % 20) * 0.6f - 6, y = static_cast<float>(i / 20) * 0.45f - 3.4f;
        o->transform().set_local_position({x, y, 0});
        auto sprite = o->add_component<SpriteRenderer>();
        sprite->sprite = "egg";
        sprite->order = i % 7;
        if (i % 3 == 0) o->add_component<Spinner>();
        if (i < 60) {
            auto box = o->add_component<BoxCollider>();
            box->is_trigger = true;
            // Wider than the 0.6 by 0.45 spacing, so neighbouring boxes overlap and the physics
            // has pairs to handle.
            box->size = {0.7f, 0.7f, 1};
        }
        if (i >= 100 && i < 130) o->add_component<Busy>();
        // Durations from 1.0 to 1.4 s keep the tweens from turning all together; -1 repeats
        // without end, so the load stays constant.
        if (i < 200) tween_local_move_y(*o, y + 0.5f, 1.0 + i % 5 * 0.1).loops(-1, LoopType::Yoyo).ease(Ease::InOutSine);
    }
}

void BM_EngineFrame(benchmark::State& state) {
    World w;
    build(w);
    // Two seconds of game time before the clock runs, which keeps the start-up work out of the
    // measurement.
    for (int i = 0; i < 120; ++i) w.step(1.0 / 60);
    for (auto _ : state) {
        w.step(1.0 / 60);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
