// The layout of every scene at the window shapes a child meets (a 16:9 screen, a 4:3 tablet, a
// long phone): every control the child can touch is on the screen, clear of the banner strip,
// and not hidden under something drawn over it. Rects come from the drawn world as the window
// draws it: world sprites by layer, order and depth through the camera, then the canvases by
// sort order in hierarchy order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/physics.h"
#include "engine/prefs.h"
#include "engine/pointer.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "menus/menu_fixture.h"
#include "platform/sdl/sprites.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;
using menu_test::GameTest;

struct Picture {
    Vec2 size{1, 1};  // world units at scale 1
    Vec2 pivot{0.5f, 0.5f};
};

// The sprites' own sizes and pivots, read from their files as the window reads them.
const Picture& picture(const std::string& name) {
    static std::map<std::string, Picture> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    Picture p;
    std::ifstream in(std::string(PK_SOURCE_DIR) + "/assets/sprites/" + name + ".svg");
    std::stringstream text;
    text << in.rdbuf();
    if (auto size = platform::sdl::svg_size(text.str())) {
        p.size = {size->x / 100, size->y / 100};
        p.pivot = platform::sdl::svg_pivot(text.str());
    }
    return cache.emplace(name, p).first->second;
}

float area(const Rect& r) { return std::max(0.0f, r.size().x) * std::max(0.0f, r.size().y); }
Rect intersection(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)}, {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

bool inside(const GameObject* o, const GameObject* root) {
    for (; o; o = o->transform().parent())
        if (o == root) return true;
    return false;
}

// One thing the window draws, with its place in the drawing order.
struct Drawn {
    const GameObject* object;
    Rect rect;
    std::tuple<int, int, int, float, std::size_t> rank;
};

std::string path_of(const GameObject* o) {
    std::string path = o->name;
    for (const GameObject* p = o->transform().parent(); p; p = p->transform().parent()) path = p->name + "/" + path;
    return path;
}

// A world sprite's rect on the screen: the box around its four turned corners.
std::optional<Rect> sprite_rect(const engine::SpriteRenderer& sr, const engine::Camera& camera) {
    const Picture& pic = picture(sr.sprite);
    Vec2 size = (sr.size.x > 0 && sr.size.y > 0) ? sr.size : pic.size;
    engine::Mat4 m = sr.transform().world_matrix();
    float x0 = -pic.pivot.x * size.x, y0 = -pic.pivot.y * size.y;
    Rect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (Vec2 c : {Vec2{x0, y0}, Vec2{x0 + size.x, y0}, Vec2{x0, y0 + size.y}, Vec2{x0 + size.x, y0 + size.y}}) {
        Vec2 s = camera.world_to_screen(m.transform_point({c.x, c.y, 0}));
        r.min = {std::min(r.min.x, s.x), std::min(r.min.y, s.y)};
        r.max = {std::max(r.max.x, s.x), std::max(r.max.y, s.y)};
    }
    return r;
}

// A UI picture's rect; a picture that keeps its shape sits in the middle of its rect.
Rect image_rect(const engine::Image& image) {
    Rect r = engine::ui_screen_rect(image.game_object());
    if (!image.preserve_aspect || image.sprite.empty()) return r;
    Vec2 s = picture(image.sprite).size, box = r.size();
    if (s.x <= 0 || s.y <= 0 || box.x <= 0 || box.y <= 0) return r;
    float k = std::min(box.x / s.x, box.y / s.y);
    Vec2 half{s.x * k / 2, s.y * k / 2}, c = r.center();
    return {{c.x - half.x, c.y - half.y}, {c.x + half.x, c.y + half.y}};
}

void visit_canvas(const GameObject& o, int sort_order, std::size_t& seq, std::vector<Drawn>& out) {
    if (!o.active_self() || o.destroyed()) return;
    for (auto& image : o.components<engine::Image>())
        if (image->enabled() && !image->sprite.empty() && image->color.a > 0.05f)
            out.push_back({&o, image_rect(*image), {1, sort_order, 0, 0, seq++}});
    for (const GameObject* child : o.transform().children()) visit_canvas(*child, sort_order, seq, out);
}

// Everything drawn, back to front.
std::vector<Drawn> drawn(const engine::World& world) {
    std::vector<Drawn> out;
    const engine::Camera* camera = world.main_camera();
    std::size_t seq = 0;
    if (camera)
        for (auto& o : world.objects()) {
            if (o->destroyed() || !o->active_in_hierarchy() || engine::canvas_of(*o)) continue;
            float z = o->transform().position().z;
            for (auto& sr : o->components<engine::SpriteRenderer>()) {
                if (!sr->enabled() || sr->sprite.empty() || sr->color.a <= 0.05f) continue;
                int layer = sr->sorting_layer == "Default_2" ? 1 : 0;
                if (auto r = sprite_rect(*sr, *camera)) out.push_back({o.get(), *r, {0, layer, sr->order, -z, seq++}});
            }
        }
    std::vector<std::pair<int, const GameObject*>> canvases;
    for (auto& o : world.objects()) {
        if (o->destroyed() || !o->active_in_hierarchy()) continue;
        auto canvas = o->component<engine::Canvas>();
        if (!canvas || !canvas->enabled()) continue;
        const GameObject* parent = o->transform().parent();
        if (parent && engine::canvas_of(*parent)) continue;
        canvases.emplace_back(canvas->sort_order, o.get());
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [order, root] : canvases) visit_canvas(*root, order, seq, out);
    std::stable_sort(out.begin(), out.end(), [](const Drawn& a, const Drawn& b) { return a.rank < b.rank; });
    return out;
}

bool is_control(const GameObject& o) {
    if (auto b = o.component<engine::Button>()) return b->enabled() && b->interactable && o.component<engine::Image>();
    bool collider = false;
    for (auto& c : o.components<engine::Collider>()) collider = collider || c->enabled();
    return collider && o.component<engine::SpriteRenderer>() && !engine::canvas_of(o);
}

// Pieces that move through the scene by design (bubbles floating up, balloons and fruit of the
// mini-games): where they are three seconds in says nothing about the layout.
bool moving_piece(const GameObject& o) {
    if (o.name.find("Bubble") != std::string::npos || o.name == "Baloon") return true;
    return o.tag == "Fruits" || o.tag == "bomb";
}

// Pairs drawn one over the other on purpose: the onion's skin over the onion it is peeled off,
// the shelf game's goods standing in the basket.
bool meant_pair(const GameObject& control, const GameObject& over) {
    if (control.name == "Onion" && over.name == "Onion_Skin") return true;
    return over.name == "Shop_Basket";
}

// Things drawn over controls on purpose: the hint hand that points at one and sparkles.
bool meant_to_cover(const GameObject& o) {
    if (auto image = o.component<engine::Image>())
        if (image->sprite == "hint_hand" || image->sprite == "tap_to_continue_hand") return true;
    if (auto sr = o.component<engine::SpriteRenderer>())
        if (sr->sprite == "hint_hand" || sr->sprite.find("sparkle") != std::string::npos) return true;
    return o.name.find("Hand") != std::string::npos;
}

struct Shape {
    const char* name;
    Vec2 size;
};
const Shape kShapes[] = {{"1280x720", {1280, 720}}, {"1024x768", {1024, 768}}, {"844x390", {844, 390}}};

// The faults of what is on the screen now, one line each.
std::vector<std::string> layout_faults(const engine::World& world, const std::string& where) {
    std::vector<std::string> faults;
    Vec2 screen = world.screen_size();
    Rect view{{0, 0}, screen};
    std::vector<Drawn> list = drawn(world);
    const engine::Modal* modal = const_cast<engine::World&>(world).pointer().top_modal();

    std::optional<Rect> banner;
    const GameObject* banner_object = nullptr;
    for (auto& o : world.objects())
        if (!o->destroyed() && o->name == "House_Banner") {
            banner = engine::ui_screen_rect(*o);
            banner_object = o.get();
        }

    for (std::size_t i = 0; i < list.size(); ++i) {
        const Drawn& control = list[i];
        const GameObject& o = *control.object;
        if (!is_control(o) || moving_piece(o) || (modal && !modal->holds(o))) continue;
        // The banner is the strip itself: a tap on it opens what it shows.
        if (banner_object && inside(&o, banner_object)) continue;
        float a = area(control.rect);
        if (a < 1) continue;
        std::string name = where + ": " + path_of(&o);
        // Parked off the screen until it slides in is fine; half in view is not.
        float shown = area(intersection(control.rect, view)) / a;
        if (shown > 0.02f && shown < 0.9f)
            faults.push_back(name + " is cut off by the screen's edge (" + std::to_string(int(shown * 100)) + "% shown)");
        if (shown <= 0.02f) continue;
        // The mini-games show no banner: their play area reaches the bottom of the screen.
        bool minigame = where.starts_with("Mini_Game_Balloon") || where.starts_with("Mini_Game_Fruit");
        if (banner && !minigame && area(intersection(control.rect, *banner)) > 0.05f * a)
            faults.push_back(name + " sits in the banner strip");
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            const Drawn& over = list[j];
            if (inside(over.object, &o) || inside(&o, over.object) || meant_to_cover(*over.object) ||
                moving_piece(*over.object) || meant_pair(o, *over.object))
                continue;
            Rect cut = intersection(control.rect, over.rect);
            Vec2 s = cut.size();
            if (s.x < 6 || s.y < 6 || area(cut) < 0.08f * a) continue;
            faults.push_back(name + " is covered by " + path_of(over.object) + " (" +
                             std::to_string(int(area(cut) / a * 100)) + "%)");
        }
    }
    return faults;
}

class Layout : public GameTest {
protected:
    void show_scene(const std::string& name, Vec2 size) {
        world.set_screen_size(size);
        load(name);
        // What the window's screenshot shows: the scene three seconds in, without the house
        // network's full-screen cards, which take the whole screen anyway.
        advance(3);
        for (const char* card : {"House_AppOpen", "House_Interstitial"})
            if (auto shown = find(card)) shown->set_active(false);
    }
};

TEST_F(Layout, EveryControlOfEverySceneIsInViewAndUncoveredAtEveryShape) {
    engine::Scenes& scenes = world.scenes();
    // A grown-up has read the privacy panel: the menus show their own buttons.
    world.prefs().set_int("PrivacyPolicy", 1);
    load(game::scene::Splash);
    advance(1);
    // The banner of the ad layer shows its strip in every scene.
    for (const Shape& shape : kShapes)
        for (int i = 0; i < scenes.count(); ++i) {
            std::string name = scenes.name_at(i);
            show_scene(name, shape.size);
            for (const std::string& fault : layout_faults(world, name + " at " + shape.name)) ADD_FAILURE() << fault;
        }
}

}  // namespace
