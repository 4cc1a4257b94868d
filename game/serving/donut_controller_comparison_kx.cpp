#include "game/serving/donut_controller_comparison_kx.h"

#include <cmath>

#include "engine/render.h"
#include "engine/scenes.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/scene_names.h"

namespace game {

engine::Slot<engine::Ref<Donut_Controller_Comparison_KX>> Donut_Controller_Comparison_KX::_inst;

namespace {

// Beyond this distance from the middle of the view the holder counts as moved out of view.
constexpr float kInView = 10;

std::string picture_of(const engine::Ref<engine::GameObject>& o) {
    if (!o) return {};
    if (auto sprite = o->component<engine::SpriteRenderer>()) return sprite->sprite;
    if (auto image = o->component<engine::Image>()) return image->sprite;
    return {};
}

}  // namespace

Donut_Controller_Comparison_KX::Donut_Controller_Comparison_KX() {
    // The order list comes with one record whose Toppings list already has its eight entries.
    Donut_Creat order;
    order.Toppings.resize(std::size(kDishFields));
    order_taking.donut_order_generate.push_back(order);
}

void Donut_Controller_Comparison_KX::start() {
    if (!_inst) _inst = ref<Donut_Controller_Comparison_KX>();
    Random_Items();
}

void Donut_Controller_Comparison_KX::Random_Items() {
    if (Board_Pictures.size() < std::size(kDishFields)) return;
    const std::vector<engine::Ref<engine::GameObject>>& pictures = Board_Pictures;
    Donut_Creat& order = order_taking.donut_order_generate.at(0);
    if (order.Toppings.size() < std::size(kDishFields)) order.Toppings.resize(std::size(kDishFields));
    for (std::size_t i = 0; i < std::size(kDishFields); ++i) {
        std::string name = picture_of(pictures[i]);
        order.*kDishFields[i].member = name;
        order.Toppings[i] = name;
        world().trace("order " + std::string(kDishFields[i].name) + "=" + name);
    }
}

void Donut_Controller_Comparison_KX::Record(std::string Donut_Creat::*member, const std::string& picture) {
    auto* holder = _inst.try_get();
    if (!holder) return;
    holder->order_taking.order_making.*member = picture;
    for (const Dish_Field& f : kDishFields)
        if (f.member == member) holder->world().trace("dish " + std::string(f.name) + "=" + picture);
}

void Donut_Controller_Comparison_KX::update() {
    Follow_Holder();
    Put_Away_Reminder_On_Leaving_Selection();
    // The note's hand shows the way to the order on the dish selection only: in the kitchens the
    // step's own hand is the one hand on screen.
    if (Hint_Hand_Item_Order && Hint_Hand_Item_Order->active_self() &&
        world().scenes().active_name() != scene::Pasta_Selection)
        Hint_Hand_Item_Order->set_active(false);
}

void Donut_Controller_Comparison_KX::Put_Away_Reminder_On_Leaving_Selection() {
    const std::string& now = world().scenes().active_name();
    if (now == scene_seen_) return;
    bool leaving_selection = scene_seen_ == scene::Pasta_Selection;
    scene_seen_ = now;
    if (!leaving_selection || !Refer_Donut_Pop_Up || Refer_Donut_Pop_Up->transform().local_scale().x <= 0) return;
    if (Black_Bg) Black_Bg->set_active(false);
    // The dish selection's own slide-in may still be running.
    engine::kill_tweens(Refer_Donut_Pop_Up);
    engine::tween_scale(Refer_Donut_Pop_Up, {0, 0, 0}, 0.3f);
}

void Donut_Controller_Comparison_KX::Follow_Holder() {
    engine::Vec3 at = transform().position();
    bool in_view = std::abs(at.x) < kInView && std::abs(at.y) < kInView;
    for (std::size_t i = 0; i < transform().child_count(); ++i)
        if (engine::GameObject* child = transform().child(i)) {
            if (child->component<engine::Canvas>() && child->active_self() != in_view) child->set_active(in_view);
        }
}

void Donut_Controller_Comparison_KX::on_pointer_down() {
    if (!Touchable) return;
    if (auto holder = world().find("Achievements Button"))
        if (auto button = holder->component<engine::Button>()) button->set_enabled(false);
    Black_Bg->set_active(true);
    // The child has found the order: the hand that pointed at it has done its job.
    Hint_Hand_Item_Order->set_active(false);
    engine::tween_scale(Refer_Donut_Pop_Up, {1, 1, 1}, 1);
}

void Donut_Controller_Comparison_KX::fields(engine::FieldList& f) const {
    f.add("Refer_Donut_Pop_Up", Refer_Donut_Pop_Up)
        .add("Black_Bg", Black_Bg)
        .add("Hint_Hand_Item_Order", Hint_Hand_Item_Order);
}

void set_touch_area(engine::GameObject& object, bool on) {
    for (const auto& component : object.all_components())
        if (component->handles_pointer()) component->set_enabled(on);
}

}  // namespace game
