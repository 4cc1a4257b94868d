/*
 * Builds the shared parts of menu scenes straight into the given world and hands back the objects
 * a caller still needs. The canvas that room returns can serve as the parent of a title. The coin
 * shop stands apart from both and takes only the world and its own settings.
 */
#include "game/menus/room.h"

#include "game/core/cue_setup.h"
#include "game/core/home_btn.h"
#include "game/serving/level_complete/popups.h"

namespace game::scenes::menu {

using namespace common;

Room room(World& world, RoomDef def) {
    Room out;
    camera(world);
    background(world, std::move(def.background));
    add_cue_objects(world);
    if (!def.voice_clip.empty())
        sound(world, {.name = std::move(def.voice), .clip = std::move(def.voice_clip), .on_show = true});
    if (!def.controller.empty()) out.controller = world.create(std::move(def.controller));
    // The script needs the controller's object to sit on, so asking for a home button without
    // naming a controller leaves home empty.
    if (def.home && out.controller) out.home = out.controller->add_component<Home_Btn>();
    out.ui = canvas(world);
    return out;
}

Ref<GameObject> title(World& world, TitleDef def) {
    Ref<GameObject> banner = ui_image(world, "Title_Banner", def.parent, "title_banner", def.place)->game_object().ref();
    props::bob_on_open(banner, def.bob, def.bob_by);
    ui_text(world, {.name = "Title_Text",
                    .parent = banner,
                    .text = std::move(def.text),
                    .place = def.text_place,
                    .size = def.text_size,
                    .color = color::cream,
                    .outline = true});
    return banner;
}

economy::LockPopups coin_shop(World& world, CoinShopDef def) {
    level_complete::LevelComplete parts = level_complete::add_level_complete(world, level_complete::kWalletMenus);
    return economy::add_lock_popups(
        world, {.popups = parts.popups, .layer = parts.coins.popups_layer, .play_once_video = def.play_once_video});
}

}  // namespace game::scenes::menu
