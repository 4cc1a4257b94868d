#include "game/core/coin_handler.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/prefs.h"
#include "engine/scenes.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "game/core/game_manager.h"
#include "game/core/pop_up_handler.h"
#include "game/core/pref_keys.h"
#include "game/core/scene_names.h"
#include "game/core/signals.h"
#include "game/core/ui_burst.h"
#include "game/core/wobble_effects.h"

namespace game {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Ref;
using engine::Sequence;
using engine::Vec2;
using engine::Vec3;
using engine::wait;

engine::Slot<Ref<CoinHandler>> CoinHandler::Instance;

namespace {

// Flying-coin awards stop once the balance is above this.
constexpr int kCoinLimit = 999998;
// A bar this close to full is full: ten steps of a tenth add up to a hair under 1 in floats.
constexpr float kFullBar = 1.0f - 1e-4f;
// Where a big coin starts its fall, above the top of the screen (canvas units).
constexpr float kBigCoinDropHeight = 620;
// The bob of an idle big coin, in canvas units (a fifth of a world unit).
constexpr float kBigCoinBob = 20;

// Where an object is, in the units of `space`, a full-screen UI object: a UI object by the
// centre of its rect, a world object through the main camera.
Vec2 point_in(const GameObject& object, const GameObject& space) {
    // Both objects are brought to screen pixels, then the offset from the centre of the space is
    // divided by the pixels per canvas unit. With a 1280 by 720 space drawn at 1920 by 1080, the
    // screen point (1260, 390) is 300 right of and 150 above the centre, which gives (200, 100).
    // The y difference is taken the other way round because screen y grows downwards and anchored
    // y upwards.
    engine::World& w = space.world();
    Vec2 screen{};
    if (engine::canvas_of(object)) {
        screen = engine::ui_screen_rect(object).center();
    } else if (engine::Camera* camera = w.main_camera()) {
        screen = camera->world_to_screen(object.transform().position());
    }
    engine::Rect area = engine::ui_screen_rect(space);
    auto rt = space.component<engine::RectTransform>();
    Vec2 size = rt ? rt->size : Vec2{1280, 720};
    float per_unit_x = size.x > 0 ? area.size().x / size.x : 1;
    float per_unit_y = size.y > 0 ? area.size().y / size.y : 1;
    // A space with no area on screen would otherwise cause a division by zero below.
    if (per_unit_x <= 0) per_unit_x = 1;
    if (per_unit_y <= 0) per_unit_y = 1;
    Vec2 c = area.center();
    return {(screen.x - c.x) / per_unit_x, (c.y - screen.y) / per_unit_y};
}

// Makes a copy of a template under `parent`, at a point of the parent's rect.
Ref<GameObject> spawn_at(const engine::Prefab& prefab, const Ref<GameObject>& parent, Vec2 at) {
    // The result is empty when no copy could be made, so callers test it before they animate it.
    Ref<GameObject> made = engine::world().instantiate(prefab);
    if (!made) return made;
    made->transform().set_parent(parent.try_get(), false);
    if (auto rt = made->component<engine::RectTransform>()) rt->anchored_position = at;
    made->set_active(true);
    return made;
}

void play_burst(GameObject& object) {
    // A burst object may carry either kind of effect, or both; whichever it has is played.
    if (auto ps = object.component<engine::ParticleSystem>()) ps->play();
    if (auto ui = object.component<UiBurst>()) ui->play();
}

void play_own_sound(const Ref<GameObject>& object) {
    if (!object) return;
    if (auto source = object->component<engine::AudioSource>()) source->play();
}

void set_image_alpha(const Ref<GameObject>& object, float alpha) {
    if (!object) return;
    // The whole colour is replaced, so a tint on the image turns white as soon as its alpha is
    // set.
    if (auto image = object->component<engine::Image>()) image->color = {1, 1, 1, alpha};
}

float image_alpha(const Ref<GameObject>& object) {
    if (!object) return 0;
    auto image = object->component<engine::Image>();
    return image ? image->color.a : 0;
}

// A flying coin or star shrinks into its counter while it spins.
void shrink_and_spin(const Ref<GameObject>& thing) {
    if (!thing) return;
    Vec3 s = thing->transform().local_scale();
    // The target is a fifth of the scale the object has now, so a template of any size shrinks in
    // the same proportion.
    tween_scale(thing, {0.2f * s.x, 0.2f * s.y, s.z}, 0.7).ease(Ease::Linear);
    tween_rotate(thing, {0, 0, 90}, 0.7).ease(Ease::Linear).loops(-1, LoopType::Yoyo);
}

// Then it fades out in ten steps and goes `last_wait` later.
Sequence Fade_And_Remove(Ref<GameObject> thing, double last_wait) {
    constexpr int kFadeSteps = 10;
    for (int i = 0; i < kFadeSteps; ++i) {
        set_image_alpha(thing, image_alpha(thing) - 1.0f / kFadeSteps);
        co_await wait(0.1);
    }
    co_await wait(last_wait);
    if (thing) engine::destroy(thing);
}

}  // namespace

int Change_Balance(int amount, std::string_view reason) {
    engine::World& w = engine::world();
    engine::Prefs& prefs = w.prefs();
    int before = prefs.get_int(pref::TotalCoin);
    std::int64_t sum = std::int64_t{before} + amount;
    // A balance never goes below nothing.
    int after = static_cast<int>(std::clamp<std::int64_t>(sum, 0, INT_MAX));
    prefs.set_int(pref::TotalCoin, after);
    int change = after - before;
    if (change != 0)
        w.trace("coin " + std::string(change > 0 ? "+" : "-") + std::to_string(change > 0 ? change : -change) + " " +
                std::string(reason));
    return change;
}

void play_named_sound(std::string_view object_name) {
    if (auto o = engine::find(object_name))
        if (auto source = o->component<engine::AudioSource>()) source->play();
}

void CoinHandler::fields(engine::FieldList& f) const {
    f.add("CoinText", CoinText)
        .add("CoinBar", CoinBar)
        .add("CoinParent", CoinParent)
        .add("SkillBar", SkillBar)
        .add("StarBar", StarBar)
        .add("StarParent", StarParent)
        .add("SkillStarText", SkillStarText);
    // A wallet with the level-complete shower also has its slots and its count-up.
    if (LevelCompleteCoinPrefeb) f.add("EarnCoinText", EarnCoinText).add("LevelCompleteCoinPos", LevelCompleteCoinPos);
}

// Instance is set before anything is shown, and TotalEarnCoin returns to zero, so the earned count
// covers only the coins since this wallet started.
void CoinHandler::start() {
    engine::Prefs& prefs = world().prefs();
    if (!prefs.has_key(pref::TotalCoin)) prefs.set_int(pref::TotalCoin, 0);
    Instance = ref<CoinHandler>();
    show_balance(prefs.get_int(pref::TotalCoin));
    ReSet_SkillBar();
    GameManager::Instance().TotalEarnCoin = 0;
}

void CoinHandler::show_balance(int balance) {
    shown_balance_ = balance;
    CoinText->text = std::to_string(balance);
}

int CoinHandler::AddSimpleCoin(int amount, std::string_view reason) {
    play_named_sound("CountCoinSnd1");
    int change = Change_Balance(amount, reason);
    // Coins still flying keep their own share of the number to count on.
    show_balance(shown_balance_ + change);
    start_sequence(Pulse_Coin_Text());
    return change;
}

int CoinHandler::DetectCoin(int amount) {
    int balance = world().prefs().get_int(pref::TotalCoin);
    // A price above the balance is never charged: the coins the child has stay.
    if (amount > balance) {
        engine::log_line("Not Enough Coin");
        return 0;
    }
    play_named_sound("CountCoinSnd1");
    int change = Change_Balance(-amount, "unlock");
    show_balance(shown_balance_ + change);
    start_sequence(Pulse_Coin_Text());
    // Paid from the mode selection's book-unlock panel: the recipe book opens.
    if (engine::find("Buy_Btn_Book_Menu"))
        Signal<Book_Mode_Unlocked>::raise({});
    return change;
}

// The text is held by reference and tested again after the wait, as the scene may have dropped it
// in that half second.
Sequence CoinHandler::Pulse_Coin_Text() {
    Ref<GameObject> text = CoinText->game_object().ref();
    tween_scale(text, {1.2f, 1.2f, 1}, 0.5).ease(Ease::Linear);
    co_await wait(0.5);
    if (text) tween_scale(text, {1, 1, 1}, 0.5).ease(Ease::Linear);
}

void CoinHandler::GenerateCoin(Ref<GameObject> from) {
    // The coin is the child's from the tap: the flight only shows it going to the counter.
    int paid = 0;
    if (world().prefs().get_int(pref::TotalCoin) > kCoinLimit) {
        engine::log_line("Coin exceed Limit");
    } else {
        paid = Change_Balance(1, "tap");
    }
    // The level's count is what the balance gained.
    GameManager::Instance().TotalEarnCoin += paid;
    start_sequence(Flying_Coin(std::move(from), paid));
}

void CoinHandler::GenerateStar(Ref<GameObject> from) {
    Add_Skill_Step();
    start_sequence(Flying_Star(std::move(from)));
}

void CoinHandler::GenerateCoin_Star(Ref<GameObject> from) {
    GenerateCoin(from);
    GenerateStar(from);
}

Sequence CoinHandler::Flying_Coin(Ref<GameObject> from, int paid) {
    play_named_sound("DropCoinSnd");
    Vec2 start = from ? point_in(*from, *CoinParent) : Vec2{};
    Ref<GameObject> coin = spawn_at(CoinPrefeb, CoinParent, start);
    if (!coin) co_return;
    tween_anchor(coin->component<engine::RectTransform>(), point_in(*CoinBar, *CoinParent), 1.1);
    co_await wait(0.2);

    play_own_sound(coin);
    co_await wait(0.8);

    shrink_and_spin(coin);
    start_sequence(Balance_Count_Up(paid));
    co_await wait(0.5);

    co_await Fade_And_Remove(coin, 0.5);
}

Sequence CoinHandler::Balance_Count_Up(int amount) {
    // A coin the full balance refused has nothing to count.
    if (amount <= 0) co_return;
    for (int i = 0; i < amount; ++i) {
        show_balance(shown_balance_ + 1);
        co_await wait(0.05);
        play_named_sound("COINSOUND");
    }
    Ref<GameObject> text = CoinText->game_object().ref();
    tween_scale(text, {1.2f, 1.2f, 1}, 0.5).ease(Ease::Linear);
    if (auto burst = engine::find("CoinBarParticle")) play_burst(*burst);
    co_await wait(0.5);
    if (text) tween_scale(text, {1, 1, 1}, 0.5).ease(Ease::Linear);
}

void CoinHandler::StartLevelCompleteCoin() { start_sequence(Level_Complete_Coin()); }

Sequence CoinHandler::Level_Complete_Coin() {
    engine::Random& random = world().random();
    int count = static_cast<int>(PositionIndexHolder.size());
    // A shuffle in place: entry i swaps with a random entry from i to the end, so each slot index
    // is still there exactly once and no two coins share a slot unless the list itself repeats
    // one.
    for (int i = 0; i < count; ++i) std::swap(PositionIndexHolder[i], PositionIndexHolder[random.range(i, count)]);
    // The upper bound of range is exclusive, so this draws 5 to 7. The cap at the number of
    // indexes keeps the loop below inside the list: with four indexes, four coins fall.
    CoinRange = std::min(random.range(5, 8), count);

    for (int k = 1; k <= CoinRange; ++k) {
        int slot_index = PositionIndexHolder[k - 1];
        if (slot_index < 0 || slot_index >= static_cast<int>(LevelCompleteCoinPos.size())) continue;
        Vec2 slot = point_in(*LevelCompleteCoinPos[slot_index], *CoinParent);
        Ref<GameObject> coin = spawn_at(LevelCompleteCoinPrefeb, CoinParent, {0, kBigCoinDropHeight});
        if (!coin) continue;
        // The root falls straight down the middle line while its first child carries the sideways
        // offset, so the fall only has to animate the root's y.
        if (GameObject* face = coin->transform().child(0))
            if (auto rt = face->component<engine::RectTransform>()) rt->anchored_position = {slot.x, 0};
        co_await wait(0.1);

        if (!coin) continue;
        tween_anchor_y(coin->component<engine::RectTransform>(), slot.y, 0.7).ease(Ease::Linear);
        if (GameObject* face = coin->transform().child(0))
            if (auto method = face->component<CoinMethod>())
                invoke(0.7, [method] {
                    if (method) method->AssignEffect();
                });
    }
}

void CoinHandler::GenerateCoinForBigCoin(Ref<GameObject> from) {
    CountStar += 1;
    // Each big coin is one coin on the balance, and counts as one on the counter.
    GenerateCoin(from);
    if (CountStar == CoinRange)
        if (auto& popups = PopUpHandler::Instance; popups) popups->ActiveLevelComplete_CoinCounterPopUp();
}

void CoinHandler::EarnCoinPopUp() { start_sequence(Earn_Coin_Count_Up()); }

Sequence CoinHandler::Earn_Coin_Count_Up() {
    counting_earned_ = true;
    shown_earned_ = 0;
    co_await wait(1);
    play_named_sound("CountCoinSnd");

    // Up to what the level paid, read as it counts: a doubling meanwhile is counted too.
    while (shown_earned_ < GameManager::Instance().TotalEarnCoin) {
        shown_earned_ += 1;
        EarnCoinText->text = std::to_string(shown_earned_);
        co_await wait(0.1);
    }
    counting_earned_ = false;
    earned_counted_ = true;

    if (auto o = engine::find("CountCoinSnd"))
        if (auto source = o->component<engine::AudioSource>()) source->stop();
    Ref<GameObject> text = EarnCoinText->game_object().ref();
    tween_scale(text, {1.2f, 1.2f, 1}, 0.5).ease(Ease::Linear);
    co_await wait(0.5);

    if (text) tween_scale(text, {1, 1, 1}, 0.5).ease(Ease::Linear);
    if (auto& popups = PopUpHandler::Instance; popups && popups->NextBtn) {
        popups->NextBtn->set_active(true);
        tween_scale(popups->NextBtn, {1, 1, 1}, 0.5).ease(Ease::Linear);
    }
}

void CoinHandler::DoubleTheEarnCoin() { AddEarnedCoin(2 * GameManager::Instance().TotalEarnCoin, "double"); }

void CoinHandler::AddEarnedCoin(int amount, std::string_view reason) {
    GameManager::Instance().TotalEarnCoin += AddSimpleCoin(amount, reason);
    // The counter says what the level paid in all; once its count-up is over it counts on.
    if (earned_counted_ && !counting_earned_ && EarnCoinText) start_sequence(Count_On_Earned());
}

Sequence CoinHandler::Count_On_Earned() {
    counting_earned_ = true;
    while (shown_earned_ < GameManager::Instance().TotalEarnCoin) {
        shown_earned_ += 1;
        EarnCoinText->text = std::to_string(shown_earned_);
        co_await wait(0.05);
    }
    counting_earned_ = false;
    Ref<GameObject> text = EarnCoinText->game_object().ref();
    tween_scale(text, {1.2f, 1.2f, 1}, 0.5).ease(Ease::Linear);
    co_await wait(0.5);
    if (text) tween_scale(text, {1, 1, 1}, 0.5).ease(Ease::Linear);
}

void CoinHandler::OnClickNextBtn() { world().scenes().load(scene::SplashScene); }

// --- the skill bar ---

Sequence CoinHandler::Flying_Star(Ref<GameObject> from) {
    play_named_sound("DropCoinSnd");
    Vec2 start = from ? point_in(*from, *StarParent) : Vec2{};
    Ref<GameObject> star = spawn_at(StarPrefeb, StarParent, start);
    if (!star) co_return;
    // One hop of a world unit up and down on its way to the bar.
    Vec2 target = point_in(*StarBar, *StarParent);
    auto rt = star->component<engine::RectTransform>();
    tween_anchor_x(rt, target.x, 1.5);
    // Only y is set here, since the tween above moves x. The hop term is 0 at both ends and 100
    // halfway. From y 0 to y 200, the halfway point is 150 from the easing plus 100, so 250.
    tween_value(*this, 0, 1, 1.5, [rt, start, target](float t) {
        if (!rt) return;
        float eased = engine::ease(Ease::OutQuad, t);
        float hop = 100 * 4 * t * (1 - t);
        rt->anchored_position.y = start.y + (target.y - start.y) * eased + hop;
    });
    co_await wait(0.2);

    play_own_sound(star);
    co_await wait(0.8);

    shrink_and_spin(star);
    start_sequence(FillSkillBar(1));
    co_await wait(0.5);

    co_await Fade_And_Remove(star, 0.4);
}

void CoinHandler::Add_Skill_Step() {
    engine::Prefs& prefs = world().prefs();
    float step = SkillBarSkillSet > 0 ? 1.0f / SkillBarSkillSet : 1.0f;
    float value = prefs.get_float(pref::SkillBarValue) + step;
    if (value >= kFullBar) {
        // The count first, the emptying last: a game stopped in between keeps the star.
        prefs.set_int(pref::SkillStarCount, prefs.get_int(pref::SkillStarCount) + 1);
        value = 0;
    }
    prefs.set_float(pref::SkillBarValue, value);
}

Sequence CoinHandler::FillSkillBar(int steps) {
    // The bar moves one star at a time: a star that arrives while it is still moving waits its
    // turn, so every star shows its own step.
    if (filling_) co_await engine::wait_until([this] { return !filling_; });
    filling_ = true;

    float step = SkillBarSkillSet > 0 ? 1.0f / SkillBarSkillSet : 1.0f;
    for (int i = 0; i < steps; ++i) {
        float target = shown_fill_ + step;
        tween_fill(SkillBar, target, step);
        co_await wait(step / 2);

        SkillBar->color = {1, 137.0f / 255, 137.0f / 255, 1};
        co_await wait(step / 2);

        shown_fill_ = target;
        SkillBar->color = {1, 1, 1, 1};
        if (shown_fill_ >= kFullBar) {
            start_sequence(CompleteSkillBar());
            co_await engine::wait_until([this] { return StopCorutine; });
            StopCorutine = false;
        }
    }
    filling_ = false;
}

Sequence CoinHandler::CompleteSkillBar() {
    // The star was stored when it was earned; this shows it coming.
    shown_stars_ += 1;
    Ref<GameObject> text = SkillStarText->game_object().ref();
    SkillStarText->text = std::to_string(shown_stars_);
    text->set_active(true);
    tween_scale(text, {1.2f, 1.2f, 1}, 0.5).ease(Ease::Linear);
    play_own_sound(text);
    co_await wait(0.5);

    if (text) tween_scale(text, {1, 1, 1}, 0.5).ease(Ease::Linear);
    kill_tweens(SkillBar->game_object());
    shown_fill_ = 0;
    SkillBar->fill_amount = 0;
    StopCorutine = true;
}

void CoinHandler::ReSet_SkillBar() {
    engine::Prefs& prefs = world().prefs();
    shown_stars_ = prefs.get_int(pref::SkillStarCount);
    if (shown_stars_ != 0) {
        SkillStarText->text = std::to_string(shown_stars_);
    } else {
        SkillStarText->game_object().set_active(false);
    }
    // A running fill tween would pull the bar back to its old target.
    kill_tweens(SkillBar->game_object());
    shown_fill_ = prefs.get_float(pref::SkillBarValue);
    SkillBar->fill_amount = shown_fill_;
}

const engine::Operations* CoinHandler::operations() const {
    // The table is static, so it is built on the first call and the returned pointer stays valid
    // afterwards.
    static const engine::Operations ops = engine::operations_of<CoinHandler>({
        {"StartLevelCompleteCoin", &CoinHandler::StartLevelCompleteCoin},
        {"EarnCoinPopUp", &CoinHandler::EarnCoinPopUp},
        {"DoubleTheEarnCoin", &CoinHandler::DoubleTheEarnCoin},
        {"OnClickNextBtn", &CoinHandler::OnClickNextBtn},
        {"ReSet_SkillBar", &CoinHandler::ReSet_SkillBar},
    });
    return &ops;
}

// --- the big coin ---

void CoinMethod::AssignEffect() {
    landed_ = true;
    GameObject& coin = game_object();
    switch (world().random().range(1, 6)) {
        case 1: {
            float s = 0.8f * transform().local_scale().x;
            tween_scale(coin, {s, s, transform().local_scale().z}, 0.5).ease(Ease::Linear).loops(-1, LoopType::Yoyo);
            break;
        }
        case 2:
            tween_rotate(coin, {0, 0, 180}, 2).ease(Ease::Linear).loops(-1, LoopType::Yoyo);
            break;
        case 3:
            if (auto rt = coin.component<engine::RectTransform>())
                tween_anchor_y(rt, rt->anchored_position.y + kBigCoinBob, 0.7)
                    .ease(Ease::Linear)
                    .loops(-1, LoopType::Yoyo);
            break;
        case 4:
            coin.add_component<niddle>();
            break;
        default:
            coin.add_component<jellyeffect>();
            break;
    }
}

void CoinMethod::DestroyCoin() {
    // One coin per big coin, however fast the child taps it again.
    if (tapped_) return;
    tapped_ = true;
    start_sequence(Destroy_Coin());
}

Sequence CoinMethod::Destroy_Coin() {
    if (auto image = component<engine::Image>()) image->color.a = 0;
    if (GameObject* burst = transform().child(0)) play_burst(*burst);
    // Paid at the tap: a child who leaves the pop-up at once keeps the coin.
    Ref<GameObject> here = game_object().ref();
    if (auto& wallet = CoinHandler::Instance; wallet) wallet->GenerateCoinForBigCoin(here);
    co_await wait(0.1);

    if (GameObject* root = transform().parent()) {
        Ref<GameObject> whole = root->ref();
        co_await wait(1);
        if (whole) engine::destroy(whole);
    }
}

const engine::Operations* CoinMethod::operations() const {
    static const engine::Operations ops = engine::operations_of<CoinMethod>({
        {"AssignEffect", &CoinMethod::AssignEffect},
        {"DestroyCoin", &CoinMethod::DestroyCoin},
    });
    return &ops;
}

}  // namespace game
