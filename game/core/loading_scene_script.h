#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/render.h"

namespace game {

// The splash's start-up loader: fills its bar in ten steps while the logo plays, keeps the
// screen on for the rest of the run, and opens the main menu after 3 s.
class Loading_scene_script : public engine::Component {
public:
    engine::Ref<engine::Image> filbar;
    float valueofFillbar = 0;

    void fields(engine::FieldList& f) const override;
    void start() override;

private:
    engine::Sequence Fill_Bar();
    engine::Sequence Load_Main_Menu();
};

}  // namespace game
