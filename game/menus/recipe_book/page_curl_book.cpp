/*
 * Drives a two-page book through one turn at a time: begin_turn() lifts a leaf, set_turn() follows
 * the finger, release_turn() picks the side it lands on, and update() moves it there. While a turn
 * runs, apply() redraws pages and leaves from the spread, direction and progress; show_spread()
 * ends it and restores the resting view. PageTurnHandle translates pointer events into those calls
 * and acts only if its own press lifted the leaf.
 */
#include "game/menus/recipe_book/page_curl_book.h"

#include <algorithm>
#include <cmath>

#include "engine/ui.h"
#include "engine/world.h"

namespace game {

namespace {

// A drag shorter than this (pixels) is a tap.
constexpr float kTapSlop = 12;

void show_picture(const engine::Ref<engine::GameObject>& o, bool on) { o->component<engine::Image>()->set_enabled(on); }

// A width of zero or less hides the leaf, which lets apply() pass both halves of the turn at once
// and have just the current one show.
void fold(const engine::Ref<engine::GameObject>& leaf, float width) {
    engine::Vec3 s = leaf->transform().local_scale();
    leaf->transform().set_local_scale({std::max(0.0f, width), s.y, s.z});
    leaf->set_active(width > 0);
}

}  // namespace

// Rounds up, so 5 pages make 3 spreads, the last with an empty right side.
int PageCurlBook::spread_count() const { return static_cast<int>((pages.size() + 1) / 2); }

void PageCurlBook::start() { show_spread(spread_); }

void PageCurlBook::show_page(int index, bool on) {
    if (index >= 0 && index < static_cast<int>(pages.size())) set_active(pages[index], on);
}

void PageCurlBook::show_spread(int spread) {
    // The inner max keeps the upper bound at 0 for a book without pages, because clamp needs a
    // range that is not reversed.
    spread_ = std::clamp(spread, 0, std::max(0, spread_count() - 1));
    // Direction 0 is what turning() reads as rest, so this line is what allows the next
    // begin_turn().
    direction_ = 0;
    progress_ = 0;
    settling_ = false;
    // Integer division pairs the pages: spread 1 shows pages 2 and 3.
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) show_page(i, i / 2 == spread_);
    fold(right_leaf, 0);
    fold(left_leaf, 0);
    set_active(next_corner, spread_ + 1 < spread_count());
    set_active(previous_corner, spread_ > 0);
    show_picture(next_corner, true);
    show_picture(previous_corner, true);
}

bool PageCurlBook::begin_turn(int direction) {
    // One turn at a time: a second handle pressed during a drag or while the leaf settles gets
    // false and stays inert.
    if (turning() || direction == 0) return false;
    int to = spread_ + (direction > 0 ? 1 : -1);
    if (to < 0 || to >= spread_count()) return false;
    direction_ = direction > 0 ? 1 : -1;
    progress_ = 0;
    settling_ = false;
    // The leaf carries the picture of the page it lifts, and then of the page on its back.
    turn_sound->play();
    apply();
    return true;
}

void PageCurlBook::set_turn(float progress) {
    // Once the leaf is released, only update() may move it.
    if (!turning() || settling_) return;
    progress_ = std::clamp(progress, 0.0f, 1.0f);
    apply();
}

void PageCurlBook::release_turn(bool complete) {
    if (!turning()) return;
    settling_ = true;
    settle_to_ = complete ? 1.0f : 0.0f;
}

void PageCurlBook::turn(int direction) {
    if (begin_turn(direction)) release_turn(true);
}

float PageCurlBook::page_width_pixels() const {
    // At least one pixel, since the drag code divides by this width.
    return std::max(1.0f, engine::ui_screen_rect(*page_area).size().x);
}

void PageCurlBook::update() {
    if (!settling_) return;
    // The step is a share of a whole turn, so a leaf released at 0.4 needs only 0.6 of
    // turn_seconds to go over. The lower limit avoids dividing by zero.
    float step = static_cast<float>(world().delta_time()) / std::max(0.01f, turn_seconds);
    // min and max stop the leaf exactly on the target, which is why the equality test below can be
    // relied on.
    progress_ =
        settle_to_ > progress_ ? std::min(settle_to_, progress_ + step) : std::max(settle_to_, progress_ - step);
    if (progress_ == settle_to_) {
        // spread_ changes only here, at the end of a completed turn; a leaf that falls back
        // reopens the same spread.
        show_spread(settle_to_ >= 1 ? spread_ + direction_ : spread_);
        return;
    }
    apply();
}

void PageCurlBook::apply() {
    int here = spread_, there = spread_ + direction_;
    auto picture = [this](int page) {
        // A page beyond the list gives an empty name, as happens for the missing right page of an
        // odd-sized book.
        return page >= 0 && page < static_cast<int>(page_pictures.size()) ? page_pictures[page] : std::string();
    };
    auto title = [this](int page) {
        return page >= 0 && page < static_cast<int>(page_titles.size()) ? page_titles[page] : std::string();
    };
    auto dress = [&](const engine::Ref<engine::Image>& leaf_picture, const engine::Ref<engine::Text>& leaf_title,
                     int page) {
        leaf_picture->sprite = picture(page);
        leaf_title->text = title(page);
    };
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) show_page(i, false);
    // The corners stay where a finger may still hold them, but are not drawn over the turning leaf.
    show_picture(next_corner, false);
    show_picture(previous_corner, false);
    // At progress 0.25 these are 0.5 and -0.5, so the lifting leaf is half wide and the landing
    // one hidden; at 0.75 it is the reverse. At 0.5 both are 0, the leaf standing edge-on.
    float first_half = 1 - 2 * progress_, second_half = 2 * progress_ - 1;
    if (direction_ > 0) {
        // The right leaf lifts off and folds to the spine, then lands on the left.
        show_page(2 * here, true);
        // From spread 0 to 1, pages 0 and 3 lie flat while the leaf carries page 1 on its front
        // and page 2 on its back.
        show_page(2 * there + 1, true);
        fold(right_leaf, first_half);
        fold(left_leaf, second_half);
        dress(right_leaf_picture, right_leaf_title, 2 * here + 1);
        dress(left_leaf_picture, left_leaf_title, 2 * there);
    } else {
        // The mirror case: from spread 1 to 0, pages 3 and 0 lie flat, the left leaf lifts page 2
        // and the right leaf lands with page 1.
        show_page(2 * here + 1, true);
        show_page(2 * there, true);
        fold(left_leaf, first_half);
        fold(right_leaf, second_half);
        dress(left_leaf_picture, left_leaf_title, 2 * here);
        dress(right_leaf_picture, right_leaf_title, 2 * there + 1);
    }
}

void PageTurnHandle::on_pointer_down() {
    lifted_ = false;
    moved_ = false;
    progress_ = 0;
    if (!book) return;
    press_x_ = world().input().pointer_position.x;
    // If the book refuses the turn, lifted_ stays false and the drag and release of this press are
    // ignored.
    lifted_ = book->begin_turn(direction);
}

void PageTurnHandle::on_pointer_drag() {
    if (!lifted_ || !book) return;
    // Multiplying by direction makes a pull towards the spine positive for both sides: leftwards
    // for +1, rightwards for -1.
    float dx = (press_x_ - world().input().pointer_position.x) * static_cast<float>(direction);
    // Stays set for the rest of the press, so a finger that wanders off and returns no longer
    // counts as a tap.
    if (std::abs(dx) > kTapSlop) moved_ = true;
    // The corner crosses both pages on its way over.
    progress_ = std::clamp(dx / (2 * book->page_width_pixels()), 0.0f, 1.0f);
    book->set_turn(progress_);
}

void PageTurnHandle::on_pointer_up() {
    if (!lifted_ || !book) return;
    lifted_ = false;
    // A tap goes over whatever its progress. With a page 400 pixels wide, a drag of 320 gives 320
    // / 800 = 0.4 and passes the default over_at of 0.3; one of 160 gives 0.2 and falls back.
    book->release_turn(!moved_ || progress_ >= over_at);
}

void PageCurlBook::fields(engine::FieldList& f) const {
    f.add("pages", pages)
        .add("right_leaf", right_leaf)
        .add("left_leaf", left_leaf)
        .add("right_leaf_picture", right_leaf_picture)
        .add("left_leaf_picture", left_leaf_picture)
        .add("right_leaf_title", right_leaf_title)
        .add("left_leaf_title", left_leaf_title)
        .add("next_corner", next_corner)
        .add("previous_corner", previous_corner)
        .add("page_area", page_area)
        .add("turn_sound", turn_sound);
}

}  // namespace game
