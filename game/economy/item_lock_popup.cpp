#include "game/economy/item_lock_popup.h"

#include "engine/physics.h"
#include "engine/render.h"
#include "game/core/rewarded.h"
#include "game/core/layers.h"
#include "game/core/scene_parts.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/economy/lock_popups.h"
#include "game/economy/locks.h"
#include "game/interaction/kitchen_kit.h"
#include "game/interaction/kit_sounds.h"

namespace game {

void Item_Lock_Pop_Up::opened() {
    Opened_s->play();
    cue().Celebration_s();
}

void Item_Lock_Pop_Up::Video_Watched() {
    Item->VideoWatched();
    if (Item->open())
        opened();
    else
        cue().Part_s();
}

void Item_Lock_Pop_Up::Buy() {
    cue().Click_s();
    if (Item->open()) return;
    Item->OnClickUnlockSceneByCoin();
    if (!Item->open()) {
        Short_s->play();
        // Short of coins: a video can bring some.
        scenes::economy::open_watch_video_popup();
        return;
    }
    // Bought: the padlock is gone and the item waits for its tap.
    opened();
    Item->ClosePopUp();
}

void Item_Lock_Pop_Up::Close() {
    cue().Click_s();
    Item->ClosePopUp();
}

void Item_Lock_Pop_Up::fields(engine::FieldList& f) const {
    f.add("Item", Item).add("Opened_s", Opened_s).add("Short_s", Short_s);
}

}  // namespace game

namespace game::scenes::economy {

namespace {

using namespace common;

constexpr Vec2 kCard{760, 480};
constexpr engine::Color kSky{0.561f, 0.827f, 0.957f, 1};  // #8fd3f4
constexpr Place kClose{{340, 200}, {100, 100}};
// The item's picture on the left of the card with its padlock, the texts on the right, the
// unlock button under them.
constexpr Place kPicture{{-190, 30}, {230, 230}};
constexpr Place kBadge{{-110, -50}, {120, 120}};
constexpr Place kFirstText{{130, 110}, {440, 100}};
constexpr Place kSecondText{{130, 30}, {440, 70}};
constexpr Place kVideoButton{{140, -120}, {170, 170}};
constexpr Place kCoinButton{{140, -120}, {300, 100}};
// The badge on the item's own button, at its top right corner.
constexpr float kBadgeShare = 0.55f;
// Far in front of the world, behind nothing, the size of any screen.
constexpr Vec3 kLockerAt{0, 0, -8};
constexpr Vec3 kLockerSize{60, 40, 1};

// The canvas of the scene's item pop-ups, with the sounds they share.
struct Shared {
    Ref<GameObject> canvas;
    Ref<engine::AudioSource> opened, short_of_coins;
};

Shared shared(World& world) {
    Shared s;
    s.canvas = world.find("Item_Lock_Canvas");
    if (!s.canvas) {
        s.canvas = canvas(world, "Item_Lock_Canvas", layers::Canvas_Popups + 2);
        sound(world, {.name = "padlock_open_s", .clip = "padlock_open", .parent = s.canvas});
        sound(world, {.name = "vo_you_need_more_coins", .clip = "vo_you_need_more_coins", .parent = s.canvas});
        // Off until a pop-up opens: then no press reaches the world under it.
        auto locker = group(world, "ItemLocker", kLockerAt);
        kit::box(locker, {.size = kLockerSize})->set_enabled(false);
    }
    s.opened = world.find("padlock_open_s")->component<engine::AudioSource>();
    s.short_of_coins = world.find("vo_you_need_more_coins")->component<engine::AudioSource>();
    return s;
}

// The padlock over the item's button: a pale veil over its picture and the badge in its corner,
// which wiggles now and then.
Ref<GameObject> padlock(World& world, const Ref<GameObject>& item, const char* badge) {
    Vec2 size = item->component<engine::RectTransform>()->size;
    auto lock = ui_group(world, item->name + "_Lock", item, {{0, 0}, size});
    auto veil = ui_image(world, "Veil", lock, "white_pixel", {{0, 0}, {size.x * 0.8f, size.y * 0.8f}});
    veil->preserve_aspect = false;
    veil->color = {1, 1, 1, 0.4f};
    auto corner = ui_image(world, "Badge", lock, badge,
                           {{size.x * 0.3f, size.y * 0.25f}, size * kBadgeShare});
    animator(corner->game_object().ref(),
             looping_clip("Padlock_Wiggle", 2.4f,
                          {track(engine::AnimProperty::LocalEulerZ,
                                 {{0, 0}, {1.8f, 0}, {1.95f, 12}, {2.1f, -12}, {2.25f, 6}, {2.4f, 0}})}));
    return lock;
}

}  // namespace

Ref<LockedItem> add_item_lock(World& world, const ItemLockDef& def) {
    Shared s = shared(world);
    const std::string& name = def.item->name;
    const bool by_video = def.videos > 0;
    const char* badge = by_video ? "item_lock_video" : "item_lock_coin";

    // The pop-up: the veil, then the card with its two texts (children 1 and 2 of the second
    // child), then the buttons that bounce in.
    auto root = ui_group(world, name + "_Pop_Up", s.canvas, {{0, 0}, {1280, 720}});
    ui_veil(world, "Veil", root);
    auto texts = ui_group(world, "Texts", root, {{0, 0}, kCard});
    auto card = ui_image(world, "Card", texts, "panel_bg", {{0, 0}, kCard}, Presses::Caught);
    card->preserve_aspect = false;
    Ref<GameObject> card_object = card->game_object().ref();
    // A bright plate under the item, so that a pale one shows on the cream card.
    ui_image(world, "Item_Plate", card_object, "circle_white", kPicture)->color = kSky;
    ui_image(world, "Item_Picture", card_object, def.picture, kPicture);
    ui_image(world, "Padlock", card_object, badge, kBadge);
    ui_text(world, {.name = "First_Text",
                    .parent = texts,
                    .text = "",
                    .place = kFirstText,
                    .size = 44,
                    .color = color::tomato,
                    .outline = true});
    ui_text(world, {.name = "Second_Text", .parent = texts, .text = "", .place = kSecondText, .size = 40});
    auto panel = ui_group(world, "Panel", root, {{0, 0}, kCard});
    kit::prompt(world, {.name = by_video ? "vo_watch_a_video_to_open_it" : "vo_open_it_with_coins",
                        .clip = by_video ? "vo_watch_a_video_to_open_it" : "vo_open_it_with_coins",
                        .parent = root,
                        .on_show = true});

    auto popup = root->add_component<Item_Lock_Pop_Up>();
    popup->Opened_s = s.opened;
    popup->Short_s = s.short_of_coins;
    Ref<engine::Button> unlock;
    if (by_video) {
        unlock = video_button(world, name + "_Watch_Video_Btn", panel, kVideoButton, RewardVideoAdCaller_WJ::kListedOnly);
        unlock->game_object().component<RewardVideoAdCaller_WJ>()->OnWatchVideoSuccess.push_back(
            call(popup, &Item_Lock_Pop_Up::Video_Watched));
    } else {
        unlock = ui_button(world, name + "_Buy_Btn", panel, "btn_coin_unlock", kCoinButton,
                           call(popup, &Item_Lock_Pop_Up::Buy));
        ui_text(world, {.name = "Price",
                        .parent = unlock->game_object().ref(),
                        .text = std::to_string(def.coins),
                        .place = {{30, 4}, {200, 70}},
                        .size = 44,
                        .color = color::white,
                        .outline = true});
    }
    auto close = ui_button(world, name + "_Close_Btn", panel, "btn_close", kClose, call(popup, &Item_Lock_Pop_Up::Close));
    // Like every pop-up it holds the child's hands until it closes; the back key closes it.
    root->add_component<engine::Modal>()->back_button = close->game_object().ref();
    root->set_active(false);

    auto lock = def.item->add_component<LockedItem>();
    lock->Button = def.item;
    lock->Lock = padlock(world, def.item, badge);
    lock->AnimationObj = def.item;
    lock->PopUp = root;
    lock->WatchVideoPopBtn = by_video;
    if (by_video) lock->TottalVideoTime = def.videos;
    lock->TotalCoinForUnlock = def.coins;
    lock->WatchVideoButton = unlock->game_object().ref();
    popup->Item = lock;
    return lock;
}

}  // namespace game::scenes::economy
