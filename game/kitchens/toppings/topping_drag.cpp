/*
 * Turns a press on the bowl into a piece that follows the pointer and is kept or removed on
 * release. The press copies the chosen template, brings in the Next button and records the piece's
 * picture; update then moves the piece each frame until the pointer is released. The detector on
 * the copy reports touches with the pasta by setting insideToping on the source, and Let_Go reads
 * that flag to decide the piece's fate. The list of pieces is in order of making, so the size cap
 * takes from its front and the delete button from its back.
 */
#include "game/kitchens/toppings/topping_drag.h"

#include <iterator>

#include "engine/physics.h"
#include "engine/render.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/game_manager.h"
#include "game/kitchens/toppings/controller.h"
#include "game/serving/book_checking_controller.h"
#include "game/serving/donut_controller_comparison_kx.h"

namespace game {

using Object = engine::Ref<engine::GameObject>;

// Detectors find the source through this slot, so a copied piece needs no reference of its own to
// it.
engine::Slot<engine::Ref<Topping_Drag_Pasta>> Topping_Drag_Pasta::_inst;

namespace {

// Where the Next button comes to rest at the top of the screen; in the book it stays clear of
// the points bar.
constexpr engine::Vec2 kNextIn{-620, 672};
constexpr float kNextInBookY = 543;

// A copy of a piece template: its picture, its touch box and its detector.
Object copy_piece(engine::World& world, const engine::GameObject& from) {
    return world.instantiate([&from](engine::World& w) {
        Object piece = w.create(from.name);
        piece->tag = from.tag;
        piece->transform().set_position(from.transform().position());
        // The copy is created without a parent, so the template's world scale becomes its local
        // scale; copying the local scale would lose the scaling of the template's parents.
        piece->transform().set_local_scale(from.transform().lossy_scale());
        piece->transform().set_euler(from.transform().euler());
        if (auto sprite = from.component<engine::SpriteRenderer>()) {
            auto s = piece->add_component<engine::SpriteRenderer>();
            s->sprite = sprite->sprite;
            s->color = sprite->color;
            s->flip_x = sprite->flip_x;
            s->flip_y = sprite->flip_y;
            s->sorting_layer = sprite->sorting_layer;
            s->size = sprite->size;
        }
        if (auto box = from.component<engine::BoxCollider2D>()) {
            auto b = piece->add_component<engine::BoxCollider2D>();
            b->size = box->size;
            b->offset = box->offset;
            b->is_trigger = box->is_trigger;
        }
        piece->add_component<Collider_Detect_Donut_Making_7_KX>();
        // The copy starts hidden so that Make_Piece can set its sorting order before it shows.
        piece->set_active(false);
        return piece;
    });
}

// The dish records' field of each category (1 meat ... 6 tomato), in order mode and in the book.
constexpr std::string Donut_Creat::*kOrderFields[] = {&Donut_Creat::Beef, &Donut_Creat::Carrot,
                                                       &Donut_Creat::Corn, &Donut_Creat::Green_Capsicim,
                                                       &Donut_Creat::Onion, &Donut_Creat::Tomato};

// Pairs the field a category's picture is written to with the check to run after the write.
struct Book_Field {
    std::string Order_Making::*field;
    void (Book_Checking_Controller::*compare)();
};
constexpr Book_Field kBookFields[] = {
    {&Order_Making::Beef, &Book_Checking_Controller::Compare_Beef},
    {&Order_Making::Carrot, &Book_Checking_Controller::Compare_Carrot},
    {&Order_Making::Corn, &Book_Checking_Controller::Compare_Corn},
    {&Order_Making::Green_Capsicum, &Book_Checking_Controller::Compare_Capsicum},
    {&Order_Making::Onion, &Book_Checking_Controller::Compare_Onion},
    {&Order_Making::Tomato, &Book_Checking_Controller::Compare_Tomato},
};
// Record_Piece checks the category against kOrderFields alone but indexes both tables with it, so
// their lengths must match.
static_assert(std::size(kBookFields) == std::size(kOrderFields), "one book field per category");

}  // namespace

void Topping_Drag_Pasta::start() {
    if (!_inst) _inst = ref<Topping_Drag_Pasta>();
}

// Make_Piece must come first: Record_Piece reads the picture from the lastObject it sets.
void Topping_Drag_Pasta::on_pointer_down() {
    // Nothing is pressed out of the bowl before a topping is chosen, nor while it is being
    // prepared (its pop-up has the table and the grid is away).
    if (!Select_Prefab) return;
    if (auto* scene = Topping_Main_Scene::_inst.try_get(); scene && !scene->Main_Grid->active_self()) return;
    Make_Piece();
    Bring_Next_Button();
    Record_Piece();
}

void Topping_Drag_Pasta::Make_Piece() {
    count += 1;
    lastObject = copy_piece(world(), *Select_Prefab);
    Prefab_Obj = lastObject;
    Prefab_Object_ = lastObject;
    // With count starting at 50, the first piece gets order 51 and the next 52. Removing a piece
    // does not lower count, so a new piece still draws on top.
    lastObject->component<engine::SpriteRenderer>()->order = count;
    lastObject->set_active(true);
    Pop_Topping_List.push_back(lastObject);
    lastObject->transform().set_parent(Tran_Parent.try_get());
    // One press adds one piece, so a single removal is enough: the 101st piece pushes out the
    // first and 100 remain.
    if (Pop_Topping_List.size() > kMaxPieces) {
        world().destroy(Pop_Topping_List.front());
        Pop_Topping_List.erase(Pop_Topping_List.begin());
    }
    // instantiateObj marks a piece whose fate is still open; isMouseDown makes update move it.
    instantiateObj = true;
    isMouseDown = true;
    // A new piece is over the pasta only once it has touched it: a piece placed before keeps no
    // touch to report its leaving (its box is off), so its "over" must not carry over.
    insideToping = false;
    Topping_Main_Scene& scene = Topping_Main_Scene::_inst.get();
    scene.Dell_Btn->set_active(true);
    scene.Plate_Hand->set_active(false);
}

void Topping_Drag_Pasta::Bring_Next_Button() {
    const GameManager& game = GameManager::Instance();
    auto rect = Topping_Main_Scene::_inst.get().Next_Btn->component<engine::RectTransform>();
    float y = game.G_Book_Mode() == 1 ? kNextInBookY : kNextIn.y;
    engine::tween_anchor_x(rect, kNextIn.x, 1.5).ease(engine::Ease::OutBounce);
    engine::tween_anchor_y(rect, y, 1.5).ease(engine::Ease::OutBounce);
}

void Topping_Drag_Pasta::Record_Piece() {
    const GameManager& game = GameManager::Instance();
    int category = game.G_Select_Order_Ingrediants;
    const std::string& picture = lastObject->component<engine::SpriteRenderer>()->sprite;
    // Categories count from 1 and the tables from 0, so category 6 uses entry 5, while 0 or 7
    // records nothing.
    const bool chosen = category >= 1 && category <= static_cast<int>(std::size(kOrderFields));
    if (game.G_Order_Mode() == 1) {
        if (chosen) Donut_Controller_Comparison_KX::Record(kOrderFields[category - 1], picture);
    } else if (game.G_Book_Mode() == 1 && chosen) {
        if (auto* book = Book_Checking_Controller::_inst.try_get()) {
            // The picture is stored before the comparison is called, so that the comparison can
            // see the new value.
            const Book_Field& row = kBookFields[category - 1];
            book->_inst_order_select._inst_order_making.*row.field = picture;
            (book->*row.compare)();
        }
    }
}

// The piece is moved before the release is handled, so it is at the pointer's last position when
// let go. The release counts anywhere on the screen, not just over the bowl.
void Topping_Drag_Pasta::update() {
    const engine::Input& input = world().input();
    if (isMouseDown && lastObject) {
        if (engine::Camera* camera = world().main_camera()) {
            temp = camera->screen_to_world(input.pointer_position, 0);
            lastObject->transform().set_position({temp.x, temp.y, 0});
        }
    }
    if (input.pointer_released_this_frame) Let_Go();
}

// A new piece that is not over the pasta is destroyed and leaves the list; one over it stays. A
// release with no new piece and insideToping false changes nothing.
void Topping_Drag_Pasta::Let_Go() {
    isMouseDown = false;
    if (!insideToping && instantiateObj) {
        if (lastObject) {
            world().destroy(lastObject);
            if (!Pop_Topping_List.empty() && Pop_Topping_List.back() == lastObject) Pop_Topping_List.pop_back();
        }
    } else if (insideToping && lastObject) {
        // With its box off, a placed piece stops reporting touches and cannot change the flag
        // while a later piece is dragged.
        lastObject->component<engine::BoxCollider2D>()->set_enabled(false);
    }
    instantiateObj = false;
}

// Repeated calls walk back from the newest piece to the oldest, and an empty list is left alone.
void Topping_Drag_Pasta::RemoveLastItem() {
    if (Pop_Topping_List.empty()) return;
    world().destroy(Pop_Topping_List.back());
    Pop_Topping_List.pop_back();
}

void Topping_Drag_Pasta::fields(engine::FieldList& f) const { f.add("Tran_Parent", Tran_Parent); }

// The table is static because the caller gets a pointer to it, which must stay valid after the
// return.
const engine::Operations* Topping_Drag_Pasta::operations() const {
    static const engine::Operations ops = engine::operations_of<Topping_Drag_Pasta>({
        {"RemoveLastItem", &Topping_Drag_Pasta::RemoveLastItem},
    });
    return &ops;
}

void Collider_Detect_Donut_Making_7_KX::on_trigger_enter_2d(engine::GameObject& other) { Over_Pasta(other, true); }
void Collider_Detect_Donut_Making_7_KX::on_trigger_exit_2d(engine::GameObject& other) { Over_Pasta(other, false); }

// The piece's own tag comes from its template. Touches between two pieces are ignored, since the
// other object must be tagged "pasta".
void Collider_Detect_Donut_Making_7_KX::Over_Pasta(const engine::GameObject& other, bool over) {
    if (game_object().tag != "topping" || other.tag != "pasta") return;
    if (auto* source = Topping_Drag_Pasta::_inst.try_get()) source->insideToping = over;
}

}  // namespace game
