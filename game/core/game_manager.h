#pragma once

#include "engine/math.h"
#include "engine/slot.h"

namespace game {

// The dish being cooked: what the child has chosen for it so far.
struct Dish_Being_Cooked {
    // The chosen pasta shape, 1..6; 0 until one is chosen.
    int G_Pasta_Shape = 0;
    // The ingredient chosen for the pot, 1-based.
    int G_Ingrediants = 0;
    // Which cut of the chosen topping is used (1 or 2), 0 once its sprites are switched.
    int G_Topping_Shape = 0;
    // Group of the topping last chosen (1..6), 0 before a choice.
    int G_Select_Order_Ingrediants = 0;
};

// Where the steps of the kitchen at hand stand, shared by its pieces.
struct Kitchen_Steps {
    // Where the item being dragged was when the press began (one slot: one drag at a time).
    engine::Vec3 is_old_position{};
    // Which reaction the beater plays in the bowl (second water pass done = 1).
    int G_Beater_Anim = 0;
    // Drag updates of the glaze shape item; the shaping step advances at 2.
    int G_Count_Shape_Drag = 0;
    // The bar of slices being cut, and the slices cut in it (0..7).
    int loading_task = 0;
    int loading_count = 0;
    // Variant of the cutting scene, copied from the scene.
    int G_Count = 0;
};

// This start of the game, from the splash on.
struct Game_Session {
    // Coins earned in the current level.
    int TotalEarnCoin = 0;
    int G_Balloon_Count = 0;
    // The main menu is up in this start: its privacy panel was answered or closed.
    bool menu_open = false;
    // The shelf game's next visit is the game played on its own (from the main menu's button or
    // a banner), whose Next leads back to the main menu instead of on into the dish's first kitchen.
    bool Shelf_Played_Alone = false;
};

// How the dish is played: free, a customer's order, or a page of the recipe book.
enum class Mode { None, Free, Order, Book };

// The current playthrough's choices and counters, shared by every scene. It is made on first
// use, lives for the whole run and is never saved (the mode progress is mirrored in the saved
// settings as it changes); scenes read and write the dish, the kitchen steps and the session
// directly, and change the mode only through its setter.
// Like every class-wide slot it starts fresh when a world is made (once per run).
class GameManager : public Dish_Being_Cooked, public Kitchen_Steps, public Game_Session {
public:
    static GameManager& Instance();

    GameManager(const GameManager&) = delete;

    // The mode: one at a time, chosen on the mode selection (or by the order scene and the book).
    Mode mode() const { return mode_; }
    void set_mode(Mode mode) { mode_ = mode; }
    // The mode as the scenes ask for it: 1 while it is the one played, else 0.
    int G_Simple_Mode() const { return mode_ == Mode::Free; }
    int G_Order_Mode() const { return mode_ == Mode::Order; }
    int G_Book_Mode() const { return mode_ == Mode::Book; }

    // The dish's choices as the dish selection and the boiling grid make them.
    void choose_shape(int shape) { G_Pasta_Shape = shape; }
    void choose_boiling(int ingredient) { G_Ingrediants = ingredient; }

    // Recipe page whose lock pop-up is open, 0-based.
    int book_Ref = 0;

    // Dishes finished per mode, 0..5, mirrored in "FreeModePref" and "OrderModePref" (read from
    // them when the mode selection comes up).
    int Free_Mode_Int = 0;
    int Order_Mode_Int = 0;
    // A finished free dish (the topping scene's Next in free mode) and a dish sent to the judges
    // (order mode): one more, up to 5, written to the store at once.
    void Free_Mode_Dish_Finished();
    void Order_Mode_Dish_Finished();
    // Both modes done at once (the book bought with coins), written to the store.
    void Finish_Both_Modes();
    // Both modes at 5 in the store: the recipe book is open.
    static bool Book_Mode_Open();

private:
    template <class>
    friend class engine::Slot;
    GameManager() = default;
    GameManager& operator=(const GameManager&) = default;

    Mode mode_ = Mode::None;
};

}  // namespace game
