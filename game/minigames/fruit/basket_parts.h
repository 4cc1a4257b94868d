#pragma once

#include <vector>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "engine/ref.h"
#include "engine/render.h"

namespace game {

// The basket's catch: a fruit counts and pays a coin, the thirtieth wins; a bomb fails the round.
class Basket_Collider : public engine::Component {
public:
    engine::Ref<engine::GameObject> Basket;
    int count = 0;
    engine::Ref<engine::GameObject> End_Collider;
    engine::Ref<engine::ParticleSystem> Hit_p, Blast_p;
    engine::Ref<engine::Text> Count_Text;
    std::vector<engine::Ref<engine::AudioSource>> Particle_S;
    // A catch plays one of this many notes at random.
    static constexpr int kCatchSounds = 7;
    engine::Ref<engine::GameObject> Destroy_Obj;

    void fields(engine::FieldList& f) const override;
    void start() override;
    void on_trigger_enter_2d(engine::GameObject& other) override;

    // Stops the drops and clears every fruit and bomb still falling.
    void Destroy_Generate_item();
    void Destroy_Item();

    // The round has ended, won or lost.
    static bool Round_Over();

private:
    void Catch_Fruit(engine::GameObject& fruit);
    void Catch_Bomb(engine::GameObject& bomb);
};

// The floor under the basket: a fruit that reaches it fails the round; a bomb falls through.
class End_Collider : public engine::Component {
public:
    engine::Ref<engine::GameObject> Basket;

    void fields(engine::FieldList& f) const override { f.add("Basket", Basket); }
    void on_trigger_enter_2d(engine::GameObject& other) override;
};

// Switches a falling item's fall off: it stays where it is.
void stop_falling(engine::GameObject& item);

}  // namespace game
