#pragma once

#include <vector>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace game {

// The "say it again" button of a kitchen: it hears every spoken prompt of the scene, remembers
// the last one that started, and a press speaks it again, so a child who missed it can hear it.
class Say_It_Again : public engine::Component {
public:
    // The scene's prompts; the kit's prompt piece adds each one it makes.
    std::vector<engine::Ref<engine::AudioSource>> Prompts;

    // Empty until a prompt has been spoken.
    engine::Ref<engine::AudioSource> last() const { return last_; }

    void update() override;
    // Stops any prompt still speaking and speaks the last one again from its start.
    void Say_Again();
    const engine::Operations* operations() const override;
    void fields(engine::FieldList& f) const override { f.add("Prompts", Prompts); }

private:
    engine::Ref<engine::AudioSource> last_;
    std::vector<bool> was_playing_;
};

}  // namespace game
