/*
 * Plays, overlaps or stops the sound of a scene object that is looked up by name on each call, and
 * closes the watch-video pop-up. The sound methods share source_named, which logs a failed lookup
 * and returns null, so they simply skip the sound.
 */
#include "game/core/sound_halper.h"

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/world.h"

namespace game {

namespace {

engine::AudioSource* source_named(const std::string& name) {
    engine::Ref<engine::GameObject> object = engine::World::current().find(name);
    engine::AudioSource* source = object ? object->component<engine::AudioSource>().try_get() : nullptr;
    if (!source) engine::log_error("Sound Not Found: " + name);
    return source;
}

}  // namespace

void SoundHalper::PlaySound(const std::string& SoundObjName) {
    if (auto* source = source_named(SoundObjName))
        if (!source->is_playing()) source->play();
}

void SoundHalper::PlaySoundOnce(const std::string& SoundObjName) {
    if (auto* source = source_named(SoundObjName)) source->play_one_shot(source->clip);
}

void SoundHalper::StopSound(const std::string& SoundObjName) {
    if (auto* source = source_named(SoundObjName)) source->stop();
}

void SoundHalper::PlayBabyLaugh() {
    // The upper bound is not drawn: n runs from 1 to 20, which matches laugh1 to laugh20.
    int n = world().random().range(1, 21);
    if (auto* source = source_named("laugh" + std::to_string(n))) source->play();
}

void SoundHalper::ClosePopUpWatchVideo() {
    engine::GameObject* popup = WatchVideoPopUp.try_get();
    if (!popup) return;
    // Hidden before the lookup below, so a pop-up with another layout still closes and only logs.
    // Children count from 0, so child(1) is the second.
    popup->set_active(false);
    engine::GameObject* group = popup->transform().child(1);
    engine::GameObject* watch = group ? group->transform().child(2) : nullptr;
    if (!watch) {
        engine::log_error("SoundHalper: '" + popup->name + "' has no watch entry to switch off");
        return;
    }
    // Only the Button component goes; the entry's object stays in the pop-up.
    engine::destroy(watch->component<engine::Button>());
}

const engine::Operations* SoundHalper::operations() const {
    static const engine::Operations ops = engine::operations_of<SoundHalper>({
        {"PlayBabyLaugh", &SoundHalper::PlayBabyLaugh},
        {"ClosePopUpWatchVideo", &SoundHalper::ClosePopUpWatchVideo},
    });
    return &ops;
}

}  // namespace game
