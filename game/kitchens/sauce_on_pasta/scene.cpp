// "8_Sauce_On_Pasta": the sauce comes to the pasta. The pan of sauce from the stove stands on the
// left of the counter; it is carried to the bowl and poured in. The bowl's Next button takes the
// pan away and brings in the plate of boiled pasta of the chosen shape, with the ingredient
// boiled with it; the bowl is carried over the plate and the sauce poured onto the pasta. The
// Next button then goes on to the toppings.
#include <cctype>
#include <string>
#include <vector>

#include "game/core/boiling_ingredients.h"
#include "game/core/scene_names.h"
#include "game/interaction/kitchen_kit.h"
#include "game/interaction/kit_sounds.h"
#include "game/interaction/kit_station.h"
#include "game/kitchens/sauce_on_pasta/controller.h"
#include "game/kitchens/sauce_on_pasta/sauce_pours.h"
#include "game/core/scene_builders.h"

namespace game::scenes {

namespace {

// --- layout (world units) ---
// The pan waits on the left of the counter, the bowl left of the middle, so that the pour stands
// clear of the Next button. Carried things lie nearer the camera than the places they are
// carried to.
constexpr Vec3 kPan{-4.3f, -0.75f, -1};
constexpr Vec3 kBowl{-0.9f, -1.15f, -1};
// Once the pan is gone the bowl waits on its side, and the plate comes in on the right.
constexpr Vec3 kBowlWaits{-3.4f, -1.15f, -1};
constexpr Vec3 kPlate{2.9f, -1.6f, 0};
// The pasta heaps on the plate, and the sauce and the ingredient on the heap.
constexpr Vec3 kPasta{2.9f, -1.2f, 0};
// The places the pan and the bowl are carried to, by name: the air over the bowl and over the plate.
constexpr const char* kBowlPlace = "Sauce_Bowl_Place";
constexpr const char* kPlatePlace = "Pasta_Plate_Place";
constexpr Vec3 kBowlPlaceAt{kBowl.x, 0.4f, 0};
constexpr Vec3 kPlatePlaceAt{kPasta.x, 0.4f, 0};
// Both Next buttons stand high on the right, over the pours' tipped pan and bowl.
constexpr float kNextY = 210;
// The plate side waits off the right edge until the bowl is full.
constexpr Vec3 kOffRight{10, 0, 0};
// How long each pouring animation runs: it tips the pan or bowl, pours while the layer grows,
// and goes once the layer is nearly full.
constexpr float kPourSeconds = 6.1f;

constexpr int kPasta_Order = layers::Bowl_Layer + 2;
constexpr int kSauce_Order = layers::Bowl_Layer + 4;
constexpr int kIngredient_Order = layers::Bowl_Layer + 6;

// How many boiled pasta pictures the plate has: one per shape.
constexpr int kShapes = 6;

// A bowl of sauce: its back, the sauce in it, and its front wall over the sauce.
Ref<GameObject> sauce_bowl(World& world, Ref<GameObject> bowl, bool full) {
    sprite(world, "Bowl_Back", "sauce_bowl", {0, 0, 0}, layers::Bowl, bowl);
    Ref<GameObject> sauce = sprite(world, "Sauce_In_Bowl", "layer_sauce", {0, 0.32f, 0}, layers::Bowl_Layer, bowl);
    if (!full) sauce->transform().set_local_scale({0.6f, 0, 1});
    sprite(world, "Bowl_Front_Wall", "sauce_bowl_front", {0, 0, 0}, layers::Bowl_Front, bowl);
    return sauce;
}

// A pouring animation: its container (a child named "Pourer") tips to `angle` over the place, a
// stream of sauce falls `fall` units from its lip, and it goes away again.
struct PouringDef {
    const char* name{};
    Vec3 at{};
    Vec3 lip{};
    float fall{};
    float angle{};
    Ref<GameObject> parent{};
};
// The stream picture is 1.1 long, its top at the lip.
constexpr float kStreamLength = 1.1f;
Ref<GameObject> pouring(World& world, PouringDef def) {
    Ref<GameObject> anim = common::group(world, def.name, def.at, def.parent);
    sprite(world, "Stream", "stream_sauce", {def.lip.x, def.lip.y - def.fall / 2, 0}, layers::Pour_Stream, anim)
        ->transform()
        .set_local_scale({1, def.fall / kStreamLength, 1});
    const float t = kPourSeconds, angle = def.angle;
    common::animator(anim, kit::once_clip("pour", t,
                                          {track(AnimProperty::LocalEulerZ,
                                                 {{0, 0}, {1.2f, angle}, {t - 0.7f, angle}, {t - 0.2f, 0}}, "Pourer"),
                                           track(AnimProperty::Active, {{0, 1}, {t, 0}}, "Pourer"),
                                           track(AnimProperty::Active, {{0, 0}, {1.3f, 1}, {t - 0.7f, 0}}, "Stream")}));
    anim->set_active(false);
    return anim;
}

// Soft curls of steam rising from the hot pasta.
void steam(World& world, Ref<GameObject> parent) {
    Ref<GameObject> puff =
        sprite(world, "Pasta_Steam", "steam_puff", {kPasta.x, kPasta.y + 1.3f, 0}, layers::Bowl_Front + 1, parent);
    common::animator(puff, common::looping_clip(
                               "steam", 3.0f,
                               {track(AnimProperty::LocalPositionY, {{0, kPasta.y + 1.1f}, {3.0f, kPasta.y + 1.6f}}),
                                track(AnimProperty::ColorA, {{0, 0}, {0.8f, 0.8f}, {3.0f, 0}})}));
}

// One of the two pours: the carried item, the place it is poured over, and what it wakes.
struct SaucePourDef {
    Ref<GameObject> item{};
    const char* place{};
    Ref<GameObject> hand{}, anim{}, layer{}, next{};
};
template <class R>
Ref<R> sauce_pour(SaucePourDef d) {
    auto r = kit::receives<R>(d.item, d.place, d.hand);
    r->Anim_Object = d.anim;
    r->Fill_Layer = d.layer;
    r->Next_Btn = d.next;
    return r;
}

// Hidden pictures on the plate, one for each number from 1: "NAME_N_SUFFIX" drawn with its
// sprite of the same name in lower case.
std::vector<Ref<GameObject>> numbered(World& world, std::string name, std::string suffix, int count, Vec3 at, int order,
                                      Ref<GameObject> parent) {
    std::vector<Ref<GameObject>> pictures;
    for (int n = 1; n <= count; ++n) {
        std::string object = name + std::to_string(n) + suffix;
        std::string picture;
        for (char ch : object) picture += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        pictures.push_back(sprite(world, object, picture, at, order, parent));
        pictures.back()->set_active(false);
    }
    return pictures;
}

// The plate of boiled pasta: the pasta of every shape and every ingredient, of which the plate
// shows the chosen ones, and the sauce that spreads over them (which it returns).
Ref<GameObject> plate_of_pasta(World& world, Ref<GameObject> plate_side) {
    sprite(world, "Plate", "plate", kPlate, layers::Bowl, plate_side);
    auto plate = world.create("Sauce_Add_On_Pasta_Main")->add_component<Sauce_Add_On_Pasta_Main>();
    plate->Shapes = numbered(world, "Boiled_Pasta_Shape_", "", kShapes, kPasta, kPasta_Order, plate_side);
    // One scattering of each boiling ingredient over the heap, by its number on the boiling grid.
    for (std::size_t i = 0; i < kBoilingIngredients.size(); ++i) {
        plate->Active_Ingrediants.push_back(sprite(world, "Ingredient_" + std::to_string(i + 1) + "_On_Pasta",
                                                   std::string(kBoilingIngredients[i].on_pasta),
                                                   {kPasta.x, kPasta.y + 0.12f, 0}, kIngredient_Order, plate_side));
        plate->Active_Ingrediants.back()->set_active(false);
    }
    Ref<GameObject> sauce_on_pasta = kit::layer(world, {.name = "Sauce_On_Pasta",
                                                        .sprite = "sauce_on_pasta",
                                                        .at = {kPasta.x, kPasta.y + 0.1f, 0},
                                                        .order = kSauce_Order,
                                                        .parent = plate_side,
                                                        .hidden = true});
    // It spreads from a small pool in the middle of the heap.
    sauce_on_pasta->transform().set_local_scale({0.3f, 0.3f, 1});
    steam(world, plate_side);
    return sauce_on_pasta;
}

// The two places things are carried to, with the hand that shows the way there: it takes a
// thing a little above its middle, and is drawn in front of all.
constexpr float kHandAbove = 0.3f, kHandZ = -3;
const kit::Counter kToBowl{.place = kBowlPlace, .hand_to = {kBowlPlaceAt.x, kBowlPlaceAt.y, kHandZ}};
const kit::Counter kToPlate{.place = kPlatePlace, .hand_to = {kPlatePlaceAt.x, kPlatePlaceAt.y, kHandZ}};
Ref<GameObject> hand_from(World& world, const kit::Counter& counter, std::string name, Vec3 waits) {
    return kit::hint(world, kit::glide(counter, std::move(name), {}, true, {waits.x, waits.y + kHandAbove, kHandZ}));
}

}  // namespace

void build_Sauce_On_Pasta(World& world) {
    kit::Kitchen room = kit::kitchen(world, {.background = "kitchen_bg", .background_name = "Kitchen_Bg"});
    Ref<GameObject> sounds = common::group(world, "Sounds", {0, 0, 0});
    kit::prompt(world, {.name = "vo_pour_the_sauce", .clip = "vo_pour_the_sauce", .parent = sounds, .on_show = true});
    auto ask_for_plate =
        kit::prompt(world, {.name = "vo_sauce_on_pasta", .clip = "vo_sauce_on_pasta", .parent = sounds});
    auto filling = common::sound(world, {.name = "Filling_s", .clip = "pour_liquid", .parent = sounds, .loop = true});

    // The pan's side of the counter: the pan of sauce and its hint hand.
    Ref<GameObject> pan_side = common::group(world, "Pan_Side", {0, 0, 0});
    Ref<GameObject> hand_pan = hand_from(world, kToBowl, "Hand_Pan", kPan);
    Ref<GameObject> pan = kit::carried<Drag_Item_Sauce_Add_in_bowl>(world, {.name = "Sauce_Pan",
                                                                            .sprite = "sauce_pan_full",
                                                                            .at = kPan,
                                                                            .box = {3.0f, 1.3f, 4},
                                                                            .parent = pan_side,
                                                                            .hand = hand_pan});

    // The bowl the pan is poured into, which is then carried to the pasta.
    Ref<GameObject> hand_bowl = hand_from(world, kToPlate, "Hand_Bowl", kBowlWaits);
    Ref<GameObject> bowl = kit::carried<Drag_Item_Sauce_Add_Shape>(
        world, {.name = "Sauce_Bowl", .at = kBowl, .box = {2.4f, 1.5f, 4}, .hand = hand_bowl, .touchable = false});
    bowl->add_component<Add_Sauce_In_bowl_Main>();
    Ref<GameObject> sauce_in_bowl = sauce_bowl(world, bowl, false);
    kit::place(world, {.name = kBowlPlace, .at = kBowlPlaceAt, .size = {2.6f, 2.2f, 4}});

    auto bowl_next = kit::next_button(world, {.canvas = room.canvas, .y = kNextY, .on_click = {}});
    bowl_next->name = "Next_Btn_Bowl";
    Ref<GameObject> pan_pour = pouring(world, {.name = "Pan_Pour_Anim", .at = {kBowl.x, kBowl.y, 0}, .lip = {-0.2f, 1.0f, 0},
                                               .fall = 1.1f, .angle = -60, .parent = pan_side});
    sprite(world, "Pourer", "sauce_pan_full", {-1.0f, 1.7f, -1}, layers::Item_Over_Bowl, pan_pour);
    sauce_pour<Sauce_Add_Pan_Call>({.item = pan,
                                    .place = kBowlPlace,
                                    .hand = hand_pan,
                                    .anim = pan_pour,
                                    .layer = sauce_in_bowl,
                                    .next = bowl_next})
        ->Filling_s = filling;

    // The plate's side, which comes in once the bowl is full.
    Ref<GameObject> plate_side = common::group(world, "Plate_Side", kOffRight);
    Ref<GameObject> sauce_on_pasta = plate_of_pasta(world, plate_side);
    kit::place(world, {.name = kPlatePlace, .at = kPlatePlaceAt, .size = {2.8f, 2.4f, 4}});

    Ref<GameObject> bowl_pour = pouring(
        world, {.name = "Bowl_Pour_Anim", .at = kPasta, .lip = {-0.15f, 0.85f, 0}, .fall = 0.55f, .angle = -70, .parent = plate_side});
    Ref<GameObject> pourer = common::group(world, "Pourer", {-0.8f, 1.6f, -1}, bowl_pour);
    pourer->transform().set_local_scale({0.8f, 0.8f, 1});
    sauce_bowl(world, pourer, true);

    auto next = kit::next_to(world, {.canvas = room.canvas, .y = kNextY, .scene = scene::Pasta_Toppings});
    sauce_pour<Sauce_Add_Shape_Coll>({.item = bowl,
                                      .place = kPlatePlace,
                                      .hand = hand_bowl,
                                      .anim = bowl_pour,
                                      .layer = sauce_on_pasta,
                                      .next = next});

    auto comes_in = world.create("Plate_Comes_In")->add_component<Plate_Comes_In>();
    comes_in->Bowl_Next_Btn = bowl_next;
    comes_in->Pan_Side = pan_side;
    comes_in->Plate_Side = plate_side;
    comes_in->Sauce_Bowl = bowl;
    comes_in->Bowl_Waits_At = kBowlWaits;
    comes_in->Prompt = ask_for_plate;
    common::on_click(bowl_next, common::call(comes_in, &Plate_Comes_In::Bring_Plate));
}

}  // namespace game::scenes
