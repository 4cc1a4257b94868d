/*
 * Takes the child from a recipe page to its cooking road. A chosen page number, counted from 1,
 * becomes an index from 0 for the preview and for the book holder, while the number itself decides
 * the next scene. Preview requests arriving as signals end in the same preview method.
 */
#include "game/menus/recipe_book/controller.h"

#include <string>

#include "engine/render.h"
#include "engine/scenes.h"
#include "engine/world.h"
#include "game/serving/book_checking_controller.h"
#include "game/core/game_manager.h"
#include "game/core/hidden_button_access.h"
#include "game/core/scene_names.h"
#include "game/core/sound_manager_own_kx.h"

namespace game {

engine::Slot<engine::Ref<Book_Selection_Scene>> Book_Selection_Scene::_inst;
engine::Slot<int> Book_Selection_Scene::scene_value{0};

namespace {

// The picture an object shows, on its sprite or its screen image.
std::string picture_of(const engine::GameObject& o) {
    if (auto sprite = o.component<engine::SpriteRenderer>()) return sprite->sprite;
    if (auto image = o.component<engine::Image>()) return image->sprite;
    return {};
}

// Writes to both kinds of picture, so it works whichever one the object carries.
void show_picture(engine::GameObject& o, const std::string& picture) {
    if (auto sprite = o.component<engine::SpriteRenderer>()) sprite->sprite = picture;
    if (auto image = o.component<engine::Image>()) image->sprite = picture;
}

}  // namespace

void Book_Selection_Scene::start() {
    scene_value = 0;
    world().input().multi_touch_enabled = false;
    // Fills the slot only while it is empty; an instance already held there stays.
    if (!_inst) _inst = ref<Book_Selection_Scene>();
    Signal<Preview_Requested>::subscribe(*this, &Book_Selection_Scene::Hear);
    Show_Achievements_Button();
}

// Page 3 gives index 2 and leaves scene_value at 3. The mode and the holder's index are set before
// the load, because the next scene starts from them.
void Book_Selection_Scene::Book_Element_Function(int i) {
    GameManager::Instance().set_mode(game::Mode::Book);

    int index = i - 1;
    Show_Preview(index);
    scene_value = i;

    cue().Celebration_s();
    cue().New_P_Ballon();

    if (auto* book = Book_Checking_Controller::_inst.try_get()) book->_inst_order_select.order_Index = index;
    world().scenes().load(i <= scene::kLastPastaPage ? scene::Pasta_Selection : scene::Glaze_Donut);
}

// An index outside the pages leaves the preview as it was. Only the picture changes here, not the
// preview's scale, which is built as 0.
void Book_Selection_Scene::Show_Preview(int index) {
    if (index >= 0 && index < static_cast<int>(Change_Sprite.size()))
        show_picture(*Demo_Sprite, picture_of(*Change_Sprite[index]));
}

void Book_Selection_Scene::fields(engine::FieldList& f) const {
    f.add("Demo_Sprite", Demo_Sprite).add("Change_Sprite", Change_Sprite);
}

}  // namespace game
