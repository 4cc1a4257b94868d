#pragma once

#include "engine/fields.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace game {

// Plays a container's animation from the start for two seconds whenever shown.
class Scroll_Item_Anim : public engine::Component {
public:
    engine::Ref<engine::GameObject> Container;
    void fields(engine::FieldList& f) const override { f.add("Container", Container); }
    void on_enable() override;
};

}  // namespace game

namespace game::scenes::props {

// A pop-up's title that bounces for two seconds each time the pop-up opens.
void bounce_on_open(engine::Ref<engine::GameObject> popup, engine::Ref<engine::GameObject> title);

}  // namespace game::scenes::props
