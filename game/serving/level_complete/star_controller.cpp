/*
 * Runs the star rating shown when a dish ends, and a small helper that swaps one object for
 * another. Enabling Star_Controller starts the StarActive sequence, which works out a star count
 * from the current game mode, lights the stars in turn, reports achievement progress and ends in
 * Finale. In order mode the count comes from the shared marks_total, so that must be set before
 * the object is enabled. Takes_Place_Of stands apart: it hides its Other while enabled and shows
 * it again afterwards.
 */
#include "game/serving/level_complete/star_controller.h"

#include <cmath>
#include <string>

#include "engine/animation.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager_own_kx.h"
#include "game/core/achievement_progress.h"
#include "game/serving/book_checking_controller.h"

namespace game {

using engine::Ref;
using engine::Sequence;
using engine::wait;

engine::Slot<float> Star_Controller::marks_total;

namespace {

// The points bar's fill comes from sums of penalties (1 - 0.2 - 0.05 - 0.05) whose float
// rounding lands a hair either side of the threshold; within this it counts as the threshold.
constexpr float kFillTolerance = 1e-4f;
// Where the Next button comes to rest: always x -620, lower in the recipe book.
constexpr float kNextX = -620;
constexpr float kNextY = 672;
constexpr float kNextYBook = 543;

// All three keys get the same progress, however many stars were lit.
void report(const char* bronze, const char* silver, const char* gold, float progress) {
    for (const char* key : {bronze, silver, gold}) Report_Achievement(key, progress);
}

}  // namespace

void Star_Controller::fields(engine::FieldList& f) const {
    f.add("Star", Star).add("StarParticle", StarParticle).add("Next_Scene_Btn", Next_Scene_Btn).add("Celebration_s",
                                                                                                     Celebration_s);
}

void Star_Controller::on_enable() { start_sequence(StarActive()); }

int Star_Controller::Order_Stars(float marks) {
    // An order's marks: more than seven earn three stars, more than four two.
    constexpr float kThreeStarsOver = 7, kTwoStarsOver = 4;
    // Both limits are exclusive: exactly 7 marks give two stars, and exactly 4 give one.
    if (marks > kThreeStarsOver) return 3;
    if (marks > kTwoStarsOver) return 2;
    return 1;
}

int Star_Controller::Book_Stars(float fill) {
    // The tolerance is subtracted here but added below because 0.7 itself belongs to three stars
    // while 0.4 belongs to one. So 0.69995 earns three, and 0.40005 still earns one.
    if (fill >= 0.7f - kFillTolerance) return 3;
    // Everything between a poor and an excellent dish is a good one: a fuller bar never earns
    // fewer stars than an emptier one.
    if (fill > 0.4f + kFillTolerance) return 2;
    return 1;
}

Sequence Star_Controller::StarActive() {
    GameManager& gm = GameManager::Instance();
    if (gm.G_Simple_Mode() == 1) {
        world().trace("stars 3");
        co_await wait(1.2);
        Star_Step(0);
        co_await wait(0.5);
        Star_Step(1);
        co_await wait(0.5);
        Star_Step(2);
        report("BronzeFree", "SilverFree", "GoldFree", 10);
        Finale(kNextY);
    }
    if (gm.G_Order_Mode() == 1) {
        // Copied before the waits, so the stars and the reported progress rest on the same total
        // even if the slot changes meanwhile.
        float marks = marks_total;
        int stars = Order_Stars(marks);
        world().trace("stars " + std::to_string(stars));
        co_await wait(1.2);
        co_await Star_Steps(stars);
        report("BronzeOrder", "SilverOrder", "GoldOrder", marks);
        Finale(kNextY);
    }
    if (gm.G_Book_Mode() == 1) {
        // Stays 0 when the bar or its image is not found, which gives one star and a progress of
        // 0.
        float fill = 0;
        if (auto bar = world().find("front_Loading_bar"))
            if (auto image = bar->component<engine::Image>()) fill = image->fill_amount;
        int stars = Book_Stars(fill);
        world().trace("stars " + std::to_string(stars));
        co_await wait(1.2);
        co_await Star_Steps(stars);

        if (auto& book = Book_Checking_Controller::_inst; book) {
            Ref<engine::GameObject> badge = stars == 3 ? book->Excellent : stars == 2 ? book->Good : book->Fair;
            if (badge) {
                badge->set_active(true);
                if (auto animator = badge->component<engine::Animator>()) {
                    animator->set_enabled(true);
                    animator->restart();
                }
            }
        }
        // Brings the 0 to 1 fill to the scale of ten used by the other modes, rounded to two
        // decimals: 0.654321 becomes 6.54.
        report("BronzeMenu", "SilverMenu", "GoldMenu", std::round(fill * 10 * 100) / 100);
        Finale(kNextYBook);
    }
}

// Returns as soon as the last star is lit, so the caller's next steps begin 0.4 seconds before
// that star's burst.
Sequence Star_Controller::Star_Steps(int stars) {
    for (int i = 0; i < stars; ++i) {
        if (i > 0) co_await wait(0.5);
        Star_Step(i);
    }
}

void Star_Controller::Star_Step(int index) {
    // A star without an object is skipped along with its burst. The index must stay below 3, the
    // size of the table below.
    if (index >= static_cast<int>(Star.size())) return;
    Star[index]->set_active(true);
    void (Star_Controller::*bursts[])() = {&Star_Controller::Star1, &Star_Controller::Star2, &Star_Controller::Star3};
    // The method pointer is captured by value because the local table is gone when the delay ends.
    invoke(0.4, [this, burst = bursts[index]] { (this->*burst)(); });
}

void Star_Controller::Star1() { StarParticle.at(0)->set_active(true); }
void Star_Controller::Star2() { StarParticle.at(1)->set_active(true); }
void Star_Controller::Star3() { StarParticle.at(2)->set_active(true); }

void Star_Controller::Finale(float next_y) {
    Celebration_s->play();
    cue().New_P_star_Side();
    cue().New_P_star_Mid();
    auto rt = Next_Scene_Btn->component<engine::RectTransform>();
    // Both tweens share one duration and easing, so the button travels in a straight line to its
    // resting place.
    tween_anchor_x(rt, kNextX, 1.5).ease(engine::Ease::OutBounce);
    tween_anchor_y(rt, next_y, 1.5).ease(engine::Ease::OutBounce);
}

const engine::Operations* Star_Controller::operations() const {
    static const engine::Operations ops = engine::operations_of<Star_Controller>({
        {"Star1", &Star_Controller::Star1},
        {"Star2", &Star_Controller::Star2},
        {"Star3", &Star_Controller::Star3},
    });
    return &ops;
}

void Takes_Place_Of::fields(engine::FieldList& f) const { f.add("Other", Other); }

void Takes_Place_Of::on_enable() {
    if (Other) Other->set_active(false);
}

void Takes_Place_Of::on_disable() {
    // Other may have been destroyed first. Its earlier state is not remembered, so it is shown
    // even if it was hidden before the swap.
    if (Other && !Other->destroyed()) Other->set_active(true);
}

}  // namespace game
