#include "game/interaction/kit_bar_events.h"

#include <memory>

#include "engine/animation.h"
#include "engine/log.h"

namespace game::scenes::kit {

void mark_bar(const Bar& bar, std::vector<BarMark> marks) {
    auto animator = bar.front->component<engine::Animator>();
    if (!animator || animator->states.empty() || !animator->states.front().clip) {
        engine::log_error(bar.front->name + ": a bar without its fill animation takes no marks");
        return;
    }
    // Clips are shared and read-only once made: the marked bar gets a copy of its own.
    auto marked = std::make_shared<engine::AnimationClip>(*animator->states.front().clip);
    for (BarMark& mark : marks) marked->events.push_back({mark.at, std::move(mark.operation)});
    animator->states.front().clip = std::move(marked);
}

}  // namespace game::scenes::kit
