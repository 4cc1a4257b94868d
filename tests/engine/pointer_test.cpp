/*
 * Checks where presses, drags, releases and the back key end up when UI images, world colliders
 * and shown pop-ups compete for them. Each test builds a small scene, sets the raw input and steps
 * the world; the events are handed out during the step, which is why a step follows each change of
 * input. Components that receive pointer events write them into one log shared by the scene, so an
 * event too many fails a comparison as surely as a missing one. Button clicks and back presses are
 * counted instead.
 */
#include "engine/pointer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;
using Log = std::vector<std::string>;

// Writes "Name down" / "drag" / "up" into a shared log; takes UI presses.
struct PointerLog : Component {
    Log* log = nullptr;
    std::string label;  // defaults to the object's name
    // Runs after the drag is logged, so a drag that removes its own object still shows in the log.
    std::function<void()> on_drag;
    void note(const char* what) { log->push_back((label.empty() ? name() : label) + " " + what); }
    void on_pointer_down() override { note("down"); }
    void on_pointer_drag() override {
        note("drag");
        if (on_drag) on_drag();
    }
    void on_pointer_up() override { note("up"); }
    bool handles_pointer() const override { return true; }
};

// The game's view: 1280x720 pixels over 12.8x7.2 world units, (0, 0) at the screen centre.
struct Scene {
    World w;
    Log log;
    Scene() {
        auto camera = w.create("Main Camera");
        camera->tag = "MainCamera";
        camera->transform().set_local_position({0, 0, -10});
        // Twice 3.6 units over 720 pixels makes one unit 100 pixels, the factor screen_of relies
        // on.
        camera->add_component<Camera>()->half_height = 3.6f;
    }
    // World y runs up and screen y down, hence the minus: (2, 1) becomes (840, 260).
    static Vec2 screen_of(Vec2 world) { return {640 + world.x * 100, 360 - world.y * 100}; }

    Ref<GameObject> item(const std::string& name, Vec3 at, std::string layer = "Default", int order = 0) {
        auto o = w.create(name);
        o->transform().set_local_position(at);
        auto box = o->add_component<BoxCollider>();
        // The box is flat and covers 50 pixels to each side, so depth is decided by the object's z
        // alone.
        box->size = {1, 1, 0};
        auto sprite = o->add_component<SpriteRenderer>();
        sprite->sorting_layer = std::move(layer);
        sprite->order = order;
        o->add_component<PointerLog>()->log = &log;
        return o;
    }
    Ref<GameObject> canvas(const std::string& name, int sort_order) {
        auto o = w.create(name);
        o->add_component<Canvas>()->sort_order = sort_order;
        return o;
    }
    // A 200x200 canvas-unit image centred at `at` (canvas units from the centre, y up).
    Ref<GameObject> image(const std::string& name, Ref<GameObject> parent, Vec2 at = {}, bool handler = true) {
        auto o = w.create(name, parent);
        auto rect = o->add_component<RectTransform>();
        // The tests count one canvas unit as one pixel at this screen size, so an image reaches
        // 100 pixels to each side of its centre.
        rect->size = {200, 200};
        rect->anchored_position = at;
        o->add_component<Image>();
        // Without the log component the image still stands in the way of a press; it just does not
        // take it.
        if (handler) o->add_component<PointerLog>()->log = &log;
        return o;
    }
    // One step with the pointer down and one after the release, so a tap logs a down and an up but
    // no drag.
    void tap(Vec2 screen) {
        w.input().press(screen);
        w.step(kFrame);
        w.input().release();
        w.step(kFrame);
    }
};

}  // namespace

// Where does a press at the screen centre go?
TEST(Pointer, PressGoesToTheTopMostUiThenTheNearestCollider) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> build;
        const char* target;  // "" = nobody
    };
    const Case cases[] = {
        {"UI above the world",
         [](Scene& s) {
             s.item("Jug", {});
             s.image("Btn", s.canvas("Canvas", 0));
         },
         "Btn"},
        {"a UI image nobody takes swallows the press",
         [](Scene& s) {
             s.item("Jug", {});
             s.image("Panel", s.canvas("Canvas", 0), {}, false);
         },
         ""},
        {"an image that is no raycast target lets the press through",
         [](Scene& s) {
             s.item("Jug", {});
             s.image("Glow", s.canvas("Canvas", 0))->component<Image>()->raycast_target = false;
         },
         "Jug"},
        {"a UI image away from the press",
         [](Scene& s) {
             s.item("Jug", {});
             s.image("Btn", s.canvas("Canvas", 0), {400, 0});
         },
         "Jug"},
        {"the canvas with the higher sort order is on top",
         [](Scene& s) {
             // High is built first, so a rule that put later canvases on top would choose Low and
             // fail. The sorting layer and order cases below are built in the same way.
             s.image("High", s.canvas("Popup", 5));
             s.image("Low", s.canvas("Canvas", 0));
         },
         "High"},
        {"the later sibling is drawn on top",
         [](Scene& s) {
             auto c = s.canvas("Canvas", 0);
             s.image("First", c);
             s.image("Second", c);
         },
         "Second"},
        {"a child is drawn over its parent",
         [](Scene& s) {
             auto parent = s.image("Parent", s.canvas("Canvas", 0));
             s.image("Child", parent, {50, 0});
         },
         "Child"},
        {"an image without a handler is taken by its parent",
         [](Scene& s) {
             // The button itself spans 200 to 400 and is missed. Only its label, placed from the
             // button's centre at 300 - 300 = 0, lies under the press, which then climbs to the
             // parent.
             auto button = s.image("Button", s.canvas("Canvas", 0), {300, 0});
             s.image("Label", button, {-300, 0}, false);
         },
         "Button"},
        {"a hidden canvas catches nothing",
         [](Scene& s) {
             s.item("Jug", {});
             auto c = s.canvas("Canvas", 0);
             s.image("Btn", c);
             c->set_active(false);
         },
         "Jug"},
        {"the nearest z first",
         [](Scene& s) {
             // Everything but depth speaks for Back: it has the upper layer and order 50. Front
             // still wins with z = -1, being 9 units from the camera at -10 against 11.
             s.item("Back", {0, 0, 1}, "Default_2", 50);
             s.item("Front", {0.2f, 0, -1});
         },
         "Front"},
        {"the upper sorting layer at one depth",
         [](Scene& s) {
             s.item("Upper", {0, 0, 0}, "Default_2", 0);
             s.item("Lower", {0, 0, 0}, "Default", 40);
         },
         "Upper"},
        {"the higher order on one layer",
         [](Scene& s) {
             s.item("High", {0, 0, 0}, "Default", 12);
             s.item("Low", {0, 0, 0}, "Default", 3);
         },
         "High"},
        {"the later-built object on a full tie",
         [](Scene& s) {
             s.item("Early", {});
             s.item("Late", {});
         },
         "Late"},
        {"a 2D trigger catches presses too",
         [](Scene& s) {
             auto o = s.item("Piece", {});
             // With the box off, the 2D trigger is the only thing left to hit.
             o->component<BoxCollider>()->set_enabled(false);
             o->add_component<BoxCollider2D>()->is_trigger = true;
         },
         "Piece"},
        {"a disabled collider catches nothing",
         [](Scene& s) { s.item("Oil", {})->component<BoxCollider>()->set_enabled(false); }, ""},
        {"a collider shrunk to nothing catches nothing",
         [](Scene& s) {
             s.item("Part", {})->component<BoxCollider>()->size = {0, 0, 0};
         },
         ""},
    };
    for (const Case& c : cases) {
        Scene s;
        c.build(s);
        s.tap({640, 360});
        Log expected;
        // An empty target asks for an empty log: nobody may hear even the release.
        if (*c.target) expected = {std::string(c.target) + " down", std::string(c.target) + " up"};
        EXPECT_EQ(s.log, expected) << c.name;
    }
}

TEST(Pointer, DragEveryFrameWhileHeldAndReleaseWhereverThePointerIs) {
    Scene s;
    auto jug = s.item("Jug", {2, 1, 0});
    s.item("Pot", {-2, 1, 0});
    s.w.input().press(Scene::screen_of({2, 1}));
    s.w.step(kFrame);
    EXPECT_EQ(s.w.pointer().target(), jug);
    // The finger leaves the jug and crosses the pot: the jug keeps the press.
    s.w.input().move(Scene::screen_of({0, 1}));
    s.w.step(kFrame);
    s.w.input().move(Scene::screen_of({-2, 1}));
    s.w.step(kFrame);
    // The pointer has not moved since the last step, yet a drag is still expected: three held
    // steps after the press give three drags.
    s.w.step(kFrame);
    s.w.input().release();
    s.w.step(kFrame);
    s.w.step(kFrame);
    EXPECT_EQ(s.log, (Log{"Jug down", "Jug drag", "Jug drag", "Jug drag", "Jug up"}));
    EXPECT_EQ(s.w.pointer().target(), nullptr);
    // The raw state stays readable by scripts.
    s.w.input().press(Scene::screen_of({-2, 1}));
    s.w.step(kFrame);
    EXPECT_TRUE(s.w.input().pointer_held);
    EXPECT_EQ(s.log.back(), "Pot down");
}

TEST(Pointer, AReceiverGoneMidDragHearsNothingMore) {
    struct Case {
        const char* name;
        std::function<void(Ref<GameObject>, Ref<PointerLog> helper)> remove;
        Log expected;
    };
    // The egg carries two logs, Egg first and Shell second. Shell misses its first drag in every
    // case, because the removal happens in Egg's turn of that same step. Only where just the
    // helper is disabled does Egg go on to a second drag and its up.
    const Case cases[] = {
        {"object destroyed", [](auto o, auto) { o->world().destroy(o); }, {"Egg down", "Shell down", "Egg drag"}},
        {"object hidden", [](auto o, auto) { o->set_active(false); }, {"Egg down", "Shell down", "Egg drag"}},
        {"component disabled, even once enabled again",
         [](auto, auto helper) { helper->set_enabled(false); },
         {"Egg down", "Shell down", "Egg drag", "Egg drag", "Egg up"}},
    };
    for (const Case& c : cases) {
        Scene s;
        auto egg = s.item("Egg", {});
        auto helper = egg->add_component<PointerLog>();
        helper->log = &s.log;
        // Both components sit on one object and would log the same name, so the second needs its
        // own label.
        helper->label = "Shell";
        // The egg's first component takes something away during the first drag, before the helper's turn.
        int drags = 0;
        egg->component<PointerLog>()->on_drag = [&, remove = c.remove] {
            if (drags++ == 0) remove(egg, helper);
        };
        s.w.input().press({640, 360});
        s.w.step(kFrame);
        s.w.step(kFrame);
        // A destroyed object leaves the reference empty, hence the test. Where the helper still
        // exists it is switched on again in mid-press, to show that it does not get this press
        // back.
        if (helper) helper->set_enabled(true);
        s.w.step(kFrame);
        s.w.input().release();
        s.w.step(kFrame);
        EXPECT_EQ(s.log, c.expected) << c.name;
    }
}

TEST(Pointer, ButtonClicksWhenReleasedOverIt) {
    Scene s;
    // There is no log component here: the Button itself has to take the press.
    auto button = s.image("Next_Btn", s.canvas("Canvas", 0), {}, false);
    int clicks = 0;
    button->add_component<Button>()->add_listener([&] { ++clicks; });
    s.tap({640, 360});
    EXPECT_EQ(clicks, 1);
    // Pressed on the button, let go outside it: no click.
    s.w.input().press({640, 360});
    s.w.step(kFrame);
    // The button spans 540 to 740 by 260 to 460 pixels, so this point is well outside it.
    s.w.input().move({100, 100});
    s.w.step(kFrame);
    s.w.input().release();
    s.w.step(kFrame);
    EXPECT_EQ(clicks, 1);
}

// A shown pop-up takes every press: inside it as usual, outside it nobody, whatever is drawn
// over it or lies in the world under it.
TEST(Pointer, AShownModalTakesEveryPressOutsideItself) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> build;
        // In pixels. The canvas centre is at 640, so a button at -500 is pressed at 140 and a coin
        // at -400 at 240.
        Vec2 at;
        const char* target;  // "" = nobody
    };
    // A pop-up on the scene's canvas with a button in its middle; a trophy on a canvas above.
    auto popup = [](Scene& s) {
        auto canvas = s.canvas("Canvas", 10);
        auto root = s.image("Popup", canvas, {}, false);
        // Keeps the pop-up's own image from catching presses, so its button is what answers them.
        root->component<Image>()->raycast_target = false;
        root->add_component<Modal>();
        s.image("Popup_Btn", root);
        return root;
    };
    const Case cases[] = {
        {"its own button", [&](Scene& s) { popup(s); }, {640, 360}, "Popup_Btn"},
        {"a button drawn above it, outside it",
         [&](Scene& s) {
             popup(s);
             // It covers the same centre on sort order 35 against the pop-up's 10, and would win
             // if sort order alone decided.
             s.image("Trophy", s.canvas("Trophy_Canvas", 35));
         },
         {640, 360},
         "Popup_Btn"},
        {"a collider in the world under it",
         [&](Scene& s) {
             popup(s);
             s.item("Jug", {4, 0, 0});
         },
         Scene::screen_of({4, 0}),
         ""},
        {"a button beside it on the same canvas",
         [&](Scene& s) { s.image("Home_Btn", popup(s)->transform().parent()->ref(), {-500, 0}); },
         {140, 360},
         ""},
        {"the top-most of two pop-ups",
         [&](Scene& s) {
             popup(s);
             // It lies 400 units to the left, so a press at the centre is outside it. That point
             // is on the lower pop-up's button, which must stay silent while the upper one is
             // shown.
             auto upper = s.image("Upper", s.canvas("Upper_Canvas", 50), {-400, 0}, false);
             upper->add_component<Modal>();
             s.image("Upper_Btn", upper, {0, 0});
         },
         {640, 360},
         ""},
        {"a part that hangs elsewhere in the tree",
         [&](Scene& s) {
             auto root = popup(s);
             // The layer hangs on a canvas with sort order 5, below the pop-up's 10, and away from
             // its area. Being listed in `parts` is what makes its coin count as inside.
             auto layer = s.image("Coin_Layer", s.canvas("Coins", 5), {-400, 0}, false);
             root->component<Modal>()->parts.push_back(layer);
             s.image("Coin", layer);
         },
         {240, 360},
         "Coin"},
        {"a hidden pop-up holds nothing",
         [&](Scene& s) {
             popup(s)->set_active(false);
             s.item("Jug", {4, 0, 0});
         },
         Scene::screen_of({4, 0}),
         "Jug"},
    };
    for (const Case& c : cases) {
        Scene s;
        c.build(s);
        s.tap(c.at);
        Log expected;
        if (*c.target) expected = {std::string(c.target) + " down", std::string(c.target) + " up"};
        EXPECT_EQ(s.log, expected) << c.name;
    }
}

// The back key is the top-most pop-up's: it presses the pop-up's back button when it can be
// pressed and nothing otherwise, and no script under it hears that press.
TEST(Pointer, TheBackKeyGoesToTheTopMostModalOnly) {
    Scene s;
    int backs_heard_below = 0, closes = 0;
    struct Listener : Component {
        int* heard = nullptr;
        void update() override {
            // The counter rises only when a back press is still there to take, so it stays put for
            // presses a modal has claimed.
            if (world().input().take_back()) ++*heard;
        }
    };
    s.w.create("Way_Home")->add_component<Listener>()->heard = &backs_heard_below;
    auto canvas = s.canvas("Canvas", 64);
    auto card = s.image("Card", canvas, {}, false);
    auto modal = card->add_component<Modal>();
    auto close = s.image("Close", card, {300, 200}, false);
    // The listener hides the card, and the modal with it: from then on the key is free for the
    // scene.
    close->add_component<Button>()->add_listener([&] {
        ++closes;
        card->set_active(false);
    });
    modal->back_button = close;
    auto back = [&] {
        // The key goes down and up in separate steps, so each call is one complete press and the
        // next one counts as new.
        s.w.input().back_down();
        s.w.step(kFrame);
        s.w.input().back_up();
        s.w.step(kFrame);
    };

    // Before the card's close button shows, the key does nothing at all.
    close->set_active(false);
    back();
    // The press is swallowed, not passed on: even with its back button hidden, the modal keeps the
    // key from the listener below.
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(backs_heard_below, 0);
    EXPECT_TRUE(card->active_self());
    // Then it closes the card, and only that.
    close->set_active(true);
    back();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(backs_heard_below, 0);
    // With no card left, the scene hears the next press.
    back();
    EXPECT_EQ(backs_heard_below, 1);
    EXPECT_EQ(closes, 1);
}
