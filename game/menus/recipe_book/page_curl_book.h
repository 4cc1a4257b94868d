#pragma once

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/render.h"

namespace game {

// A book whose pages turn like paper: the child drags a page corner across (or taps a page's
// outer edge) and the leaf folds over the spine. The book shows two pages at a time, the odd
// ones on the left; each page is scene content (a recipe with its button). While a leaf is
// turning, the page under it already shows what comes next.
class PageCurlBook : public engine::Component {
public:
    // The page contents in reading order: page 2k on the left, 2k + 1 on the right of spread k.
    std::vector<engine::Ref<engine::GameObject>> pages;
    // The picture and the title each page shows, drawn on the leaf while it turns.
    std::vector<std::string> page_pictures;
    std::vector<std::string> page_titles;
    // The leaf over the right page (it folds at its left edge, the spine) and over the left page.
    engine::Ref<engine::GameObject> right_leaf;
    engine::Ref<engine::GameObject> left_leaf;
    engine::Ref<engine::Image> right_leaf_picture;
    engine::Ref<engine::Image> left_leaf_picture;
    // The titles on the leaves (optional): a lifted page keeps its words.
    engine::Ref<engine::Text> right_leaf_title;
    engine::Ref<engine::Text> left_leaf_title;
    // The corners that can be dragged, shown only where there is a page to turn to.
    engine::Ref<engine::GameObject> next_corner;
    engine::Ref<engine::GameObject> previous_corner;
    // The right page's area, to tell how far a drag has come.
    engine::Ref<engine::GameObject> page_area;
    engine::Ref<engine::AudioSource> turn_sound;
    // Seconds a whole turn takes when the leaf goes over by itself.
    float turn_seconds = 0.45f;

    int spread() const { return spread_; }
    int spread_count() const;
    void fields(engine::FieldList& f) const override;
    bool turning() const { return direction_ != 0; }
    // The leaf is going over (or falling back) by itself.
    bool settling() const { return settling_; }

    // Starts lifting a leaf: +1 the next spread, -1 the previous one. False when there is none.
    bool begin_turn(int direction);
    // How far the lifted leaf is over, 0 (flat where it was) to 1 (flat on the other side).
    void set_turn(float progress);
    // Lets go of the leaf: it goes over when `complete`, else it falls back.
    void release_turn(bool complete);
    // A whole turn at once, as a tap on a page edge does.
    void turn(int direction);
    // Opens the book at a spread with no leaf turning.
    void show_spread(int spread);
    // The width of the right page on screen, in pixels.
    float page_width_pixels() const;

    void start() override;
    void update() override;

private:
    void apply();
    void show_page(int index, bool on);

    int spread_ = 0;
    int direction_ = 0;
    float progress_ = 0;
    bool settling_ = false;
    float settle_to_ = 0;
};

// A page corner or edge of the book: a drag across turns the leaf with the finger, a tap turns it.
class PageTurnHandle : public engine::Component {
public:
    engine::Ref<PageCurlBook> book;
    // +1 turns to the next spread, -1 back.
    int direction = 1;
    // How far over a released leaf must be to go on over.
    float over_at = 0.3f;

    bool handles_pointer() const override { return true; }
    void on_pointer_down() override;
    void on_pointer_drag() override;
    void on_pointer_up() override;

private:
    bool lifted_ = false;
    bool moved_ = false;
    float press_x_ = 0;
    float progress_ = 0;
};

}  // namespace game
