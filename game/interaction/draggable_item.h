#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "game/interaction/notification.h"

namespace game {

// The press-follow-release behaviour every carried item is built on. While held, the item follows
// the finger at the distance at which it was grabbed; most variants go back to where the press
// began when the finger lets go. Whether the drop worked is decided by the drop targets, which end
// a drag by destroying this component (the item then stays where the target put it).
//
// Each named variant (Drag_Item_Boiling_Pasta, Drag_Main_Knife, ...) is a thin subclass that
// hands its Rules to this core and, where it does more, overrides a hook.
class Draggable_Item : public engine::Component {
public:
    // When the press stores the item's position in the game state's is_old_position.
    enum class Save { None, Before_Down_Notify, After_Down_Notify };
    // When the release puts the item back at is_old_position.
    enum class Return { None, Before_Up_Notify, After_Up_Notify };
    // The hint-hand extras chosen by the item's tag.
    enum Tag_Extra : unsigned {
        No_Tags = 0,
        Coll_Item = 1,  // "coll_item": the hand shrinks to 0 while held and comes back at (1, 1, 0)
        Spoon_Mix = 2,  // "spoon_mix": as coll_item, and the spoon stands upright only while held
        Grid_Item = 4,  // "grid_item": the hand is switched off while held
        All_Tags = 7,
    };
    // A sorting order by tag: drawn at on_press while held, at on_release afterwards (unset: kept).
    // An empty tag matches every item.
    struct Tag_Order {
        std::string tag;
        int on_press = 0;
        std::optional<int> on_release;
    };
    struct Rules {
        Save save = Save::Before_Down_Notify;
        Return returns = Return::Before_Up_Notify;
        bool clamp_on_drag = false;
        bool clamp_at_release = false;
        unsigned press_tags = No_Tags;
        unsigned release_tags = No_Tags;
        // Hand off after the down notification, on again after the up notification (no tag test).
        bool hand_off_while_held = false;
        std::vector<Tag_Order> sorting_orders = {};
        // Keeps the item at the height of is_old_position, at z 0, while it follows the finger.
        bool horizontal_only = false;
        // The system pointer is hidden while the item is held.
        bool hides_cursor = false;
    };

    // Only z is read: the depth handed to the pointer's screen-to-world conversion.
    engine::Vec3 screenPoint{};
    // Item position minus pointer world point, taken at the press.
    engine::Vec3 offset{};
    // Public hooks, invoked at press, on every drag frame and at release.
    Notification ActionDownEvent, ActionMoveEvent, ActionUpEvent;
    // Bounds of the clamp (world units), for the variants that clamp.
    float max_x = 0, min_x = 0, max_y = 0, min_y = 0;
    // The hint hand pointing at this item.
    engine::Ref<engine::GameObject> Hand;

    const Rules& rules() const { return rules_; }

    void on_pointer_down() override;
    void on_pointer_drag() override;
    void on_pointer_up() override;
    void on_disable() override;
    void on_destroy() override;

    // Keeps the item inside the bounds: y against max_y then min_y, x against max_x then min_x,
    // each correction re-reading the position and putting the item at z 0.
    void Clamp();

protected:
    explicit Draggable_Item(Rules rules) : rules_(std::move(rules)) {}

    // Variant extras. Pressed runs last in the press. Moved runs last in a drag frame. Released
    // runs after the item went back (before the up notification; first, when it does not return).
    virtual void Pressed() {}
    virtual void Moved() {}
    virtual void Released() {}

    // The pointer's world point at the depth of screenPoint.z.
    engine::Vec3 Pointer_World_Point() const;

private:
    // A drag that ends without a release (the item hidden or this component switched off or
    // destroyed mid-drag) still gives the pointer back.
    void Drag_Cut_Short();
    void Tag_Extras_On_Press();
    void Tag_Extras_On_Release();
    void Save_Start();
    void Return_To_Start();
    void Set_Sorting_Order(bool pressed);

    Rules rules_;
    bool held_ = false;
    // Where the item was in its parent when it saved its start: an item caught while its group
    // still slides onto the counter goes back to its own place in the group, and so arrives where
    // it waits when the group does.
    const engine::GameObject* saved_parent_ = nullptr;
    engine::Vec3 saved_local_{}, saved_at_{};
};

}  // namespace game
