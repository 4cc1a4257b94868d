#include "game/interaction/kit_pour_in.h"

namespace game::scenes::kit {

Ref<GameObject> drop_in_anim(World& world, const DropInDef& def) {
    Ref<GameObject> anim = common::group(world, def.anim, {0, 0, 0}, def.in);
    common::sprite(world, def.picture, def.picture_sprite, def.picture_at, def.picture_order, anim);
    common::sound(world, def.sound, def.sound, true, false, anim);
    common::animator(anim, def.clip);
    anim->set_active(false);
    return anim;
}

}  // namespace game::scenes::kit
