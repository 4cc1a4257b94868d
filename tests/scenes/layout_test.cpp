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
#include "engine/pointer.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/services.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/autoplay/player.h"
#include "game/game.h"
#include "game/parents/parents_screen.h"
#include "menus/menu_fixture.h"
#include "platform/headless/headless.h"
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
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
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
    // A text on the screen (its rect is where its letters are, about).
    bool text = false;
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

// Where a text's letters are in its box: about half its size wide per letter, a line high per line.
Rect text_rect(const engine::Text& text) {
    const GameObject& o = text.game_object();
    Rect box = engine::ui_screen_rect(o);
    auto rt = o.component<engine::RectTransform>();
    if (!rt || rt->size.y <= 0) return box;
    float k = box.size().y / rt->size.y;
    std::size_t longest = 0, lines = 1, run = 0;
    for (char c : text.text) {
        if (c == '\n') {
            ++lines;
            run = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            longest = std::max(longest, ++run);
        }
    }
    float w = std::min(box.size().x, 0.5f * text.font_size * static_cast<float>(longest) * k);
    float h = std::min(box.size().y, 1.1f * text.font_size * static_cast<float>(lines) * k);
    float cy = box.center().y, x0 = box.center().x - w / 2;
    if (text.align == engine::TextAlign::Left) x0 = box.min.x;
    if (text.align == engine::TextAlign::Right) x0 = box.max.x - w;
    return {{x0, cy - h / 2}, {x0 + w, cy + h / 2}};
}

void visit_canvas(const GameObject& o, int sort_order, std::size_t& seq, std::vector<Drawn>& out) {
    if (!o.active_self() || o.destroyed()) return;
    for (auto& image : o.components<engine::Image>())
        if (image->enabled() && !image->sprite.empty() && image->color.a > 0.05f)
            out.push_back({&o, image_rect(*image), {1, sort_order, 0, 0, seq++}});
    if (auto text = o.component<engine::Text>())
        if (text->enabled() && !text->text.empty() && text->color.a > 0.05f)
            out.push_back({&o, text_rect(*text), {1, sort_order, 0, 0, seq++}, true});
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
    // The coins and stars that fly to the counters and the big coins of the shower.
    if (o.name.starts_with("Flying_") || o.name.starts_with("Big_Coin")) return true;
    return o.tag == "Fruits" || o.tag == "bomb";
}

// Pairs drawn one over the other on purpose: the onion's skin over the onion it is peeled off,
// the shelf game's goods standing in the basket.
bool meant_pair(const GameObject& control, const GameObject& over) {
    if (control.name == "Onion" && over.name == "Onion_Skin") return true;
    // What is put into a bowl or a pot goes behind its front wall; a world item's own parts (the
    // knife over the onion it cuts, the dotted lines of its cuts) are drawn over it.
    if (over.name.ends_with("_Front") && !engine::canvas_of(over)) return true;
    if (!engine::canvas_of(control) && !engine::canvas_of(over) && control.transform().parent() &&
        inside(&over, control.transform().parent()))
        return true;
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
// Where each drawn thing's middle is now, to tell what stands still from what moves.
using Places = std::map<const GameObject*, Vec2>;
Places places_now(const engine::World& world) {
    Places out;
    for (const Drawn& d : drawn(world)) out[d.object] = d.rect.center();
    return out;
}

// With `before`, only what stood where it is now at each of those moments is looked at (a button
// that breathes in place stands still; one that slides in, a coin that flies past or a leaf of the
// book turning over and back does not).
std::vector<std::string> layout_faults(const engine::World& world, const std::string& where,
                                       const std::vector<Places>& before = {}) {
    std::vector<std::string> faults;
    Vec2 screen = world.screen_size();
    Rect view{{0, 0}, screen};
    std::vector<Drawn> list = drawn(world);
    std::erase_if(list, [&](const Drawn& d) {
        for (const Places& then : before) {
            auto it = then.find(d.object);
            if (it == then.end()) return true;
            Vec2 c = d.rect.center();
            if (std::abs(c.x - it->second.x) > 2 || std::abs(c.y - it->second.y) > 2) return true;
        }
        return false;
    });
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
            faults.push_back(name + " is cut off by the screen's edge at " + std::to_string(int(control.rect.min.x)) +
                             "," + std::to_string(int(control.rect.min.y)) + " to " +
                             std::to_string(int(control.rect.max.x)) + "," + std::to_string(int(control.rect.max.y)) +
                             " (" + std::to_string(int(shown * 100)) + "% shown)");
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

    // A picture the size of the whole 16:9 view (a background, the judges' room drawn over the
    // kitchen) fills the view at every shape: no plain band shows above, below or beside it.
    for (const Drawn& d : list) {
        auto sr = d.object->component<engine::SpriteRenderer>();
        if (!sr || engine::canvas_of(*d.object) || sr->size.x > 0) continue;
        Vec2 size = picture(sr->sprite).size;
        if (std::abs(size.x - 12.8f) > 0.01f || std::abs(size.y - 7.2f) > 0.01f) continue;
        if (area(intersection(d.rect, view)) < 0.5f * area(view)) continue;
        if (d.rect.min.x > 2 || d.rect.min.y > 2 || d.rect.max.x < screen.x - 2 || d.rect.max.y < screen.y - 2)
            faults.push_back(where + ": " + path_of(d.object) + " leaves a band of the screen uncovered");
    }

    // A card holds the buttons laid out on it (its own children and those of the group it is the
    // picture of): each lies on the card, none hangs over its edge.
    for (const Drawn& card : list) {
        auto image = card.object->component<engine::Image>();
        if (!image || image->sprite != "panel_bg" || card.text) continue;
        const GameObject* group = card.object->transform().parent();
        for (const Drawn& control : list) {
            const GameObject& o = *control.object;
            // A close button sits on the card's corner, half over its edge.
            if (&o == card.object || !is_control(o) || !engine::canvas_of(o) || moving_piece(o) ||
                o.name.find("Close") != std::string::npos)
                continue;
            if (!inside(&o, card.object) && !(group && o.transform().parent() == group)) continue;
            float a = area(control.rect);
            if (a < 1 || area(intersection(control.rect, card.rect)) >= 0.97f * a) continue;
            faults.push_back(where + ": " + path_of(&o) + " hangs over the edge of its card " + path_of(card.object));
        }
    }

    // A pop-up's veil dims everything under it: nothing touchable outside the pop-up is drawn
    // over it (the house banner's strip is over everything by design).
    if (modal) {
        std::size_t veil = list.size();
        for (std::size_t i = 0; i < list.size() && veil == list.size(); ++i)
            if (modal->holds(*list[i].object)) veil = i;
        for (std::size_t i = veil + 1; i < list.size(); ++i) {
            const GameObject& o = *list[i].object;
            if (!is_control(o) || modal->holds(o) || (banner_object && inside(&o, banner_object))) continue;
            if (area(intersection(list[i].rect, view)) < 1) continue;
            faults.push_back(where + ": " + path_of(&o) + " is drawn over the veil of " +
                             path_of(&modal->game_object()));
        }
    }

    // Texts the child sees: none is written over by another text or hidden under a picture.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Drawn& text = list[i];
        const GameObject& o = *text.object;
        if (!text.text || (modal && !modal->holds(o)) || (banner_object && inside(&o, banner_object))) continue;
        float a = area(intersection(text.rect, view));
        if (a < 1) continue;
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            const Drawn& over = list[j];
            if (inside(over.object, &o) || inside(&o, over.object) || meant_to_cover(*over.object) ||
                moving_piece(*over.object))
                continue;
            Rect cut = intersection(text.rect, over.rect);
            Vec2 s = cut.size();
            if (s.x < 6 || s.y < 6 || area(cut) < 0.15f * a) continue;
            faults.push_back(where + ": the text \"" + o.component<engine::Text>()->text + "\" (" + path_of(&o) +
                             ") is covered by " + path_of(over.object) + " (" +
                             std::to_string(int(area(cut) / a * 100)) + "%)");
        }
        // Nor is it written over another text that shows through (one that is not behind a veil).
        for (std::size_t j = 0; j < i; ++j) {
            const Drawn& under = list[j];
            if (!under.text || inside(under.object, &o) || inside(&o, under.object)) continue;
            Rect cut = intersection(text.rect, under.rect);
            Vec2 s = cut.size();
            float smaller = std::min(a, area(under.rect));
            if (s.x < 6 || s.y < 6 || area(cut) < 0.15f * smaller) continue;
            bool veiled = false;
            for (std::size_t k = j + 1; k < i && !veiled; ++k)
                if (auto veil = list[k].object->component<engine::Image>())
                    veiled = veil->sprite == "white_pixel" && veil->color.a > 0.3f &&
                             area(intersection(list[k].rect, under.rect)) >= area(under.rect) * 0.9f;
            if (veiled) continue;
            faults.push_back(where + ": the text \"" + o.component<engine::Text>()->text + "\" (" + path_of(&o) +
                             ") is written over the text \"" + under.object->component<engine::Text>()->text + "\" (" +
                             path_of(under.object) + ")");
        }
    }

    // The room's fixed props (the kitchen's window and utensil rack, the judges) and the signs
    // on the screen (the corner buttons, the coin counter, the bars, the tilt card) stand clear
    // of one another, whichever is drawn first. Under a pop-up they are all behind its veil.
    if (!modal) {
        auto is_prop = [](const GameObject& o) {
            if (o.name == "Kitchen_Window" || o.name == "Utensil_Rack") return true;
            auto sr = o.component<engine::SpriteRenderer>();
            return o.name.starts_with("Ch_") && sr && sr->sprite.starts_with("judge_");
        };
        // The parts of one bar (its track, its fill, the star at its end) are one sign.
        auto bar_of = [](const GameObject& o) -> const GameObject* {
            for (const GameObject* p = &o; p; p = p->transform().parent())
                if (p->name == "Skill_Bar_Group" || p->name == "Filling_Bar_Book") return p;
            return nullptr;
        };
        auto is_sign = [&](const GameObject& o) {
            for (const char* name : {"Home_Btn", "Say_It_Again_Btn", "Achievements Button", "Coin_Pill", "Bar_Bg"})
                if (o.name == name) return true;
            if (auto sr = o.component<engine::SpriteRenderer>())
                if (sr->sprite == "tilt_hint") return true;
            for (const GameObject* p = &o; p; p = p->transform().parent())
                if (p->name == "Skill_Bar_Group" || p->name == "Filling_Bar_Book") return !o.component<engine::Text>();
            return false;
        };
        std::vector<const Drawn*> boards;
        for (const Drawn& d : list)
            if ((is_prop(*d.object) || is_sign(*d.object)) && area(intersection(d.rect, view)) >= 1)
                boards.push_back(&d);
        for (std::size_t i = 0; i < boards.size(); ++i)
            for (std::size_t j = i + 1; j < boards.size(); ++j) {
                const GameObject &a = *boards[i]->object, &b = *boards[j]->object;
                if ((is_prop(a) && is_prop(b)) || inside(&a, &b) || inside(&b, &a) ||
                    a.transform().parent() == b.transform().parent() || (bar_of(a) && bar_of(a) == bar_of(b)))
                    continue;
                Rect cut = intersection(boards[i]->rect, boards[j]->rect);
                Vec2 s = cut.size();
                float smaller = std::min(area(boards[i]->rect), area(boards[j]->rect));
                if (s.x < 6 || s.y < 6 || area(cut) < 0.08f * smaller) continue;
                faults.push_back(where + ": " + path_of(&a) + " and " + path_of(&b) + " overlap (" +
                                 std::to_string(int(area(cut) / smaller * 100)) + "% of the smaller)");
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

// The screens the main menu opens over itself: My Medals from the trophy, and the parents'
// screen (behind the grown-ups' question, shown here as the answer shows it) with its reset
// question.
TEST_F(Layout, TheMedalsAndParentsScreensAreLaidOutAtEveryShape) {
    world.prefs().set_int("PrivacyPolicy", 1);
    load(game::scene::Splash);
    advance(1);
    for (const Shape& shape : kShapes) {
        show_scene(std::string(game::scene::Main_Menu), shape.size);
        auto trophy = find("Achievements Button");
        ASSERT_TRUE(trophy);
        world.input().press(engine::ui_screen_rect(*trophy).center());
        frame();
        world.input().release();
        advance(1);
        ASSERT_TRUE(find("Achievement_Panel"));
        for (const std::string& fault : layout_faults(world, std::string("My Medals at ") + shape.name))
            ADD_FAILURE() << fault;
        // The list is kept across scenes: closed, for the next shape's.
        find("Achievement_Panel")->set_active(false);

        show_scene(std::string(game::scene::Main_Menu), shape.size);
        auto parents = world.find_component<game::ParentsScreen>();
        ASSERT_TRUE(parents);
        parents->Panel->set_active(true);
        advance(1);
        for (const std::string& fault : layout_faults(world, std::string("the parents' screen at ") + shape.name))
            ADD_FAILURE() << fault;
        parents->Reset_Confirm->set_active(true);
        advance(1);
        for (const std::string& fault : layout_faults(world, std::string("the reset question at ") + shape.name))
            ADD_FAILURE() << fault;
        parents->Close();
    }
}

// A pop-up takes every touch outside itself: at every window shape, a tap on the middle of each
// button round it (the trophy and home buttons in the corners, the menu's own buttons) leaves the
// same pop-up on top, in the same scene, with nothing opened over it.
class LayoutPopUpsHoldTouches : public Layout {
public:
    using Layout::show_scene;
    void press_back() {
        world.input().back_down();
        frame();
        world.input().back_up();
        frame();
    }
    void tap_at(Vec2 at) {
        world.input().press(at);
        frame();
        world.input().release();
        frame();
    }
    void tap_on(std::string_view name) {
        if (auto o = find(name)) tap_at(engine::ui_screen_rect(*o).center());
    }
    // Every pop-up that is up, under the top one or over it.
    std::vector<std::string> shown_popups() {
        std::vector<std::string> out;
        for (auto& o : world.objects())
            if (!o->destroyed() && o->active_in_hierarchy() && o->component<engine::Modal>())
                out.push_back(path_of(o.get()));
        return out;
    }
    // The buttons the child sees round the pop-up, and where their middles are.
    std::vector<std::pair<std::string, Vec2>> buttons_outside(const engine::Modal& modal) {
        std::vector<std::pair<std::string, Vec2>> out;
        Rect view{{0, 0}, world.screen_size()};
        for (auto& o : world.objects()) {
            if (o->destroyed() || !o->active_in_hierarchy() || modal.holds(*o)) continue;
            auto button = o->component<engine::Button>();
            if (!button || !button->enabled() || !button->interactable || !engine::canvas_of(*o)) continue;
            Vec2 c = engine::ui_screen_rect(*o).center();
            if (c.x > view.min.x && c.y > view.min.y && c.x < view.max.x && c.y < view.max.y)
                out.emplace_back(path_of(o.get()), c);
        }
        return out;
    }
};

struct OpenPopUp {
    const char* name;
    std::string_view scene;
    // Whether a grown-up has read the privacy panel already.
    bool privacy_read;
    // What opens it once the scene has settled; nothing: it comes by itself.
    void (*open)(class LayoutPopUpsHoldTouches&);
};

const OpenPopUp kPopUps[] = {
    {"Privacy_Panel", game::scene::Main_Menu, false, [](LayoutPopUpsHoldTouches&) {}},
    {"Exit_Panel_Pop_Up", game::scene::Main_Menu, true, [](LayoutPopUpsHoldTouches& t) { t.press_back(); }},
    {"Leave_Dialog", game::scene::Pasta_Boiling, true, [](LayoutPopUpsHoldTouches& t) { t.press_back(); }},
};

TEST_F(LayoutPopUpsHoldTouches, NoButtonRoundAPopUpTakesATapAtAnyShape) {
    for (const OpenPopUp& popup : kPopUps)
        for (const Shape& shape : kShapes) {
            SCOPED_TRACE(std::string(popup.name) + " at " + shape.name);
            world.prefs().set_int("PrivacyPolicy", popup.privacy_read ? 1 : 0);
            show_scene(std::string(popup.scene), shape.size);
            popup.open(*this);
            advance(1);
            engine::Modal* modal = world.pointer().top_modal();
            ASSERT_TRUE(modal);
            ASSERT_EQ(modal->game_object().name, popup.name);
            auto outside = buttons_outside(*modal);
            // The corner buttons are there to be tried.
            EXPECT_FALSE(outside.empty());
            std::vector<std::string> before = shown_popups();
            for (const auto& [name, at] : outside) {
                tap_at(at);
                advance(0.5);
                EXPECT_EQ(shown_popups(), before) << "after a tap on " << name;
                EXPECT_EQ(world.scenes().active_name(), popup.scene) << "a tap on " << name;
                if (shown_popups() != before) break;
            }
        }
}

// What comes later than three seconds into a scene (the tilt card, the bars, the vegetable
// packets, the Next buttons, the stars card, the medal cards, the coin shower and its counter):
// a route plays through the game in a world of its own and the layout is looked at every few
// frames, once the scene, the pop-up on top or the route's step has settled after a change.
// A moment that has just begun: a scene still coming in, or a pop-up still growing.
constexpr int kSceneSettle = 180, kStepSettle = 12;
// Frames between looks; a look judges what has stood still over the two looks before it.
constexpr int kLookEvery = 5;

bool covered_by_a_full_card(const engine::World& world) {
    for (auto& o : world.objects()) {
        if (o->destroyed() || !o->active_in_hierarchy()) continue;
        if (o->name == "House_AppOpen" || o->name == "House_Interstitial") return true;
        if (auto image = o->component<engine::Image>(); image && image->sprite == "loading_screen_bg") return true;
    }
    return false;
}

// Plays the route at that shape from a first start; every fault seen, once, where it was first seen.
std::vector<std::string> faults_along(const char* route_name, game::RouteOptions options, Shape shape) {
    engine::FakeServices services;
    engine::World world;
    world.set_services(&services);
    engine::set_log_sink([](std::string_view) {});
    game::register_scenes(world);
    platform::headless::load_clip_lengths(world, std::string(PK_SOURCE_DIR) + "/assets/audio");
    world.set_screen_size(shape.size);
    world.scenes().load(0);
    world.step(platform::headless::kFrameSeconds);

    std::vector<std::string> seen, faults;
    std::string last;
    std::uint64_t due = 0;
    std::vector<Places> looks;
    game::Player* hand = nullptr;
    game::PlayerOptions player_options;
    player_options.after_frame = [&] {
        std::string scene = world.scenes().active_name();
        const engine::Modal* modal = world.pointer().top_modal();
        std::string key =
            scene + "|" + (modal ? path_of(&modal->game_object()) : "") + "|" + (hand ? hand->current_step() : "");
        if (key != last) {
            bool new_scene = last.substr(0, last.find('|')) != scene;
            last = key;
            due = world.frame() + (new_scene ? kSceneSettle : kStepSettle);
            looks.clear();
        }
        if (world.frame() < due) return;
        due = world.frame() + kLookEvery;
        if (covered_by_a_full_card(world)) {
            looks.clear();
            return;
        }
        if (looks.size() == 2) {
            std::string where =
                scene + " at " + shape.name + " (" + route_name + ", " + (hand ? hand->current_step() : "") + ")";
            for (const std::string& fault : layout_faults(world, where, looks)) {
                // The same fault at the next moment is the same fault.
                std::string what = fault.substr(fault.find("): ") + 3);
                what = what.substr(0, what.rfind(" ("));
                if (std::find(seen.begin(), seen.end(), what) != seen.end()) continue;
                seen.push_back(what);
                faults.push_back(fault);
            }
            looks.erase(looks.begin());
        }
        looks.push_back(places_now(world));
    };
    game::Player player(world, player_options);
    hand = &player;
    const game::Route* route = game::find_route(route_name);
    int code = route ? game::play_route(player, *route, options) : -1;
    engine::set_log_sink(nullptr);
    if (code != 0) faults.push_back(std::string(route_name) + " did not finish at " + shape.name);
    return faults;
}

// A route from the first start (the privacy panel and the grown-ups' question come up) and the
// options it plays with.
struct Walk {
    const char* name;
    const char* route;
    game::RouteOptions options;
};
game::RouteOptions page(int n) {
    game::RouteOptions options;
    options.page = n;
    return options;
}
// A dish of each kind: free play to the coin shower and the shelf game, an order from the
// telephone to the judges, and recipe pages that between them take the other pasta shapes (the
// book bought with the coin shop's videos, a padlocked page's video); the mini-games to their
// win and to their lost round's pop-ups.
const Walk kWalks[] = {
    {"free", "free", game::route_options(1)},
    {"free_shape3", "free", game::route_options(3)},
    {"order", "order", game::route_options(1)},
    {"book_page1", "book", page(1)},
    {"book_page2", "book", page(2)},
    {"book_page4", "book", page(4)},
    {"book_page5", "book", page(5)},
    {"balloon", "balloon", {}},
    {"balloon_lose", "balloon_lose", {}},
    {"fruit", "fruit", {}},
    {"fruit_lose", "fruit_lose", {}},
};

void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.name; }
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

class LayoutAlongTheRoutes : public testing::TestWithParam<std::tuple<Walk, Shape>> {};

TEST_P(LayoutAlongTheRoutes, MeetNoCoveredControlTextOrProp) {
    auto [walk, shape] = GetParam();
    for (const std::string& fault : faults_along(walk.route, walk.options, shape)) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Walks, LayoutAlongTheRoutes,
                         testing::Combine(testing::ValuesIn(kWalks), testing::ValuesIn(kShapes)), [](const auto& info) {
                             std::string name =
                                 std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                             return name;
                         });

}  // namespace
