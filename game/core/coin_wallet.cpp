/*
 * Builds the coin counter, the skill bar and the layers for flying pieces as UI objects on one
 * canvas, then adds a CoinHandler and wires those objects into its fields. From then on the
 * handler drives everything: it finds the sounds and the sparkle by object name, the rest through
 * its fields. The fields must be set before the handler's start runs, because start writes the
 * saved balance and bar fill straight into them.
 */
#include "game/core/coin_wallet.h"

#include "engine/render.h"
#include "game/core/coin_handler.h"
#include "game/core/layers.h"
#include "game/core/ui_burst.h"

namespace game::scenes::wallet {

namespace {

using namespace common;

// Screen layout, canvas units: within the coin counter's place and the skill bar's.
constexpr Place kCoinPill{{0, 0}, {220, 84}};
constexpr Place kCoinIcon{{-70, 0}, {86, 86}};
constexpr Place kCoinText{{20, 2}, {140, 70}};
constexpr Place kBarBack{{-40, 0}, {200, 40}};
constexpr Place kBarStar{{50, 0}, {82, 82}};
constexpr Place kBarStarText{{0, -44}, {80, 40}};
constexpr Place kSparkle{{0, 0}, {10, 10}};
constexpr Place kWholeCanvas{{0, 0}, {1280, 720}};
constexpr engine::Vec2 kFlyingPiece{70, 70};
// Enough stars fill the skill bar once.
constexpr int kStarsPerBar = 10;

// The counter's own sounds, each on an object the coin handler finds by name.
struct CounterSound {
    // Must match the name the coin handler plays exactly: a name that finds no object is skipped
    // silently.
    const char* name;
    const char* clip;
    // Set for the count-up tick alone, which the handler starts before counting and stops after
    // the last number.
    bool loop = false;
};
constexpr CounterSound kCounterSounds[] = {{.name = "COINSOUND", .clip = "coin"},
                                           {.name = "CountCoinSnd", .clip = "tick", .loop = true},
                                           {.name = "CountCoinSnd1", .clip = "coin"},
                                           {.name = "DropCoinSnd", .clip = "whoosh"}};

// Each call of the returned function makes a fresh piece. It keeps the bare pointers, so pass
// string literals or other text that outlives the prefab.
engine::Prefab flying(const char* name, const char* sprite, const char* clip_name) {
    return [name, sprite, clip_name](World& world) {
        Ref<GameObject> o = world.create(name);
        o->add_component<engine::RectTransform>()->size = kFlyingPiece;
        // The image sits on the piece's root because the handler's fade looks for it there.
        auto image = o->add_component<engine::Image>();
        image->sprite = sprite;
        // A piece crossing a button must not catch the tap meant for it.
        image->raycast_target = false;
        add_sound(o, clip_name);
        return o;
    };
}

}  // namespace

Ref<engine::AudioSource> add_sound(Ref<GameObject> object, std::string clip) {
    auto source = object->add_component<engine::AudioSource>();
    source->clip = std::move(clip);
    return source;
}

Ref<UiBurst> add_burst(World& world, BurstDef def) {
    Ref<GameObject> o = ui_group(world, std::move(def.name), def.parent, def.place);
    auto burst = o->add_component<UiBurst>();
    burst->sprite = std::move(def.sprite);
    burst->play_on_enable = def.on_show;
    return burst;
}

CoinWallet add_coin_wallet(World& world, const WalletPlaces& places) {
    CoinWallet out;
    out.canvas = canvas(world, "Coin_Canvas", layers::Canvas_Popups);
    out.popups_layer = ui_group(world, "Coin_Popups", out.canvas, kWholeCanvas);

    Ref<GameObject> counter = ui_group(world, "Coin_Wallet", out.canvas, places.coins);
    // Scaling the group shrinks its children together while their places stay in unscaled units:
    // at 0.75 the 86-unit icon draws 64.5 wide.
    counter->transform().set_local_scale({places.scale, places.scale, 1});
    ui_image(world, "Coin_Pill", counter, "coin_counter_pill", kCoinPill);
    auto icon = ui_image(world, "Coin_Icon", counter, "coin", kCoinIcon);
    auto coin_text =
        ui_text(world, {.name = "Coin_Text", .parent = counter, .text = "0", .place = kCoinText, .size = 44});
    Ref<GameObject> skill = ui_group(world, "Skill_Bar_Group", out.canvas, places.skill_bar);
    skill->transform().set_local_scale({places.scale, places.scale, 1});
    ui_image(world, "Skill_Bar_Back", skill, "skill_bar_bg", kBarBack);
    // Shares the back's place, so a fill of 1 covers it exactly.
    auto bar = ui_image(world, "Skill_Bar", skill, "skill_bar_fill", kBarBack);
    bar->fill_method = engine::FillMethod::Horizontal;
    bar->fill_amount = 0;
    auto star = ui_image(world, "Skill_Star", skill, "skill_star", kBarStar);
    auto star_text = ui_text(world, {.name = "Skill_Star_Text",
                                     .parent = star->game_object().ref(),
                                     .text = "0",
                                     .place = kBarStarText,
                                     .size = 36,
                                     .color = color::white,
                                     .outline = true});
    // The handler plays this from the text object when a full bar yields a star.
    add_sound(star_text->game_object().ref(), "celebration_3");
    add_burst(world, {.name = "CoinBarParticle",
                      .parent = icon->game_object().ref(),
                      .place = kSparkle,
                      .sprite = "particle_sparkle"});

    // The handler divides by this layer's size to turn screen points into canvas units: on a
    // 1920-pixel-wide screen, 1920 / 1280 gives 1.5 pixels a unit, so 300 pixels right of centre
    // becomes 200.
    Ref<GameObject> coins_layer = ui_group(world, "Flying_Coins", out.canvas, kWholeCanvas);
    Ref<GameObject> stars_layer = ui_group(world, "Flying_Stars", out.canvas, kWholeCanvas);
    for (const CounterSound& s : kCounterSounds) add_sound(world.create(s.name), s.clip)->loop = s.loop;

    Ref<GameObject> holder = world.create("CoinHandler");
    out.wallet = holder->add_component<CoinHandler>();
    CoinHandler& w = out.wallet.get();
    w.CoinText = coin_text;
    // Coins fly to the centre of this object, so it is the icon, not the whole counter.
    w.CoinBar = icon->game_object().ref();
    w.CoinParent = coins_layer;
    w.CoinPrefeb = flying("Flying_Coin", "coin", "coin");
    w.SkillBar = bar;
    w.StarBar = star->game_object().ref();
    w.StarParent = stars_layer;
    w.StarPrefeb = flying("Flying_Star", "skill_star", "pop");
    w.SkillStarText = star_text;
    w.SkillBarSkillSet = kStarsPerBar;
    return out;
}

}  // namespace game::scenes::wallet
