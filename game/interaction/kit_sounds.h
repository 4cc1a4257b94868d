#pragma once

#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "game/core/scene_parts.h"
#include "game/interaction/kitchen_kit.h"

// A kitchen's sounds as a table: one row a sound, wired to its controller's member.
namespace game::scenes::kit {

template <class C>
struct SoundRow {
    const char* name{};
    const char* clip{};
    // The controller's member it goes to; none for a sound only its list and the scene use.
    Ref<engine::AudioSource> C::*field = nullptr;
    bool loop = false;
    // Played as soon as it is shown: the prompt that greets the child as the scene opens.
    bool on_show = false;
};

template <class C>
struct SoundsDef {
    Ref<GameObject> parent{};
    // Spoken prompts, which the "say it again" button hears, rather than effects.
    bool spoken = false;
    // The controller's list that every sound of the table joins (the one its steps stop).
    std::vector<Ref<engine::AudioSource>> C::*all = nullptr;
};

// Makes every sound of the table in its order and wires it to its member and to the list.
template <class C>
void sounds(World& world, C& controller, const std::vector<SoundRow<C>>& rows, SoundsDef<C> def) {
    for (const SoundRow<C>& row : rows) {
        Ref<engine::AudioSource> made =
            def.spoken
                ? prompt(world, {.name = row.name, .clip = row.clip, .parent = def.parent, .on_show = row.on_show})
                : common::sound(world, {.name = row.name, .clip = row.clip, .parent = def.parent, .on_show = row.on_show, .loop = row.loop});
        if (row.field) controller.*row.field = made;
        if (def.all) (controller.*def.all).push_back(made);
    }
}

// A sound of the scene found by its object's name (empty when there is none).
inline Ref<engine::AudioSource> sound_named(World& world, std::string_view name) {
    Ref<GameObject> found = world.find(name);
    return found ? found->component<engine::AudioSource>() : Ref<engine::AudioSource>{};
}

}  // namespace game::scenes::kit
