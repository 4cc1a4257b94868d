#pragma once

#include <string>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"

namespace game {

class LockedItem;

// The pop-up of one locked item: what its buttons do and how it sounds. A video watched counts
// towards the item; the last one opens it with the padlock's click and a cheer. Coins open it
// only when there are enough; otherwise the child hears that more coins are needed and nothing
// is spent.
class Item_Lock_Pop_Up : public engine::Component {
public:
    engine::Ref<LockedItem> Item;
    // The padlock springing open.
    engine::Ref<engine::AudioSource> Opened_s;
    // "You need more coins!"
    engine::Ref<engine::AudioSource> Short_s;

    void fields(engine::FieldList& f) const override;
    // The success action of the pop-up's rewarded video.
    void Video_Watched();
    // The pop-up's coin button.
    void Buy();
    void Close();

private:
    void opened();
};

}  // namespace game

namespace game::scenes::economy {

// A lock on an item the child taps: a topping, a decoration. `item` is the item's screen button
// with what it does wired on it already; the lock holds that back until the item is open.
struct ItemLockDef {
    engine::Ref<engine::GameObject> item{};
    // The item's picture on the pop-up's card.
    std::string picture{};
    // Opens after this many rewarded videos; 0 for an item bought with coins.
    int videos = 0;
    int coins = 0;
};

// The padlock on the item, its pop-up (on the scene's item-lock canvas, made with the first
// lock) and the "ItemLocker" that keeps the scene's world still while a pop-up is open. The lock's
// key is the item's object name.
engine::Ref<LockedItem> add_item_lock(engine::World& world, const ItemLockDef& def);

}  // namespace game::scenes::economy
