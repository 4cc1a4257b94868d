// The achievements: the kept data object with its two notification cards that drop in at the
// top of the screen, and the kept trophy button with its red counter, which opens the list of
// nine medals (a column per mode: cook my way, orders, recipe book; bronze, silver and gold).
#include "game/economy/achievements_scene.h"

#include <string>

#include "engine/world.h"
#include "game/core/hidden_button_access.h"
#include "game/core/layers.h"
#include "game/core/scene_parts.h"
#include "game/economy/achievements.h"
#include "game/core/menu_parts.h"

namespace game::scenes {

namespace {

using namespace common;

// A notification card at the top of the screen, left of the middle and a little smaller than its
// picture: in the strip above a pop-up card (the stars card's "Well done!" stays in view), clear of
// the home button on the left and of the coins and the star bar on the right.
constexpr Place kCard{{-190, -58}, {620, 150}, {0.5f, 1}};
// Applied to the card's root, so the places below stay in unscaled units: the 620 by 150 card
// shows as 434 by 105.
constexpr float kCardScale = 0.7f;
constexpr Place kCardIcon{{-235, 0}, {110, 110}};
constexpr Place kCardText{{50, 25}, {440, 60}};
constexpr Place kCardAlready{{10, -35}, {150, 50}};
constexpr Place kCardAdding{{150, -35}, {150, 50}};

// The trophy button sits on the right below the corner buttons.
constexpr Place kButton{{-90, -230}, {130, 130}, {1, 1}};
constexpr Place kBadge{{45, 45}, {56, 56}};

// The list: three columns of three medals.
constexpr Vec2 kListCard{1160, 660};
constexpr Place kListTitle{{0, 280}, {700, 70}};
constexpr Place kListClose{{545, 290}, {110, 110}};
// Column middles come out at -380, 0 and 380. The headings and the tiles both use these two
// values, so they move together.
constexpr float kColumnX0 = -380, kColumnStep = 380;
// The step is negative because y grows upwards: rows lie at 120, -40 and -200.
constexpr float kRowY0 = 120, kRowStep = -160;
constexpr float kColumnTitleY = 215;
// With steps of 380 and 160 this size leaves gaps of 20 between columns and 5 between rows. The
// outermost edges, 560 to the side and -277.5 at the bottom, stay inside the 1160 by 660 card.
constexpr Vec2 kTile{360, 155};
constexpr Place kTileIcon{{-125, 10}, {100, 100}};
constexpr Place kTileName{{50, 54}, {250, 38}};
// Room for a description of two lines.
constexpr Place kTileDescription{{50, 14}, {250, 42}};
constexpr Place kTileBar{{50, -22}, {230, 20}};
// Right-aligned, this text ends at 55, and the left-aligned target starts at 60, so both numbers
// hug the slash however many digits they have.
constexpr Place kTileProgress{{10, -52}, {90, 30}};
constexpr Place kTileSlash{{60, -52}, {20, 30}};
constexpr Place kTileTarget{{105, -52}, {90, 30}};
constexpr Place kTileReward{{-125, -55}, {130, 40}};
// Lies almost exactly over the reward, so the two are meant to take turns in one spot.
constexpr Place kTileClaim{{-125, -52}, {130, 52}};
// The order must match the records, which fill the columns three at a time.
constexpr const char* kColumnTitles[] = {"My Way", "Orders", "Recipe Book"};

// A medal just won shows no points; a medal's progress shows the points it had and those it gains.
enum class Note { Unlock, Update };
// Builds one hidden card and hands its picture and texts to the component. Both kinds get the same
// parts in the same place; the kind decides only whether the two point texts are switched on.
Ref<AchivementUnlockNotification> card(World& world, const char* name, Ref<GameObject> ui, Note note_kind) {
    Ref<GameObject> root = ui_group(world, name, ui, kCard);
    root->transform().set_local_scale({kCardScale, kCardScale, 1});
    // Stretched to the full card size, so its aspect must not be kept.
    auto back = ui_image(world, std::string(name) + "_Card", root, "achievement_card", {{0, 0}, kCard.size});
    back->preserve_aspect = false;
    auto note = root->add_component<AchivementUnlockNotification>();
    note->iconImage = ui_image(world, std::string(name) + "_Icon", root, "medal_gold", kCardIcon);
    note->descriptionText = ui_text(
        world, {.name = std::string(name) + "_Text", .parent = root, .text = "", .place = kCardText, .size = 38});
    note->alreadyPoints = ui_text(
        world, {.name = std::string(name) + "_Already", .parent = root, .text = "", .place = kCardAlready, .size = 34});
    note->addingPoints = ui_text(world, {.name = std::string(name) + "_Adding",
                                         .parent = root,
                                         .text = "",
                                         .place = kCardAdding,
                                         .size = 38,
                                         .color = color::basil});
    // The point texts are created for this kind too and only switched off, so the component's
    // references are set on either card.
    if (note_kind == Note::Unlock) {
        note->alreadyPoints->game_object().set_active(false);
        note->addingPoints->game_object().set_active(false);
    }
    root->set_active(false);
    return note;
}

// Builds the tile of record i, counting down a column before moving to the next. For i = 4, i / 3
// and i % 3 are both 1, which gives the middle tile at (0, -40), named "Achievement_Row_5" as
// names count from 1.
Ref<AchievementItem> tile(World& world, Ref<GameObject> list, int i) {
    std::string name = "Achievement_Row_" + std::to_string(i + 1);
    Vec2 at{kColumnX0 + kColumnStep * static_cast<float>(i / 3), kRowY0 + kRowStep * static_cast<float>(i % 3)};
    Ref<GameObject> root = ui_group(world, name, list, {at, kTile});
    auto back = ui_image(world, name + "_Tile", root, "achievement_tile", {{0, 0}, kTile});
    back->preserve_aspect = false;
    auto row = root->add_component<AchievementItem>();
    row->image = ui_image(world, name + "_Icon", root, "medal_locked", kTileIcon);
    row->name = ui_text(world, {.name = name + "_Name", .parent = root, .text = "", .place = kTileName, .size = 30});
    row->Description = ui_text(
        world, {.name = name + "_Description", .parent = root, .text = "", .place = kTileDescription, .size = 18});
    auto track = ui_image(world, name + "_Bar", root, "loading_bar_bg", kTileBar);
    track->preserve_aspect = false;
    // The fill is a child of the track with the same size and no offset, so it covers the track
    // exactly when full; fill_amount, from 0 to 1, sets how much of its width shows.
    row->progressSlider =
        ui_image(world, name + "_Bar_Fill", track->game_object().ref(), "loading_bar_fill", {{0, 0}, kTileBar.size});
    row->progressSlider->preserve_aspect = false;
    row->progressSlider->fill_method = engine::FillMethod::Horizontal;
    row->progressSlider->fill_amount = 0;
    row->curentProgress =
        ui_text(world, {.name = name + "_Progress", .parent = root, .text = "", .place = kTileProgress, .size = 26});
    row->curentProgress->align = engine::TextAlign::Right;
    ui_text(world, {.name = name + "_Slash", .parent = root, .text = "/", .place = kTileSlash, .size = 26});
    row->target =
        ui_text(world, {.name = name + "_Target", .parent = root, .text = "", .place = kTileTarget, .size = 26});
    row->target->align = engine::TextAlign::Left;

    // Before the target: the coins it will pay; at the target: the claim button; once paid: a tick.
    Ref<GameObject> reward = ui_group(world, name + "_Reward", root, kTileReward);
    // The coin spans -55 to -15 and the number -15 to 65, so they touch without overlapping inside
    // the group's 130 units.
    ui_image(world, name + "_Reward_Coin", reward, "coin", {{-35, 0}, {40, 40}});
    row->rewardText = ui_text(
        world, {.name = name + "_Reward_Text", .parent = reward, .text = "", .place = {{25, 0}, {80, 40}}, .size = 30});
    // Refers to the whole group, so switching it off hides coin and number together.
    row->rewardImage = reward;
    // The click is bound to this tile's own component, which is why the row is created before its
    // button.
    auto claim = ui_button(world, name + "_Claim", root, "btn_claim", kTileClaim,
                           menu::click_then(call(row, &AchievementItem::ClaimBtn)));
    ui_text(world, {.name = name + "_Claim_Text",
                    .parent = claim->game_object().ref(),
                    .text = "Claim",
                    .place = {{10, 0}, {110, 44}},
                    .size = 28,
                    .color = color::white,
                    .outline = true});
    row->claimBtn = claim->game_object().ref();
    row->claimedImage =
        ui_image(world, name + "_Claimed", root, "claimed_tick", {kTileClaim.pos, {60, 60}})->game_object().ref();
    // Claim button and tick both start hidden, which leaves the coins as the state a new tile
    // shows.
    row->claimBtn->set_active(false);
    row->claimedImage->set_active(false);
    return row;
}

}  // namespace

// Hangs the saved values, the updater and the canvas with both cards on one object, so they are
// kept or removed together.
Ref<GameObject> add_achievement_data(World& world) {
    Ref<GameObject> data = world.create("PVX_GameData");
    data->add_component<PVX_GameData>();
    auto updater = data->add_component<AchievementUpdater>();
    Ref<GameObject> ui = canvas(world, "Achievement_Notification_Canvas", layers::Canvas_Achievements, data);
    updater->achivementUnlockNotification = card(world, "Achievement_Unlock_Notification", ui, Note::Unlock);
    updater->achivementUpdateNotification = card(world, "Achievement_Update_Notification", ui, Note::Update);
    return data;
}

// Puts the trophy and the list on two canvases under one holder. The trophy comes first because
// the list's manager needs its badge.
Ref<GameObject> add_achievements_button(World& world) {
    Ref<GameObject> holder = world.create("Achi_Btn_dont_destroy");
    auto access = holder->add_component<Hidden_Button_Access>();

    Ref<GameObject> button_canvas =
        canvas(world, "Achievements_Button_Canvas", layers::Canvas_Achievements_Button, holder);
    button_canvas->add_component<Achievements_Button_Under_Pop_Ups>();
    auto button = ui_button(world, "Achievements Button", button_canvas, "btn_achievements", kButton,
                            menu::click_then(Open_Achievement_List));
    Ref<GameObject> trophy = button->game_object().ref();
    // The badge and its number are children of the trophy and shrink with it: the 56 unit dot
    // shows at about 48.
    trophy->transform().set_local_scale({0.85f, 0.85f, 0});
    access->Achevement_Btn_Inst = trophy;
    auto badge = trophy->add_component<AchivementButton>();
    // The number is parented to this dot, so hiding the dot hides both.
    badge->notificationCircle =
        ui_image(world, "Achievements_Badge", trophy, "notification_dot", kBadge)->game_object().ref();
    badge->notificationCircleText = ui_text(world, {.name = "Achievements_Badge_Text",
                                                    .parent = badge->notificationCircle,
                                                    .text = "0",
                                                    .place = {{0, 0}, kBadge.size},
                                                    .size = 32,
                                                    .color = color::white});

    Ref<GameObject> list_canvas = canvas(world, "Achievement_List_Canvas", layers::Canvas_Achievements, holder);
    Popup list = ui_popup(world, "Achievement_Panel", list_canvas, "panel_bg", kListCard);
    auto manager = list.root->add_component<AchievementManager>();
    // The manager keeps its own copy of the records. It must be filled before the tile loop below,
    // which takes its count from it.
    manager->Achievements = Achievement_Records();
    // The same object the trophy's counter holds, so both components act on one dot.
    manager->notificationCircle = badge->notificationCircle;
    ui_text(world, {.name = "Achievement_Title",
                    .parent = list.card,
                    .text = "My Medals",
                    .place = kListTitle,
                    .size = 56,
                    .color = color::tomato,
                    .outline = true});
    // Registers the close button for the back key too, so both ways out run the manager's Close.
    back_key_presses(list, ui_button(world, "Achievement_Close_Btn", list.card, "btn_close", kListClose,
              menu::click_then(call(manager, &AchievementManager::Close))));
    for (std::size_t column = 0; column < std::size(kColumnTitles); ++column)
        ui_text(world, {.name = std::string("Achievement_Column_") + std::to_string(column + 1),
                        .parent = list.card,
                        .text = kColumnTitles[column],
                        .place = {{kColumnX0 + kColumnStep * static_cast<float>(column), kColumnTitleY}, {340, 50}},
                        .size = 36});
    // Tiles are added in record order, so the row at index i belongs to record i. Nine records
    // fill the grid, the last at (380, -200); a tenth would land at x = 760, outside the card.
    for (int i = 0; i < static_cast<int>(manager->Achievements.size()); ++i)
        manager->achievementsRows.push_back(tile(world, list.card, i));
    // Shown for its first fill when it starts; it hides itself straight after.
    list.root->set_active(true);
    return holder;
}

}  // namespace game::scenes
