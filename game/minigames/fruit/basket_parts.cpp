/*
 * Scores and ends the fruit round from what falls into two trigger boxes. The basket's box sorts
 * arrivals by tag: a fruit is counted and paid for, a bomb loses the round. The floor's box loses
 * it when a fruit lands. The outcome has no variable of its own: it is read back from which end
 * pop-up is active, so showing one is what stops further catches. Ending a round also lowers
 * Fruit_Gene_Bool, which the generator checks at the start of each tick.
 */
#include "game/minigames/fruit/basket_parts.h"

#include "engine/physics.h"
#include "engine/world.h"
#include "game/core/coin_handler.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/minigames/fruit/controller.h"
#include "game/minigames/round_end.h"

namespace game {

namespace {
constexpr double kCaughtFruitGoes = 1.6;

void switch_off_box(engine::GameObject& object) {
    if (auto box = object.component<engine::BoxCollider2D>()) box->set_enabled(false);
    if (auto box = object.component<engine::BoxCollider>()) box->set_enabled(false);
}

void play_own_sound(engine::GameObject& object) {
    if (auto source = object.component<engine::AudioSource>()) source->play();
}

// Sets the pop-ups as opposites, so exactly one is active afterwards. Without a controller nothing
// is shown.
void show_end(bool won) {
    Fruit_Mini_Game_Main* main = Fruit_Mini_Game_Main::_inst.try_get();
    if (main == nullptr) return;
    main->Level_Cmp_Pop_Up->set_active(won);
    main->Level_Fail_Pop_Up->set_active(!won);
}
}  // namespace

// Gravity has to go along with the velocity, or the item would pick up speed again.
void stop_falling(engine::GameObject& item) {
    if (auto body = item.component<engine::Rigidbody2D>()) {
        body->gravity_scale = 0;
        body->velocity = {0, 0};
    }
    if (auto body = item.component<engine::Rigidbody>()) {
        body->use_gravity = false;
        body->velocity = {0, 0, 0};
    }
}

// --- the basket ---

void Basket_Collider::fields(engine::FieldList& f) const {
    f.add("Basket", Basket)
        .add("End_Collider", End_Collider)
        .add("Hit_p", Hit_p)
        .add("Blast_p", Blast_p)
        .add("Count_Text", Count_Text)
        .add("Particle_S", Particle_S);
}

void Basket_Collider::start() { Count_Text->text = "0"; }

bool Basket_Collider::Round_Over() {
    Fruit_Mini_Game_Main* main = Fruit_Mini_Game_Main::_inst.try_get();
    return main != nullptr && (main->Level_Cmp_Pop_Up->active_self() || main->Level_Fail_Pop_Up->active_self());
}

void Basket_Collider::on_trigger_enter_2d(engine::GameObject& other) {
    // Once the round has ended, whatever still drops in is left alone: a lost round does not
    // turn into a win, nor a won one into a loss.
    if (Round_Over()) return;
    if (other.tag == "Fruits")
        Catch_Fruit(other);
    else if (other.tag == "bomb")
        Catch_Bomb(other);
}

void Basket_Collider::Catch_Fruit(engine::GameObject& fruit) {
    count += 1;
    Destroy_Obj = fruit.ref();
    play_own_sound(fruit);
    switch_off_box(fruit);
    // Shrunk out of sight, not destroyed at once, because the sound just started plays from the
    // fruit itself.
    fruit.transform().set_local_scale({0, 0, 0});
    stop_falling(fruit);

    Hit_p->play();
    // Captured as a reference that can be tested: the winning catch destroys everything tagged
    // "Fruits", this one included, before the delay is over.
    engine::Ref<engine::GameObject> caught = fruit.ref();
    invoke(kCaughtFruitGoes, [caught] {
        if (caught) engine::destroy(caught);
    });

    Count_Text->text = std::to_string(count);
    if (CoinHandler* wallet = CoinHandler::Instance.try_get()) wallet->AddSimpleCoin(1, "catch");
    // Limits the draw to the notes really wired: with three, the index is 0 to 2, and with none no
    // note is played.
    int sounds = std::min<int>(kCatchSounds, static_cast<int>(Particle_S.size()));
    if (sounds > 0) Particle_S[world().random().range(0, sounds)]->play();

    // The count rises by one per catch, so equality holds once, on the thirtieth.
    if (count != kFruitsToWin) return;
    trace_round_end(world(), "fruit", Round::Won);
    show_end(true);
    cue().New_P_Ballon();
    cue().Celebration_s();
    switch_off_box(game_object());
    End_Collider->set_active(false);
    Destroy_Generate_item();
}

void Basket_Collider::Catch_Bomb(engine::GameObject& bomb) {
    switch_off_box(*Basket);
    play_own_sound(bomb);
    switch_off_box(bomb);
    stop_falling(bomb);
    bomb.transform().set_local_scale({0, 0, 0});
    Blast_p->play();

    Fruit_Generator_Mini_Game::Fruit_Gene_Bool = false;
    trace_round_end(world(), "fruit", Round::Lost);
    show_end(false);
    if (Fruit_Mini_Game_Main* main = Fruit_Mini_Game_Main::_inst.try_get()) main->Ohh_No_s->play();
    Destroy_Generate_item();
}

void Basket_Collider::Destroy_Generate_item() {
    Fruit_Generator_Mini_Game::Fruit_Gene_Bool = false;
    for (auto& fruit : world().find_all_with_tag("Fruits")) world().destroy(fruit);
    for (auto& bomb : world().find_all_with_tag("bomb")) world().destroy(bomb);
}

void Basket_Collider::Destroy_Item() {
    if (Destroy_Obj) world().destroy(Destroy_Obj);
}

// --- the floor ---

void End_Collider::on_trigger_enter_2d(engine::GameObject& other) {
    if (other.tag != "Fruits") return;
    // Fruit still falling after the round was lost lands the same way, and the round ends once.
    bool already_over = Basket_Collider::Round_Over();
    switch_off_box(*Basket);
    stop_falling(other);
    Fruit_Generator_Mini_Game::Fruit_Gene_Bool = false;
    if (!already_over) trace_round_end(world(), "fruit", Round::Lost);
    show_end(false);
}

}  // namespace game
