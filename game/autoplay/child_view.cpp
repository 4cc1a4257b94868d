/*
 * Reads the scene as the player sees it, for code that has to choose where to touch. One pass
 * lists visible sprites and canvas images from back to front, with camera sprites first and
 * canvases after them. Another lists what a finger would actually hit, with its area in square
 * pixels. A third check takes an entry from the first list and tells whether a canvas object lies
 * over it. All of them read the world as it is at the moment of the call and keep nothing between
 * calls.
 */
#include "game/autoplay/child_view.h"

#include <algorithm>

#include "engine/physics.h"
#include "engine/pointer.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace game::child {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Sorting layers as the window stacks them.
int layer_rank(const std::string& layer) { return layer == "Default_2" ? 1 : 0; }

// Edges count as inside, so on a 100 by 50 screen the point (100, 50) still passes.
bool on_screen(engine::World& world, Vec2 p) {
    Vec2 s = world.screen_size();
    return p.x >= 0 && p.y >= 0 && p.x <= s.x && p.y <= s.y;
}

// Depth first, parent before children, so later entries lie over earlier ones. Testing active_self
// is enough because the walk starts at a canvas active in the hierarchy and stops at an inactive
// object. A skipped image doesn't stop the walk: its children are still visited.
void look_into_canvas(GameObject& object, std::vector<Seen>& out) {
    if (object.destroyed() || !object.active_self()) return;
    for (auto& image : object.components<engine::Image>()) {
        if (!image->enabled() || image->sprite.empty() || image->color.a <= 0.05f) continue;
        engine::Rect r = engine::ui_screen_rect(object);
        // Shrunk to nothing, it is not there to see.
        if (!on_screen(object.world(), r.center()) || r.size().x < 1 || r.size().y < 1) continue;
        out.push_back({object.ref(), image->sprite, r.center(), r.size(), image->color.a, true});
    }
    for (GameObject* child : object.transform().children()) look_into_canvas(*child, out);
}

}  // namespace

// Gives 1 without a main camera, just as the two conversions below then return their point
// unchanged.
float pixels_per_unit(engine::World& world) {
    engine::Camera* camera = world.main_camera();
    return camera ? camera->pixels_per_unit().y : 1;
}

Vec2 to_world(engine::World& world, Vec2 screen) {
    engine::Camera* camera = world.main_camera();
    if (!camera) return screen;
    Vec3 p = camera->screen_to_world(screen, 10);
    return {p.x, p.y};
}

Vec2 to_screen(engine::World& world, Vec2 p) {
    engine::Camera* camera = world.main_camera();
    if (!camera) return p;
    return camera->world_to_screen({p.x, p.y, 0});
}

// Seen.size differs by kind: pixels for canvas images, but the absolute world scale for sprites.
// covered() depends on that difference.
std::vector<Seen> look(engine::World& world) {
    struct Item {
        int layer, order;
        float z;
        std::size_t seq;
        Seen seen;
    };
    std::vector<Item> items;
    engine::Camera* camera = world.main_camera();
    std::vector<std::pair<GameObject*, engine::Canvas*>> canvases;
    for (auto& owned : world.objects()) {
        GameObject& o = *owned;
        if (o.destroyed() || !o.active_in_hierarchy()) continue;
        if (auto canvas = o.component<engine::Canvas>(); canvas && canvas->enabled()) {
            GameObject* parent = o.transform().parent();
            // Only outermost canvases are collected. A nested one is reached while walking its
            // parent, and adding it here too would list its images twice.
            if (!parent || !engine::canvas_of(*parent)) canvases.emplace_back(&o, canvas.try_get());
            continue;
        }
        if (!camera || engine::canvas_of(o)) continue;
        for (auto& sr : o.components<engine::SpriteRenderer>()) {
            if (!sr->enabled() || sr->sprite.empty() || sr->color.a <= 0.05f) continue;
            Vec3 p = o.transform().position();
            Vec2 at = camera->world_to_screen(p);
            if (!on_screen(world, at)) continue;
            Vec3 s = o.transform().lossy_scale();
            if (std::abs(s.x) < 0.01f || std::abs(s.y) < 0.01f) continue;
            // items.size() is read before the push, so it numbers the sprites in the order found
            // and settles ties in the sort.
            items.push_back({layer_rank(sr->sorting_layer), sr->order, p.z, items.size(),
                             {o.ref(), sr->sprite, at, {std::abs(s.x), std::abs(s.y)}, sr->color.a, false}});
        }
    }
    // At equal layer and order the larger z comes first, as farther back: z 5 precedes z 2.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.seq < b.seq;
    });
    std::vector<Seen> out;
    out.reserve(items.size());
    for (Item& item : items) out.push_back(std::move(item.seen));
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](auto& a, auto& b) { return a.second->sort_order < b.second->sort_order; });
    for (auto& [object, canvas] : canvases) look_into_canvas(*object, out);
    return out;
}

// Tests one point above the centre rather than the centre itself. For a sprite of scale 0.5 at 100
// pixels per unit that is 0.6 * 100 * 0.5 = 30 pixels up; for an image 200 pixels high it is 60.
bool covered(engine::World& world, const Seen& seen) {
    float ppu = pixels_per_unit(world);
    Vec2 palm{seen.at.x, seen.at.y + 0.6f * ppu * (seen.ui ? 1 : std::max(0.3f, seen.size.y))};
    if (seen.ui) palm = {seen.at.x, seen.at.y + seen.size.y * 0.3f};
    engine::Ref<GameObject> over = world.pointer().ui_object_at(palm);
    if (!over || over == seen.object) return false;
    // Any canvas object over a world sprite covers it, since canvases come after sprites.
    if (!seen.ui) return true;
    engine::Canvas* mine = engine::canvas_of(*seen.object);
    engine::Canvas* theirs = engine::canvas_of(*over);
    // Only a canvas drawn later covers it; within its own canvas the hand is drawn where it is.
    while (mine && mine->game_object().transform().parent() && engine::canvas_of(*mine->game_object().transform().parent()))
        mine = engine::canvas_of(*mine->game_object().transform().parent());
    while (theirs && theirs->game_object().transform().parent() &&
           engine::canvas_of(*theirs->game_object().transform().parent()))
        theirs = engine::canvas_of(*theirs->game_object().transform().parent());
    if (!mine || !theirs || mine == theirs) return false;
    // Equal sort orders count as not covered.
    return theirs->sort_order > mine->sort_order;
}

std::vector<Touchable> touchables(engine::World& world) {
    std::vector<Touchable> out;
    engine::Camera* camera = world.main_camera();
    float ppu = pixels_per_unit(world);
    for (auto& owned : world.objects()) {
        GameObject& o = *owned;
        if (o.destroyed() || !o.active_in_hierarchy()) continue;
        Vec2 at;
        float area = 0;
        bool button = false;
        for (auto& b : o.components<engine::Button>()) button = button || (b->enabled() && b->interactable);
        // A disabled or non-interactable button is not dropped here; it can still qualify through
        // a collider below.
        if (button && engine::canvas_of(o)) {
            engine::Rect r = engine::ui_screen_rect(o);
            at = r.center();
            area = r.size().x * r.size().y;
        } else if (camera) {
            auto box = o.component<engine::BoxCollider>();
            auto box2 = o.component<engine::BoxCollider2D>();
            Vec3 s = o.transform().lossy_scale();
            Vec3 p = o.transform().position();
            if (box && box->enabled()) {
                p = p + box->center * s;
                // World size times scale times ppu squared, comparable with button areas: a 2 by 1
                // box at scale 0.5 and 100 pixels per unit gives 1 * 0.5 * 10000 = 5000. The
                // absolute value keeps mirrored objects positive.
                area = std::abs(box->size.x * s.x * box->size.y * s.y) * ppu * ppu;
            } else if (box2 && box2->enabled()) {
                p = p + Vec3{box2->offset.x * s.x, box2->offset.y * s.y, 0};
                area = std::abs(box2->size.x * s.x * box2->size.y * s.y) * ppu * ppu;
            } else {
                continue;
            }
            at = camera->world_to_screen(p);
        } else {
            continue;
        }
        if (area <= 0 || !on_screen(world, at)) continue;
        // What is on top is what the finger touches.
        if (world.pointer().target_at(at).try_get() != &o) continue;
        // Only the centre was tested, so an object covered there is left out even if its edges
        // show.
        out.push_back({o.ref(), at, area});
    }
    return out;
}

}  // namespace game::child
