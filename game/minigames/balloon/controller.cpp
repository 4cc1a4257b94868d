/*
 * Keeps the state of a balloon round and spawns the balloons. Baloon_Handler resets the counters
 * on start and publishes itself in a static slot, through which the balloons, the line and the
 * spawner reach it. Baloon_Generator runs a chain of ticks that wait a second, make a balloon and
 * start the next tick. Pops raise the count in GameManager, and a tick that finds it at the target
 * closes the round as won.
 */
#include "game/minigames/balloon/controller.h"

#include <array>

#include "engine/log.h"
#include "engine/tween.h"
#include "game/core/game_manager.h"
#include "game/core/hidden_button_access.h"
#include "game/minigames/round_end.h"

namespace game {

namespace {
// A coin rides on one balloon in five: a draw of 0 to 4 that comes up 2.
constexpr int kCoinDraw = 2;
constexpr int kCoinDraws = 5;
constexpr engine::Color kMarkerLit{1, 1, 1, 1};
}  // namespace

engine::Slot<engine::Ref<Baloon_Handler>> Baloon_Handler::instance;
engine::Slot<bool> Baloon_Generator::Baloon_Gene_Bool{false};

// --- the controller ---

void Baloon_Handler::fields(engine::FieldList& f) const {
    f.add("Score", Score)
        .add("baloonBlast", baloonBlast)
        .add("Clr_Sound", Clr_Sound)
        .add("Clr_Part", Clr_Part)
        .add("Baloon_Alpha", Baloon_Alpha)
        .add("coinPLay", coinPLay);
}

void Baloon_Handler::start() {
    Show_Achievements_Button();
    EarnCoin = 0;
    maxPop = 0;
    isBaloon = true;
    instance = ref<Baloon_Handler>();
    // The count lives in GameManager, outside this object, so pops left from before would bring
    // the win too early.
    GameManager::Instance().G_Balloon_Count = 0;
}

// Turns a sprite name into a list index: "3" gives 2, and a name outside the seven, or an empty
// one, gives -1.
int Baloon_Handler::Colour_Index(std::string_view code) {
    static constexpr std::array<std::string_view, 7> kCodes{"1", "2", "3", "4", "5", "6", "7"};
    for (int i = 0; i < static_cast<int>(kCodes.size()); ++i)
        if (kCodes[i] == code) return i;
    return -1;
}

void Baloon_Handler::AudioPlay(std::string_view code) {
    int i = Colour_Index(code);
    if (i < 0) return;
    // One index serves all three lists, so colour "7", index 6, needs at least seven entries in
    // each.
    if (i >= static_cast<int>(Clr_Sound.size()) || i >= static_cast<int>(Clr_Part.size()) ||
        i >= static_cast<int>(Baloon_Alpha.size())) {
        engine::log_error("Baloon_Handler: no colour effects for balloon colour " + std::string(code));
        return;
    }
    clr_play_Sound = Clr_Sound[i];
    if (engine::Camera* camera = world().main_camera())
        pos = camera->screen_to_world(world().input().pointer_position, 10);
    engine::ParticleSystem& splash = Clr_Part[i].get();
    splash.transform().set_position({pos.x, pos.y, 0});
    splash.play();
    Baloon_Alpha[i]->color = kMarkerLit;
    clr_play_Sound->play();
}

void Baloon_Handler::CoinPlayMethod() { coinPLay->play(); }

// --- the spawner ---

void Baloon_Generator::fields(engine::FieldList& f) const {
    f.add("Baloon_Sprite", Baloon_Sprite).add("Collider_Game_over", Collider_Game_over).add("Level_Cmp_Pop_Up", Level_Cmp_Pop_Up);
}

void Baloon_Generator::start() {
    Baloon_Gene_Bool = true;
    start_sequence(Spawn_Tick());
}

engine::Sequence Baloon_Generator::Spawn_Tick() {
    if (!Baloon_Gene_Bool) co_return;
    co_await engine::wait(1);

    engine::Random& random = world().random();
    Fruit_X_Pose = random.range(Min_val, Max_val);
    std::string look;
    if (!Baloon_Sprite.empty()) {
        // The upper bound is left out of the draw: three sprites give 0, 1 or 2, so the index
        // stays inside the list.
        int chosen = random.range(0, static_cast<int>(Baloon_Sprite.size()));
        if (auto sprite = Baloon_Sprite[chosen]->component<engine::SpriteRenderer>()) look = sprite->sprite;
    }
    if (Baloon) {
        instatiate_Baloon = world().instantiate(Baloon);
        engine::GameObject& balloon = instatiate_Baloon.get();
        // Baloon_Pressed later reads this name back as the colour code.
        if (auto sprite = balloon.component<engine::SpriteRenderer>()) sprite->sprite = look;
        balloon.transform().set_position({Fruit_X_Pose, transform().position().y, 0});
        balloon.set_active(true);
        if (random.range(0, kCoinDraws) == kCoinDraw)
            if (engine::GameObject* badge = balloon.transform().child(0)) badge->set_active(true);
    } else {
        engine::log_error("Baloon_Generator: the balloon template is not set");
    }

    start_sequence(Spawn_Tick());
    // Checked once per tick, so several pops may land between checks and pass the target; hence at
    // least, not equal.
    if (GameManager::Instance().G_Balloon_Count >= kBalloonsToWin) Level_Complete();
}

void Baloon_Generator::Level_Complete() {
    // A round that already ended at the line stays over: it never turns into a win as well.
    Baloon_Handler* handler = Baloon_Handler::instance.try_get();
    if (handler && !handler->isBaloon) return;
    if (handler) handler->isBaloon = false;
    trace_round_end(world(), "balloon", Round::Won);
    Baloon_Gene_Bool = false;
    Collider_Game_over->set_active(false);
    Level_Cmp_Pop_Up->set_active(true);
    // Back at zero, the count no longer passes the win check in a later tick.
    GameManager::Instance().G_Balloon_Count = 0;
    for (auto& balloon : world().find_all_with_tag("Player")) world().destroy(balloon);
}

}  // namespace game
