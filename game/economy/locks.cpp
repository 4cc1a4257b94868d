/*
 * Keeps level, page and item locks in the player's prefs and charges coins for them. A LevelLock
 * lends itself to the scene's single UnlockLevelWithCoin pop-up, whose buy button calls back into
 * that lock; paying stores 1 under the lock's key and SetLock then removes the padlock. A
 * LockedItem owns its pop-up and swaps the listeners on its button between opening that pop-up and
 * the item's own action. State is read back from prefs at each step, so the object's name, which
 * forms the key, must stay the same between runs.
 */
#include "game/economy/locks.h"

#include "engine/animation.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/prefs.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/coin_handler.h"
#include "game/core/game_manager.h"
#include "game/core/load_scene_coin.h"
#include "game/core/pop_up_handler.h"
#include "game/core/pref_keys.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/core/signals.h"

namespace game {

// Set in awake, so the locks can find the pop-up in their start. The last one to wake holds the
// slot.
engine::Slot<engine::Ref<UnlockLevelWithCoin>> UnlockLevelWithCoin::_inst;
// Holds the first lock to start; later ones leave it alone while it is still filled.
engine::Slot<engine::Ref<LevelLock>> LevelLock::_inst;

namespace {

// The item pop-up's blocker "ItemLocker".
void set_named_collider(std::string_view name, bool on) {
    // Looked up by name on each call; a scene without the object, or an object without a collider,
    // is left as it is.
    if (auto o = engine::find(name))
        if (auto c = o->component<engine::Collider>()) c->set_enabled(on);
}

// The button of a locked level: a screen button, the only kind of button this game has.
void set_parent_button(engine::GameObject& lock, bool on) {
    // A padlock with no parent, or with a parent that has no Button, changes nothing.
    engine::GameObject* parent = lock.transform().parent();
    if (!parent) return;
    if (auto button = parent->component<engine::Button>()) button->interactable = on;
}

void open_coin_shop() {
    if (auto* popups = PopUpHandler::Instance.try_get()) popups->OpenCoinShopPopUp();
}

}  // namespace

// A balance equal to the price is enough: 100 coins buy at 100, 99 do not. The scene's wallet
// takes the coins when there is one; otherwise the stored balance is changed directly, so a
// purchase also works in a scene without a wallet.
bool Spend_Coins(int price) {
    engine::Prefs& prefs = engine::world().prefs();
    if (prefs.get_int(pref::TotalCoin) < price) return false;
    if (auto* wallet = CoinHandler::Instance.try_get()) {
        wallet->DetectCoin(price);
    } else {
        Change_Balance(-price, "unlock");
    }
    return true;
}

// --- the unlock pop-up ---

void UnlockLevelWithCoin::awake() { _inst = ref<UnlockLevelWithCoin>(); }

// The lock is noted before the button is rebound, because the buying action looks it up in LevelL.
void UnlockLevelWithCoin::SetBtn(engine::Ref<LevelLock> lock) {
    LevelL = lock;
    start_sequence(Bind_Buy_Button());
}

// Clearing the listeners first keeps one purchase action from piling on another as different locks
// open the pop-up. During the 0.1 s wait a tap on the button does nothing. The button is checked
// again afterwards, as it may have gone in the meantime.
engine::Sequence UnlockLevelWithCoin::Bind_Buy_Button() {
    auto button = OkBtn->component<engine::Button>();
    button->remove_all_listeners();
    co_await engine::wait(0.1);
    // Bought for whichever lock opened the pop-up last.
    if (button)
        button->add_listener([this] {
            cue().Click_s();
            // LevelL is read at the tap, not when the action is bound. An opened lock destroys its
            // object, so the reference may be empty by then.
            if (auto* lock = LevelL.try_get()) lock->OnClick_Lock();
        });
}

// Undoes the Switch_Mode_Tiles(false) of LevelLock::OpenPopUp.
void UnlockLevelWithCoin::ClosePopUp() {
    Switch_Mode_Tiles(true);
    PopUp->set_active(false);
}

void UnlockLevelWithCoin::fields(engine::FieldList& f) const {
    f.add("PopUp", PopUp).add("CoinText", CoinText).add("OkBtn", OkBtn);
}

// --- level and page locks ---

void LevelLock::start() {
    // The shared pop-up's parts are copied before SetLock runs, since SetLock writes the price
    // into PopUpText.
    if (auto* popup = UnlockLevelWithCoin::_inst.try_get()) {
        PopUp = popup->PopUp;
        PopUpText = popup->CoinText;
    }
    SetLock();
    if (!_inst) _inst = ref<LevelLock>();
}

// Brings the padlock into line with its stored state, and can be called again at any time while
// the lock exists. A lock never seen before is stored as 0. Any value other than 1 counts as
// locked.
void LevelLock::SetLock() {
    if (PopUpText) PopUpText->text = "Unlock Item With " + std::to_string(CoinToUnlock);
    engine::Prefs& prefs = world().prefs();
    std::string key = pref::level_lock_key(game_object().name);
    if (!prefs.has_key(key)) prefs.set_int(key, 0);
    if (prefs.get_int(key) != 1) {
        set_parent_button(game_object(), false);
        return;
    }
    set_parent_button(game_object(), true);
    // Gone from this frame on, so the level under it takes the very next tap.
    game_object().set_active(false);
    world().destroy(game_object());
}

void LevelLock::OpenPopUp() {
    // All level locks share one price text, so it is written again here; otherwise it could still
    // show the price of another lock. If the key already says open, this call also switches the
    // padlock off, and the next line stops before anything is offered.
    SetLock();
    if (!game_object().active_self()) return;
    if (auto* popup = UnlockLevelWithCoin::_inst.try_get()) popup->SetBtn(ref<LevelLock>());
    PopUp->set_active(true);
    Switch_Mode_Tiles(false);
}

void LevelLock::OpenPopUp_Book() {
    // book_no counts from 1 and the index from 0, so page 3 gives index 2. The page is chosen and
    // its preview requested before the pop-up opens.
    int index = book_no - 1;
    GameManager::Instance().book_Ref = index;
    Signal<Preview_Requested>::raise({index});
    OpenPopUp();
}

// With 80 coins and a price of 100 the unlock pop-up gives way to the coin shop and the lock stays
// as it was. With 100 the coins are taken, the key becomes 1 and SetLock removes the padlock.
void LevelLock::OnClick_Lock() {
    auto* popup = UnlockLevelWithCoin::_inst.try_get();
    if (world().prefs().get_int(pref::TotalCoin) < CoinToUnlock) {
        engine::log_line("Not Enough Coin");
        if (popup) popup->ClosePopUp();
        open_coin_shop();
        return;
    }
    if (popup) popup->ClosePopUp();
    // The key is written only after the payment has gone through.
    if (!Spend_Coins(CoinToUnlock)) return;
    world().prefs().set_int(pref::level_lock_key(game_object().name), 1);
    world().trace("unlock " + game_object().name);
    SetLock();
}

void LevelLock::ClosePopUp() { PopUp->set_active(false); }

const engine::Operations* LevelLock::operations() const {
    // Built on the first call and shared by all level locks.
    static const engine::Operations ops = engine::operations_of<LevelLock>({
        {"OpenPopUp", &LevelLock::OpenPopUp},
        {"OpenPopUp_Book", &LevelLock::OpenPopUp_Book},
        {"OnClick_Lock", &LevelLock::OnClick_Lock},
        {"ClosePopUp", &LevelLock::ClosePopUp},
    });
    return &ops;
}

// --- item locks ---

bool LockedItem::open() const { return world().prefs().get_int(pref::item_lock_key(game_object().name)) == 1; }

// The count is kept in prefs, not in a member, so videos already watched still count after the
// scene is loaded again.
int LockedItem::videos_left() const { return world().prefs().get_int(pref::total_video_key(game_object().name)); }

void LockedItem::start() {
    engine::Prefs& prefs = world().prefs();
    std::string key = pref::item_lock_key(game_object().name);
    // The video count is filled in only along with a missing lock key. An item with one of three
    // videos watched therefore keeps its 2 on the next start instead of going back to 3.
    if (WatchVideoPopBtn && !prefs.has_key(key)) {
        prefs.set_int(key, 0);
        prefs.set_int(pref::total_video_key(game_object().name), TottalVideoTime);
    }
    if (!prefs.has_key(key)) prefs.set_int(key, 0);
    // The scene's listeners must be taken before the status calls below, because ItemLock and
    // ItemUnlock both clear the button.
    if (auto button = Button->component<engine::Button>()) own_action_ = button->take_listeners();
    SetStatusForWatchVideo();
    // Runs second so that its texts win: an item sold for coins ends up showing its price rather
    // than a number of videos. Going through the lock or unlock steps twice adds no second
    // listener, as each clears the button first.
    CheckStatusForCoin();
}

void LockedItem::set_texts(const std::string& first, const std::string& second) {
    // Children count from 0, so this is the pop-up's second child; its own children 1 and 2 take
    // the first and second text. Missing ones are skipped.
    engine::GameObject* texts = PopUp->transform().child(1);
    if (!texts) return;
    for (int i : {1, 2})
        if (engine::GameObject* t = texts->transform().child(i))
            if (auto text = t->component<engine::Text>()) text->text = i == 1 ? first : second;
}

// The button stays tappable while locked, but its only action is to open the pop-up.
void LockedItem::ItemLock() {
    Lock->set_active(true);
    if (auto animator = AnimationObj->component<engine::Animator>()) animator->set_enabled(false);
    auto button = Button->component<engine::Button>();
    button->remove_all_listeners();
    button->add_listener([this] { OpenWatchVideoPopUp(); });
}

void LockedItem::ItemUnlock() {
    Lock->set_active(false);
    if (auto animator = AnimationObj->component<engine::Animator>()) animator->set_enabled(true);
    auto button = Button->component<engine::Button>();
    button->remove_all_listeners();
    // A LoadSceneCoin on the button takes precedence: the actions held in own_action_ are then not
    // put back.
    if (auto loader = Button->component<LoadSceneCoin>()) {
        button->add_listener([loader] {
            if (loader) loader->LoadMomDress();
        });
        return;
    }
    for (const auto& action : own_action_) button->add_listener(action);
}

void LockedItem::SetStatusForWatchVideo() {
    if (open()) {
        ItemUnlock();
        return;
    }
    ItemLock();
    set_texts("Watch  " + std::to_string(videos_left()) + "  ", "Video  To  Unlock");
}

void LockedItem::CheckStatusForCoin() {
    if (open()) {
        ItemUnlock();
        return;
    }
    ItemLock();
    if (WatchVideoPopBtn)
        set_texts("Watch   " + std::to_string(videos_left()), " Video  To  Unlock");
    else
        set_texts("Unlock   With   " + std::to_string(TotalCoinForUnlock), "Coins");
}

void LockedItem::OpenWatchVideoPopUp() {
    PopUp->set_active(true);
    // The panel starts at zero scale and bounces to full size over one second, each time the
    // pop-up opens.
    if (engine::GameObject* panel = PopUp->transform().child(2)) {
        panel->transform().set_local_scale({0, 0, 1});
        engine::tween_scale(*panel, {1, 1, 1}, 1).ease(engine::Ease::OutBounce);
    }
    // ClosePopUp switches this blocker off again, so the pop-up should be closed through it and
    // not by hiding PopUp alone.
    set_named_collider("ItemLocker", true);
}

void LockedItem::ClosePopUp() {
    PopUp->set_active(false);
    set_named_collider("ItemLocker", false);
}

// With three videos asked for, the first stores 2 and the second 1, each refreshing the text and
// leaving the pop-up open. The third brings the count to 0, stores the key as 1, frees the button
// and closes the pop-up.
void LockedItem::VideoWatched() {
    engine::Prefs& prefs = world().prefs();
    int left = videos_left() - 1;
    if (left > 0) {
        prefs.set_int(pref::total_video_key(game_object().name), left);
        SetStatusForWatchVideo();
        return;
    }
    prefs.set_int(pref::total_video_key(game_object().name), 0);
    prefs.set_int(pref::item_lock_key(game_object().name), 1);
    engine::log_line("Item Unlock: " + game_object().name);
    world().trace("unlock " + game_object().name);
    ItemUnlock();
    ClosePopUp();
}

void LockedItem::OnClickUnlockSceneByCoin() {
    // A short balance only logs and returns, leaving the lock and the coins untouched.
    if (world().prefs().get_int(pref::TotalCoin) < TotalCoinForUnlock) {
        engine::log_line("Not Enough Coin");
        return;
    }
    // The key has to be 1 before CheckStatusForCoin, which reads it to decide whether to unlock
    // the button.
    world().prefs().set_int(pref::item_lock_key(game_object().name), 1);
    CheckStatusForCoin();
    if (auto button = WatchVideoButton->component<engine::Button>()) button->interactable = false;
    Spend_Coins(TotalCoinForUnlock);
    world().trace("unlock " + game_object().name);
}

void LockedItem::fields(engine::FieldList& f) const {
    f.add("Button", Button)
        .add("Lock", Lock)
        .add("AnimationObj", AnimationObj)
        .add("PopUp", PopUp)
        .add("WatchVideoButton", WatchVideoButton);
}

const engine::Operations* LockedItem::operations() const {
    static const engine::Operations ops = engine::operations_of<LockedItem>({
        {"OpenWatchVideoPopUp", &LockedItem::OpenWatchVideoPopUp},
        {"OnClickUnlockSceneByCoin", &LockedItem::OnClickUnlockSceneByCoin},
        {"VideoWatched", &LockedItem::VideoWatched},
    });
    return &ops;
}

// --- the watch-video pop-up ---

void WatchVideoBtn::OpenWatchVideoPopUp() {
    if (auto* popups = PopUpHandler::Instance.try_get()) popups->OpenWatchVideoPopUP();
}
void WatchVideoBtn::CloseWatchVideoPopUp() {
    if (auto* popups = PopUpHandler::Instance.try_get()) popups->CloseWatchVideoPopUP();
}
void WatchVideoBtn::OnClickWatchVideoFor20Coin() {
    // Without a wallet in the scene no coins are added.
    if (auto* wallet = CoinHandler::Instance.try_get()) wallet->AddSimpleCoin(20, "video");
}

const engine::Operations* WatchVideoBtn::operations() const {
    static const engine::Operations ops = engine::operations_of<WatchVideoBtn>({
        {"OpenWatchVideoPopUp", &WatchVideoBtn::OpenWatchVideoPopUp},
        {"CloseWatchVideoPopUp", &WatchVideoBtn::CloseWatchVideoPopUp},
        {"OnClickWatchVideoFor20Coin", &WatchVideoBtn::OnClickWatchVideoFor20Coin},
    });
    return &ops;
}

}  // namespace game
