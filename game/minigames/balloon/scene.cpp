// "Mini_Game_Balloon_Pop": balloons of seven colours float up a sunny sky from below the screen,
// one a second; a tap pops one with a splash of its colour, its note and its marker lit. A coin
// rides on one in five. Thirty pops win; a balloon that reaches the bunting ends the round.
#include <array>
#include <string>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/effects/scene_effects.h"
#include "game/core/layers.h"
#include "game/core/scene_names.h"
#include "game/core/scene_parts.h"
#include "game/core/motion_effects.h"
#include "game/interaction/kitchen_kit.h"
#include "game/minigames/balloon/balloon_parts.h"
#include "game/minigames/balloon/baloon_hint.h"
#include "game/minigames/balloon/controller.h"
#include "game/minigames/fruit/fruit_move_right_left.h"
#include "game/minigames/minigame_parts.h"
#include "game/core/scene_builders.h"

namespace game::scenes {

namespace {

using namespace common;
using engine::AnimProperty;
using engine::Color;

// World layout: balloons set off below the screen (a 4:3 screen too) and the bunting hangs
// across the top.
constexpr float kSpawnY = -5.6f;
// The spawner gets these as Min_val and Max_val. With the sway added, a balloon's centre stays
// within 5.2 + 0.35 = 5.55 of the middle.
constexpr float kSpawnMinX = -5.2f, kSpawnMaxX = 5.2f;
// The bunting's box reaches 0.15 below this height, to y = 1.65. A balloon's touch area reaches
// 0.12 + 0.65 = 0.77 above its origin, so at scale 1 the two meet when the balloon stands at y =
// 0.88. Moving the line, or resizing either box, changes how long a child has to pop it.
constexpr float kLineY = 1.8f;
constexpr engine::Vec2 kLineBox{16, 0.3f};
// A balloon's touch area (its body, not its string) and how fast it rises.
constexpr engine::Vec2 kBalloonBox{1.1f, 1.3f};
// Raised so that the area covers y from -0.53 to 0.77 around the balloon's origin, which leaves
// the string out.
constexpr engine::Vec2 kBalloonBoxOffset{0, 0.12f};
// Half the speed they once had: each balloon is in view for about nine seconds before it
// reaches the bunting, so a child who pops one a second has room to miss and try again.
constexpr float kRiseSpeed = 0.55f;
// Relative to the balloon, since the badge is its child and rises and sways with it.
constexpr engine::Vec3 kBadge{0, 0.15f, -0.01f};
constexpr engine::Vec3 kBadgeSize{0.5f, 0.5f, 1};
// A gentle sideways sway as each balloon sets off (local x, relative to where it was let go).
constexpr float kSway = 0.35f;
// The badge's order must stay above the balloon's, or the coin would be hidden behind the body it
// rides on.
constexpr int kBalloonOrder = 20;
constexpr int kBadgeOrder = 21;

// Screen layout, canvas units.
constexpr Place kScorePill{{-150, -58}, {230, 90}, {0.5f, 1}};
// Relative to the pill, which is the parent of both. The icon, 60 wide around -70, ends at -40,
// just where the text, 140 wide around 30, begins; widening one means shifting the other.
constexpr Place kScoreIcon{{-70, 0}, {60, 80}};
constexpr Place kScoreText{{30, 2}, {140, 80}};
// The step is measured from centre to centre: markers 48 wide and 78 apart leave a gap of 30.
constexpr float kMarkerY = -140, kMarkerStep = 78;
constexpr engine::Vec2 kMarker{48, 66};
constexpr Color kMarkerDim{1, 1, 1, 0.3f};
constexpr engine::Vec2 kPanelText{520, 60};

// One row ties together what a colour needs: `code` is the sprite name and also the suffix of the
// object names, `splash` tints the burst and `note` is the sound clip.
struct BalloonColour {
    const char* code;
    Color splash;
    const char* note;
};
// The order matters: a row's position becomes the index of its marker, sound and burst in the
// handler's lists, and it has to agree with what Baloon_Handler::Colour_Index returns for the same
// code. A new colour needs a change there too, and in the centring of the marker row.
constexpr std::array<BalloonColour, 7> kColours{{
    {"1", {0.91f, 0.31f, 0.23f, 1}, "balloon_note_1"},
    {"2", {0.31f, 0.70f, 0.92f, 1}, "balloon_note_2"},
    {"3", {0.96f, 0.55f, 0.72f, 1}, "balloon_note_3"},
    {"4", {0.36f, 0.71f, 0.35f, 1}, "balloon_note_4"},
    {"5", {0.61f, 0.42f, 0.83f, 1}, "balloon_note_5"},
    {"6", {0.96f, 0.77f, 0.26f, 1}, "balloon_note_6"},
    {"7", {0.98f, 0.66f, 0.15f, 1}, "balloon_note_7"},
}};

// Returns the balloon switched off, so it can be given its place and its sprite before anything
// shows. Whoever instantiates it has to activate it.
Ref<GameObject> balloon_template(World& world) {
    Ref<GameObject> balloon = world.create("Baloon");
    balloon->tag = "Player";
    auto sprite = balloon->add_component<engine::SpriteRenderer>();
    // Only a starting value; each released copy gets the sprite of one of the spawner's looks.
    sprite->sprite = "1";
    sprite->order = kBalloonOrder;
    auto box = balloon->add_component<engine::BoxCollider2D>();
    box->size = kBalloonBox;
    box->offset = kBalloonBoxOffset;
    // As a trigger the box reports overlaps without pushing, so balloons can drift through one
    // another and into the line.
    box->is_trigger = true;
    balloon->add_component<Baloon_Pressed>();
    balloon->add_component<Translate>()->speed = kRiseSpeed;
    Ref<GameObject> badge = common::sprite(world, "Coin_Badge", "coin", kBadge, kBadgeOrder, balloon);
    badge->transform().set_local_scale(kBadgeSize);
    // Hidden by default, because only about one balloon in five carries a coin.
    badge->set_active(false);
    balloon->set_active(false);
    return balloon;
}

// Each balloon sways off to one side as it sets off, the way it was let go. It is shown only
// once the spawner has placed it, so the sway is worked out from where it stands then, before
// the sway itself hears that it is shown.
class Baloon_Sway_Setup : public engine::Component {
public:
    // Must be set before the balloon is first activated, as on_enable uses it without a check.
    Ref<Fruit_Move_Right_Left> Sway;

    // The two ends lie kSway to either side of the starting x, and the random side decides which
    // end is which. From x = 2, side -1 gives X_Left_Pose 1.65 and X_Right_Pose 2.35; side 1 swaps
    // them, so "left" may be the larger value. The upper bound of range is exclusive, so the draw
    // is 0 or 1, an even chance.
    void on_enable() override {
        float x = transform().local_position().x;
        float side = world().random().range(0, 2) == 0 ? -1.0f : 1.0f;
        Sway->X_Left_Pose = x + side * kSway;
        Sway->X_Right_Pose = x - side * kSway;
        Sway->Time = 1.6f;
    }
};

// A single burst of 14 pieces that are gone after 0.9 s at the latest. With play_on_awake off, the
// system stays silent when the scene loads and waits to be played by a pop.
engine::ParticleDef splash(Color colour) {
    return {.sprite = "balloon_splash",
            .burst_count = 14,
            .lifetime_min = 0.5f,
            .lifetime_max = 0.9f,
            .speed_min = 2,
            .speed_max = 4.5f,
            .size_min = 0.22f,
            .size_max = 0.5f,
            .start_color = colour,
            .gravity = 5,
            .rotation_speed = 180,
            .sorting_layer = layers::Over,
            .order = layers::Burst,
            .play_on_awake = false};
}

}  // namespace

// Builds in order of need: the handler comes first because the win pop-up reads its coins, and
// both pop-ups come before the line and the spawner, which store references to them.
void build_Mini_Game_Balloon_Pop(World& world) {
    minigame::Room room = minigame::room(world, {.background = "balloon_bg", .background_name = "Balloon_Bg"});
    kit::prompt(world, {.name = "vo_pop_the_balloons", .clip = "vo_pop_the_balloons", .on_show = true});

    Ref<GameObject> controller = world.create("Baloon_Handler");
    auto handler = controller->add_component<Baloon_Handler>();
    handler->baloonBlast = sound(world, {.name = "Baloon_Blast", .clip = "balloon_pop"});
    handler->coinPLay = sound(world, {.name = "Coin_Play", .clip = "coin"});

    // --- the pop count and the colour markers ---
    Ref<GameObject> pill = ui_image(world, "Score_Pill", room.canvas, "coin_counter_pill", kScorePill)->game_object().ref();
    ui_image(world, "Score_Icon", pill, "1", kScoreIcon);
    handler->Score = ui_text(world, {.name = "Score", .parent = pill, .text = "0", .place = kScoreText, .size = 52});
    // Each pass adds one marker, one sound and one burst, so the same index means the same colour
    // in all three lists. Skipping an entry in one of them would shift every later colour.
    for (int i = 0; i < static_cast<int>(kColours.size()); ++i) {
        const BalloonColour& c = kColours[i];
        // Centres the row on the middle index: i = 0 gives -234, i = 3 gives 0 and i = 6 gives
        // 234. The 3 fits seven colours only.
        float x = (i - 3) * kMarkerStep;
        auto marker = ui_image(world, std::string("Baloon_Alpha_") + c.code, room.canvas, c.code,
                               {{x, kMarkerY}, kMarker, {0.5f, 1}});
        // Markers start faint, at 0.3 opacity, so that a lit one stands out.
        marker->color = kMarkerDim;
        handler->Baloon_Alpha.push_back(marker);
        handler->Clr_Sound.push_back(sound(world, {.name = std::string("Clr_Sound_") + c.code, .clip = c.note}));
        Ref<GameObject> part = group(world, std::string("Clr_Part_") + c.code, {0, 0, 0});
        auto burst = part->add_component<engine::ParticleSystem>();
        burst->set(splash(c.splash));
        handler->Clr_Part.push_back(burst);
    }

    // --- the end pop-ups ---
    Ref<GameObject> popups = room.coins.popups_layer;
    // The coins are passed as a function because the round has earned nothing yet while the scene
    // is built; the total is read when the pop-up asks for it. If the handler is gone by then, the
    // answer is 0.
    minigame::EndPopup won = minigame::end_popup(world, {.name = "Level_Cmp_Pop_Up",
                                                         .parent = popups,
                                                         .title = "You popped them all!",
                                                         .voice = "vo_you_did_it",
                                                         .cheer = "celebration_2",
                                                         .stars = true,
                                                         .coins = [handler] { return handler ? handler->EarnCoin : 0; },
                                                         .again_scene = std::string(scene::Mini_Game_Balloon_Pop)});
    minigame::wire_wallet(room, won);

    Popup over = ui_popup(world, "GameOver", popups, "panel_bg", {720, 540});
    // The card starts both inactive and at zero width and height, ready to be grown into view.
    // Baloon_GameOver receives it separately from the pop-up's root.
    over.card->set_active(false);
    over.card->transform().set_local_scale({0, 0, 1});
    ui_text(world, {.name = "GameOver_Title",
                    .parent = over.card,
                    .text = "A balloon flew away!",
                    .place = {{0, 195}, {660, 80}},
                    .size = 52,
                    .color = color::tomato});
    // Shares its position with Score_Banner below, so at most one of the two should be active;
    // both start hidden and the score panel holds references to them.
    Ref<GameObject> best_banner = ui_group(world, "Best_Banner", over.card, {{0, 110}, {520, 80}});
    ui_text(world, {.name = "Best_Banner_Text",
                    .parent = best_banner,
                    .text = "New best!",
                    .place = {{0, 0}, kPanelText},
                    .size = 56,
                    .color = color::basil,
                    .outline = true});
    best_banner->add_component<ScaleBtnEffect>();
    best_banner->set_active(false);
    Ref<GameObject> score_banner = ui_group(world, "Score_Banner", over.card, {{0, 110}, {520, 80}});
    ui_text(world, {.name = "Score_Banner_Text",
                    .parent = score_banner,
                    .text = "Your score",
                    .place = {{0, 0}, kPanelText},
                    .size = 48});
    score_banner->set_active(false);
    // The panel's script lives outside it, so it reads the best score as the round begins.
    auto score_panel = world.create("Baloon_Score")->add_component<Baloon_Score>();
    score_panel->CurrentScore = ui_text(world, {.name = "CurrentScore",
                                                .parent = over.card,
                                                .text = "0",
                                                .place = {{0, 35}, {200, 90}},
                                                .size = 80,
                                                .color = color::pasta,
                                                .outline = true});
    // A child of the best banner, so it appears and disappears with it. Its -160 is counted from
    // the banner's 110, which puts it at -50, level with the high score and the coins.
    score_panel->BestScore = ui_text(
        world, {.name = "BestScore", .parent = best_banner, .text = "0", .place = {{0, -160}, {160, 50}}, .size = 34});
    // The label and its number share a group, so the panel's script can switch the whole line
    // through one reference.
    Ref<GameObject> best_line = ui_group(world, "HighScoreobj", over.card, {{-150, -50}, {260, 60}});
    ui_text(
        world,
        {.name = "HighScore_Label", .parent = best_line, .text = "Best", .place = {{-40, 0}, {120, 60}}, .size = 38});
    score_panel->HighScore = ui_text(world, {.name = "HighScore",
                                             .parent = best_line,
                                             .text = "0",
                                             .place = {{50, 0}, {80, 60}},
                                             .size = 40,
                                             .color = color::tomato});
    ui_image(world, "CoinsScore_Icon", over.card, "coin", {{90, -50}, {60, 60}});
    score_panel->CoinsScore = ui_text(world, {.name = "CoinsScore",
                                              .parent = over.card,
                                              .text = "0",
                                              .place = {{160, -50}, {90, 60}},
                                              .size = 44,
                                              .color = color::pasta,
                                              .outline = true});
    score_panel->bestObj = best_banner;
    score_panel->currentObj = score_banner;
    score_panel->HighScoreobj = best_line;
    minigame::end_buttons(world, "GameOver", over.card, std::string(scene::Mini_Game_Balloon_Pop));
    // Parented to the card with on_show set, so the voice belongs to the card's appearance and not
    // to the start of the scene.
    sound(world, {.name = "GameOver_Voice", .clip = "vo_oh_no", .parent = over.card, .on_show = true});

    // --- the line at the top ---
    Ref<GameObject> line = sprite(world, "Baloon_GameOver_Line", "balloon_bunting", {0, kLineY, 0}, layers::Backdrop);
    // The bunting flutters by, sideways.
    line->add_component<bgScrollling>()->speed = 0.05f;
    auto line_box = line->add_component<engine::BoxCollider2D>();
    line_box->size = kLineBox;
    line_box->is_trigger = true;
    auto game_over = line->add_component<Baloon_GameOver>();
    game_over->GameOver = over.root;
    game_over->GameOverbg = over.card;

    // --- the balloons ---
    Ref<GameObject> generator = group(world, "Baloon_Generator", {0, kSpawnY, 0});
    auto spawner = generator->add_component<Baloon_Generator>();
    spawner->Min_val = kSpawnMinX;
    spawner->Max_val = kSpawnMaxX;
    // The template is a function, so every release builds a fresh balloon with its own components
    // and nothing is shared between two balloons.
    spawner->Baloon = [](World& w) {
        Ref<GameObject> balloon = balloon_template(w);
        // Added before the sway component so that its on_enable comes first and the ends are set
        // by the time the sway starts. Both are added to a balloon already switched off, so
        // neither is enabled before it has been placed.
        auto setup = balloon->add_component<Baloon_Sway_Setup>();
        setup->Sway = balloon->add_component<Fruit_Move_Right_Left>();
        return balloon;
    };
    // These objects only lend their sprites to the balloons. Switching off the parent keeps all
    // seven out of view while the spawner's references to them stay valid.
    Ref<GameObject> looks = group(world, "Baloon_Looks", {0, 0, 0});
    for (const BalloonColour& c : kColours)
        spawner->Baloon_Sprite.push_back(sprite(world, std::string("Baloon_Look_") + c.code, c.code, {}, 0, looks));
    looks->set_active(false);
    spawner->Collider_Game_over = line;
    spawner->Level_Cmp_Pop_Up = won.root;

    // --- the hint ---
    Ref<GameObject> hint = group(world, "Baloon_Hint", {0, 0, 0});
    Ref<GameObject> hand = group(world, "Baloon_Hint_Hand", {0, 0, 0}, hint);
    Ref<GameObject> finger = sprite(world, "Baloon_Hint_Pointer", "hint_hand", {}, layers::Hint_Hand, hand);
    finger->component<engine::SpriteRenderer>()->sorting_layer = layers::Over;
    // Each track ends on the value it began with, so the loop repeats without a jump. Halfway, at
    // 0.4 s, the finger has moved up by 0.25 and shrunk to 0.9, which reads as a press.
    animator(finger, looping_clip("hint_tap", 0.8f,
                                  {track(AnimProperty::LocalPositionY, {{0, -0.25f}, {0.4f, 0}, {0.8f, -0.25f}}),
                                   track(AnimProperty::LocalScaleX, {{0, 1}, {0.4f, 0.9f}, {0.8f, 1}}),
                                   track(AnimProperty::LocalScaleY, {{0, 1}, {0.4f, 0.9f}, {0.8f, 1}})}));
    hand->set_active(false);
    hint->add_component<Baloon_Hint>()->Hand = hand;
}

}  // namespace game::scenes
