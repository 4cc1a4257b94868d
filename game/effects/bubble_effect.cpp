#include "game/effects/bubble_effect.h"

#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "game/core/coin_handler.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Sequence;
using engine::wait;

engine::Slot<Ref<BubbleEffect>> BubbleEffect::Instance;

namespace {

constexpr double kFirstWave = 0.2;
constexpr double kWaveEvery = 3;
constexpr double kBubblingFor = 15;
constexpr double kBubbleLife = 8;
// Bubbles stand behind everything else a finger can press, though they are drawn over it: a
// bubble drifting past the stove knob or a bottle never takes the press meant for them.
constexpr float kBubbleDepth = 9;

}  // namespace

void BubbleEffect::fields(engine::FieldList& f) const { f.add("SpawnPoint", SpawnPoint); }

void BubbleEffect::start() {
    Instance = ref<BubbleEffect>();
    Start_Bubbling();
}

void BubbleEffect::Start_Bubbling() {
    invoke_repeating(kFirstWave, kWaveEvery, [this] { start_sequence(Bubble_Wave()); });
    invoke(kBubblingFor, [this] { cancel_invokes(); });
}

Sequence BubbleEffect::Bubble_Wave() {
    engine::Random& random = world().random();
    int points = static_cast<int>(SpawnPoint.size());
    // Point 0 is never used: with fewer than two there is nowhere for a bubble to rise.
    if (Bubble_Pref.empty() || points < 2) co_return;
    // With two points (one usable) every wave is one bubble in point 1's column.
    int n = random.range(1, points - 1);
    for (int i = n; i >= 1; --i) {
        const engine::Prefab& pick = Bubble_Pref[random.range(0, static_cast<int>(Bubble_Pref.size()))];
        Ref<GameObject> bubble = world().instantiate(pick);
        if (!bubble) continue;
        bubble->set_active(true);
        float s = random.range(0.8f, 1.3f);
        bubble->transform().set_local_scale({s, s, 1});
        engine::Vec3 from = SpawnPoint[i]->transform().position();
        bubble->transform().set_position({from.x, bubble->transform().position().y, kBubbleDepth});
        int to = random.range(1, points - 1);
        float to_x = SpawnPoint[to]->transform().position().x;
        double seconds = random.range(10.0f, 12.0f);
        tween_move(bubble, {to_x, from.y, kBubbleDepth}, seconds).ease(engine::Ease::Linear);
        co_await wait(random.range(0.01f, 1.0f));
    }
}

void BubbleBtn::start() {
    invoke(kBubbleLife, [this] { engine::destroy(game_object()); });
}

void BubbleBtn::OnClickSimpleBubble() {
    if (popped_) return;
    popped_ = true;
    start_sequence(Pop());
}

void BubbleBtn::OnClickCoinBubble() {
    if (popped_) return;
    popped_ = true;
    if (auto& wallet = CoinHandler::Instance; wallet) wallet->GenerateCoin_Star(game_object().ref());
    start_sequence(Pop());
}

Sequence BubbleBtn::Pop() {
    kill_tweens(game_object());
    if (auto source = component<engine::AudioSource>()) source->play();
    if (auto face = component<engine::SpriteRenderer>()) {
        if (auto& spawner = BubbleEffect::Instance; spawner) face->sprite = spawner->KissSprt;
        // The splash fades as it goes.
        tween_fade(face.get(), 0, 1).ease(engine::Ease::InQuad);
    }
    for (GameObject* child : transform().children())
        for (auto& sprite : child->components<engine::SpriteRenderer>()) sprite->set_enabled(false);
    if (auto collider = component<engine::Collider>()) collider->set_enabled(false);
    co_await wait(0.01);

    co_await wait(1);
    engine::destroy(game_object());
}

const engine::Operations* BubbleBtn::operations() const {
    static const engine::Operations ops = engine::operations_of<BubbleBtn>({
        {"OnClickSimpleBubble", &BubbleBtn::OnClickSimpleBubble},
        {"OnClickCoinBubble", &BubbleBtn::OnClickCoinBubble},
    });
    return &ops;
}

}  // namespace game
