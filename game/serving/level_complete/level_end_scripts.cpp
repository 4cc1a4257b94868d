/*
 * Runs older end-of-level effects: a panel that bounces in with a posing mascot, and two
 * components that bring the scene's "next" button on screen. Scene objects are looked up by name
 * and skipped when absent, so one script serves scenes with different parts. Each class also
 * offers its methods by name through operations(). Indi1 and scenefinish share one entrance helper
 * and differ in what they add to it.
 */
#include "game/serving/level_complete/level_end_scripts.h"

#include <string>

#include "engine/audio.h"
#include "engine/particles.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/wobble_effects.h"

namespace game {

using engine::Ease;
using engine::GameObject;
using engine::Ref;

engine::Slot<Ref<LevelCompleteManager>> LevelCompleteManager::Instance;

namespace {

// Does nothing for an empty reference or an object without a Button, which is why DisAbleBtn may
// be absent.
void set_button(const Ref<GameObject>& object, bool on) {
    if (!object) return;
    if (auto button = object->component<engine::Button>()) button->interactable = on;
}

void play_sound_of(std::string_view name) {
    if (auto o = engine::find(name))
        if (auto source = o->component<engine::AudioSource>()) source->play();
}

// The "next" button's way in, its sounds, and what to do once it is there.
void bring_next_on(std::function<void()> arrived) {
    // The callback hangs on the tween, so without a "next" object it is never called, while the
    // two sounds below still play.
    if (auto next = engine::find("next"))
        tween_move(next, {8.91f, -1.14f, next->transform().position().z}, 1)
            .ease(Ease::OutBounce)
            .on_complete(std::move(arrived));
    play_sound_of("task5");
    play_sound_of("task4");
}

}  // namespace

void LevelCompleteManager::fields(engine::FieldList& f) const { f.add("PuppyObj", PuppyObj).add("NextBtn", NextBtn); }

void LevelCompleteManager::on_enable() {
    engine::World& w = world();
    // The panel enabled last takes over Instance, replacing an earlier one.
    Instance = ref<LevelCompleteManager>();
    ActivePuppy = w.random().range(1, 5);
    set_button(DisAbleBtn, false);
    tween_scale(game_object(), {1.32f, 1.32f, transform().local_scale().z}, 1).ease(Ease::OutBounce);
    // ActivePuppy counts from 1 and the list from 0: a draw of 3 shows PuppySprt1[2]. When the
    // list is too short the mascot keeps its present sprite.
    if (ActivePuppy - 1 < static_cast<int>(PuppySprt1.size())) PuppyObj->sprite = PuppySprt1[ActivePuppy - 1];
    // The bounce above lasts 1 and this waits 1.4, so the second pose comes once the panel has
    // settled.
    invoke(1.4, [this] { changePuppySprt(); });
    int r = w.random().range(1, 13);
    play_sound_of("particle" + std::to_string(r));
}

void LevelCompleteManager::changePuppySprt() {
    int pose = world().random().range(0, 3);
    if (pose < static_cast<int>(PuppySprt2.size())) PuppyObj->sprite = PuppySprt2[pose];
}

void LevelCompleteManager::OnClickNextBtn() {
    // The button goes dead before the shrink starts, so a second tap during the half second cannot
    // start it again.
    set_button(NextBtn, false);
    if (GameObject* first = transform().child(0))
        tween_scale(*first, {0, 0, first->transform().local_scale().z}, 0.5).ease(Ease::OutBounce);
}

void LevelCompleteManager::ActiveNextBtn() {
    if (!NextBtn) return;
    set_button(NextBtn, true);
    // Interactable alone would not bring back a faded button, so its alpha is restored on
    // whichever of the two picture components it has.
    if (auto image = NextBtn->component<engine::Image>()) image->color.a = 1;
    if (auto sprite = NextBtn->component<engine::SpriteRenderer>()) sprite->color.a = 1;
}

const engine::Operations* LevelCompleteManager::operations() const {
    // The table is built on the first call and shared by all instances; it holds member pointers,
    // not a particular panel.
    static const engine::Operations ops = engine::operations_of<LevelCompleteManager>({
        {"changePuppySprt", &LevelCompleteManager::changePuppySprt},
        {"OnClickNextBtn", &LevelCompleteManager::OnClickNextBtn},
        {"ActiveNextBtn", &LevelCompleteManager::ActiveNextBtn},
    });
    return &ops;
}

void Indi1::fields(engine::FieldList& f) const { f.named("next"); }

void Indi1::on_enable() {
    tween_move(game_object(), {1.41f, -2.06f, transform().position().z}, 1).ease(Ease::Linear).loops(-1);
}

void Indi1::endscene() {
    // The callback holds a reference to this component and checks it, because the component may be
    // gone by the time the button lands.
    bring_next_on([self = ref<Indi1>()] {
        if (self) self->nexteffect();
    });
    for (const char* name : {"subpar1", "subpar2"})
        if (auto o = engine::find(name))
            if (auto ps = o->component<engine::ParticleSystem>()) ps->play();
}

void Indi1::nexteffect() {
    if (auto next = engine::find("next")) next->add_component<LeftArrowEffect>();
}

const engine::Operations* Indi1::operations() const {
    static const engine::Operations ops = engine::operations_of<Indi1>({
        {"endscene", &Indi1::endscene},
        {"nexteffect", &Indi1::nexteffect},
    });
    return &ops;
}

void scenefinish::fields(engine::FieldList& f) const { f.named("next"); }

// Nothing follows the landing here, so the button arrives without the arrow effect that Indi1
// adds.
void scenefinish::endscene() { bring_next_on({}); }

const engine::Operations* scenefinish::operations() const {
    static const engine::Operations ops = engine::operations_of<scenefinish>({
        {"endscene", &scenefinish::endscene},
        {"nexteffect", &scenefinish::nexteffect},
    });
    return &ops;
}

}  // namespace game
