#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ref.h"

namespace game {

// On the beater's whisk: while the whisk is in the bowl the mixing animation and its progress
// bar run; lifting the beater out pauses them where they are.
class Beater_Coll_Making_2 : public engine::Component {
public:
    // The whisk's own name, and the name of the bowl's mixing area it must touch.
    std::string Game_Object, Col_Game_Object;
    // The mixing animations of the first and second pass.
    engine::Ref<engine::GameObject> Animation_in_Bowl, Animation_2_in_Bowl;
    void fields(engine::FieldList& f) const override {
        f.add("Animation_in_Bowl", Animation_in_Bowl).add("Animation_2_in_Bowl", Animation_2_in_Bowl);
    }

    void on_trigger_enter(engine::GameObject& other) override;
    void on_trigger_exit(engine::GameObject& other) override;

private:
    bool names_match(const engine::GameObject& other) const;
    void set_mixing(bool running, bool show);
};

}  // namespace game
