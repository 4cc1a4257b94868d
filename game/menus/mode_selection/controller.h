#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/slot.h"
#include "game/core/game_manager.h"
#include "game/core/signals.h"

namespace game {

class LoadingHandeler_WJ;

// The mode selection "0_Mode_Selection_Scene": free, order and recipe-book mode, the progress
// of the first two ("3/5"), and the book's lock, which opens once both reach 5.
class Order_Mode_Simple_Mode : public engine::Component {
public:
    static engine::Slot<engine::Ref<Order_Mode_Simple_Mode>> _inst;

    engine::Ref<engine::GameObject> Free_Mode;
    engine::Ref<engine::GameObject> Order_Mode;
    engine::Ref<engine::GameObject> Book_Mode;
    engine::Ref<engine::GameObject> Book_Mode_Lock;
    engine::Ref<engine::Text> Free_Mode_Text;
    engine::Ref<engine::Text> Order_Mode_Text;
    engine::Ref<engine::GameObject> Book_Unlock_Panel;
    engine::Ref<LoadingHandeler_WJ> loading_handler;

    void fields(engine::FieldList& f) const override;
    void start() override;

    void Free_Mode_F();
    void Order_Mode_F();
    void Book_Mode_F();
    void Book_Mode_Lock_F();
    // Opens the game's store page.
    void Rate_Us_Btn();
    // What the coin unlock of the book-unlock panel does once the coins are paid: the book
    // opens, and both modes count as done.
    void Unlock_Book_Mode();
    void Hear(const Book_Mode_Unlocked&) { Unlock_Book_Mode(); }
    // The book-unlock panel's coin button: the book for kBookModePrice coins, or the coin shop
    // when the child has fewer.
    void Buy_Book_Mode();
    static constexpr int kBookModePrice = 100;

    const engine::Operations* operations() const override;

private:
    void Choose(Mode mode, const char* scene_name);
    // Set from a mode choice until its loading screen is up, so a second tap cannot pick a second mode.
    bool choosing_ = false;
};

}  // namespace game
