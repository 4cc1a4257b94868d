#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "game/interaction/hint_at_once.h"

namespace game {

// The choices of a recipe that the book's hint hand shows the way to.
enum class Book_Choice {
    // The pasta shape button of the dish selection.
    Shape,
    // The vegetable packet on the boiling grid.
    Boiling,
    // The recipe's topping of each category (1 meat .. 6 tomato), among the topping buttons 1..18.
    Topping,
    // The category of each of the recipe's toppings, among the category buttons 1..6.
    Topping_Category,
};

// One row of a scene's table for the book hand: a choice of the recipe and the scene's buttons
// for it, by number from 1. A topping row stands for the six categories, in their order.
struct Book_Hint_Row {
    Book_Choice choice = Book_Choice::Shape;
    std::vector<engine::Ref<engine::GameObject>> buttons;
    // Here the scene's own hand leads: while the row's object is shown (the bowl of the recipe's
    // topping, ready to be pressed onto the pasta), the book hand stays away.
    bool scene_leads = false;
};

// In book mode the recipe book's hint hand "Hint_Hand_Book" points at what the recipe asks for
// next, so a child who cannot read can follow the recipe. It takes the first row of its scene's
// table (and in a topping row the first category) that the child's dish does not have yet and
// whose button is shown and would take a tap there. It follows that button as it moves, hides
// while a finger is down like the other hint hands and comes back a moment after the release,
// and never takes a touch itself. While it points, the scene's hands in Gives_Way make way for
// it. In free and order mode it does nothing.
class Book_Hint_Hand : public engine::Component {
public:
    std::vector<Book_Hint_Row> Rows;
    // The scene's hint holders (each with its Hint_At_Once) that make way for the book hand.
    std::vector<engine::Ref<engine::GameObject>> Gives_Way;

    void fields(engine::FieldList& f) const override;
    void start() override;
    void update() override;

    // What the hand points at now; none while it stays away.
    engine::Ref<engine::GameObject> Pointing_At() const { return target_; }

private:
    // The recipe's next target that answers, and the point on it the fingertip goes to.
    engine::Ref<engine::GameObject> Next_Target(engine::Vec2* at);
    // Shown, in sight and taking a tap where the fingertip would go (a picture that only shows
    // the way: shown and in sight).
    bool Answers(const engine::GameObject& target, engine::Vec2* at);
    void Point(engine::GameObject& hand, engine::Vec2 at);
    // Screen pixels per canvas unit of the hand's canvas, and how far the hand hangs below its
    // fingertip in screen pixels.
    float Canvas_Scale();
    float Hangs();

    Hint_Timing timing_;
    engine::Ref<engine::GameObject> target_;
};

}  // namespace game
