/*
 * Runs the mode selection screen: it shows the stored progress, opens the book when it is due, and
 * sends the chosen mode to the loading screen. The three mode buttons all go through Choose, which
 * records the mode in GameManager at once and starts the load after a short delay. Buying the book
 * takes a longer way round: Buy_Book_Mode only pays, and the Book_Mode_Unlocked signal that
 * start() subscribes to leads through Hear to Unlock_Book_Mode.
 */
#include "game/menus/mode_selection/controller.h"

#include <string>

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/services.h"
#include "engine/world.h"
#include "game/core/game_manager.h"
#include "game/core/hidden_button_access.h"
#include "game/core/loading_handeler_wj.h"
#include "game/core/menu_cleanup.h"
#include "game/core/pop_up_handler.h"
#include "game/core/pref_keys.h"
#include "game/core/scene_names.h"
#include "game/core/settings.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/economy/locks.h"
#include "game/core/parental_gate.h"

namespace game {

engine::Slot<engine::Ref<Order_Mode_Simple_Mode>> Order_Mode_Simple_Mode::_inst;

namespace {

// The object must carry a Button component, as the result is used without a check.
void set_interactable(const engine::Ref<engine::GameObject>& object, bool on) {
    object->component<engine::Button>()->interactable = on;
}

// The value is not clamped, so a count above the maximum is shown as it is.
std::string progress_text(int value) { return std::to_string(value) + "/" + std::to_string(pref::kModeProgressMax); }

}  // namespace

void Order_Mode_Simple_Mode::start() {
    // The first instance to start takes the slot; a later one leaves it alone while it is filled.
    if (!_inst) _inst = ref<Order_Mode_Simple_Mode>();
    Signal<Book_Mode_Unlocked>::subscribe(*this, &Order_Mode_Simple_Mode::Hear);
    GameManager& gm = GameManager::Instance();
    // Arriving here drops the mode of the last round, so none is active until a button is pressed.
    gm.set_mode(Mode::None);

    Destroy_Kept_Objects_Mode_Selection();
    Show_Achievements_Button();

    engine::Prefs& prefs = world().prefs();
    gm.Free_Mode_Int = prefs.get_int(pref::FreeModePref);
    gm.Order_Mode_Int = prefs.get_int(pref::OrderModePref);
    Free_Mode_Text->text = progress_text(gm.Free_Mode_Int);
    Order_Mode_Text->text = progress_text(gm.Order_Mode_Int);

    if (GameManager::Book_Mode_Open()) {
        Book_Mode_Lock->set_active(false);
        set_interactable(Book_Mode, true);
    }
}

void Order_Mode_Simple_Mode::Choose(Mode mode, const char* scene_name) {
    // A tap on Order 0.1 s after one on Free returns here, so the mode stays Free and only one
    // load is scheduled.
    if (choosing_) return;
    choosing_ = true;
    // One mode at a time: a choice made after a failed load must not leave the old flag set.
    GameManager::Instance().set_mode(mode);

    cue().Click_s();
    cue().New_P_Ballon();
    // The delayed call runs after this method has returned, so it captures its own copy of the
    // name.
    std::string target = scene_name;
    invoke(0.2, [this, target] {
        // Clearing the flag here lets the child choose again if the load fails. The scene name is
        // set before the loading object is activated, so the target is in place when that object
        // wakes.
        choosing_ = false;
        loading_handler->sceneName = target;
        loading_handler->game_object().set_active(true);
    });
}

void Order_Mode_Simple_Mode::Free_Mode_F() {
    // Choose copies the name up to its terminating null, so a scene constant passed this way must
    // be null-terminated.
    Choose(Mode::Free, scene::Pasta_Selection.data());
}

void Order_Mode_Simple_Mode::Order_Mode_F() {
    Choose(Mode::Order, scene::Order_Generate.data());
}

void Order_Mode_Simple_Mode::Book_Mode_F() {
    Choose(Mode::Book, scene::Book_Selection.data());
}

void Order_Mode_Simple_Mode::Book_Mode_Lock_F() {
    Book_Unlock_Panel->set_active(true);
    // The pop-up handler may be absent, in which case try_get gives null and only the unlock panel
    // is shown.
    if (auto* popups = PopUpHandler::Instance.try_get()) popups->DisableCoinShopPopUp();
}

void Order_Mode_Simple_Mode::Buy_Book_Mode() {
    // With a price of 100, 99 coins lead to the coin shop and exactly 100 are enough to buy. The
    // unlock panel is closed first so that it does not stay up along with the shop.
    if (world().prefs().get_int(pref::TotalCoin) < kBookModePrice) {
        engine::log_line("Not Enough Coin");
        Book_Unlock_Panel->set_active(false);
        if (auto* popups = PopUpHandler::Instance.try_get()) popups->OpenCoinShopPopUp();
        return;
    }
    // The wallet's payment from this panel opens the book (Unlock_Book_Mode).
    if (Spend_Coins(kBookModePrice)) world().trace("unlock Book_Mode");
}

void Order_Mode_Simple_Mode::Rate_Us_Btn() { open_link_for_parent("store_page", settings().store_page); }

void Order_Mode_Simple_Mode::Unlock_Book_Mode() {
    Book_Mode_Lock->set_active(false);
    Book_Unlock_Panel->set_active(false);
    set_interactable(Free_Mode, true);
    set_interactable(Order_Mode, true);
    set_interactable(Book_Mode, true);
    GameManager& gm = GameManager::Instance();
    // This must come before the texts are set, since they read the counters from GameManager
    // again.
    gm.Finish_Both_Modes();
    // The badges follow, so the child sees both modes as done.
    Free_Mode_Text->text = progress_text(gm.Free_Mode_Int);
    Order_Mode_Text->text = progress_text(gm.Order_Mode_Int);
}

const engine::Operations* Order_Mode_Simple_Mode::operations() const {
    using O = Order_Mode_Simple_Mode;
    // Hear and Choose are left out of this table: the first is reached by the signal, the second
    // through the three mode handlers.
    static const engine::Operations ops = engine::operations_of<O>({
        {"Free_Mode_F", &O::Free_Mode_F},
        {"Order_Mode_F", &O::Order_Mode_F},
        {"Book_Mode_F", &O::Book_Mode_F},
        {"Book_Mode_Lock_F", &O::Book_Mode_Lock_F},
        {"Rate_Us_Btn", &O::Rate_Us_Btn},
        {"Unlock_Book_Mode", &O::Unlock_Book_Mode},
        {"Buy_Book_Mode", &O::Buy_Book_Mode},
    });
    return &ops;
}

void Order_Mode_Simple_Mode::fields(engine::FieldList& f) const {
    f.add("Free_Mode", Free_Mode)
        .add("Order_Mode", Order_Mode)
        .add("Book_Mode", Book_Mode)
        .add("Book_Mode_Lock", Book_Mode_Lock)
        .add("Free_Mode_Text", Free_Mode_Text)
        .add("Order_Mode_Text", Order_Mode_Text)
        .add("Book_Unlock_Panel", Book_Unlock_Panel)
        .add("loading_handler", loading_handler);
}

}  // namespace game
