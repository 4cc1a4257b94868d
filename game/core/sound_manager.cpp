/*
 * Keeps one component and its particle systems across scene loads and plays them on request. The
 * first start registers itself and does the setup; a later one returns at once while Instance is
 * set. Playing does nothing when the reference is empty.
 */
#include "game/core/sound_manager.h"

#include "engine/world.h"

namespace game {

engine::Slot<engine::Ref<SoundManager>> SoundManager::Instance;

void SoundManager::start() {
    if (Instance) return;
    Instance = ref<SoundManager>();
    engine::World& w = world();
    w.keep_across_loads(game_object());
    if (auto* part = TaskCompletePart.try_get()) w.keep_across_loads(part->game_object());
    if (auto my_part = w.find("MyPart")) w.keep_across_loads(*my_part);
    // Systems found by object name replace the references set on the component; when the object or
    // its system is missing, the set reference stays.
    if (auto task = w.find("TaskComplete"))
        if (auto system = task->component<engine::ParticleSystem>()) TaskCompletePart = system;
    if (auto my_part = w.find("MyPart"))
        if (auto system = my_part->component<engine::ParticleSystem>()) LevelCompletePart = system;
}

void SoundManager::TaskCompleteParticel() {
    if (auto* p = TaskCompletePart.try_get()) p->play();
}

void SoundManager::LevelCompleteParticel() {
    if (auto* p = LevelCompletePart.try_get()) p->play();
}

const engine::Operations* SoundManager::operations() const {
    static const engine::Operations ops = engine::operations_of<SoundManager>({
        {"TaskCompleteParticel", &SoundManager::TaskCompleteParticel},
        {"LevelCompleteParticel", &SoundManager::LevelCompleteParticel},
    });
    return &ops;
}

void SoundManager::fields(engine::FieldList& f) const {
    f.add("TaskCompletePart", TaskCompletePart).add("LevelCompletePart", LevelCompletePart);
}

}  // namespace game
