#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/sequence.h"
#include "engine/slot.h"

namespace game {

// The ad layer's consent check: it finds the privacy policy accepted (or not) when the scene
// is made, and allows app-open ads only from then on; the acceptance itself is the panel's.
class PrivacyPanel_WJ : public engine::Component {
public:
    engine::Ref<engine::GameObject> PPPanel;
    bool yesFlag = false;
    std::vector<std::function<void()>> OnAcceptPolicy;

    void fields(engine::FieldList& f) const override;
    void awake() override;
    void start() override;
    void AcceptOurPrivacyPolicy();
    // The policy page, behind the parental gate.
    void VisitWebsite();

private:
    bool accepted_ = false;
};

// Asks for a store rating on every third start of the game (its first visit of the menu in a
// run) until the player has rated. It never asks while there is no store page to rate on, while
// the parents have switched it off, or over another card.
class PopupHandler_WJ : public engine::Component {
public:
    static engine::Slot<bool> counted_this_run;
    static engine::Slot<engine::Ref<PopupHandler_WJ>> instance;
    // Whether the prompt is on the screen now.
    static bool prompt_up();
    int ratePopupCount = 1;
    bool showingRatePopup = false;
    engine::Ref<engine::GameObject> rateUsPopUp;

    void fields(engine::FieldList& f) const override;
    void start() override;
    // The rating page, behind the parental gate; "AppRate" is written once it opened.
    void RateUs();
    void Close();
    const engine::Operations* operations() const override;
};

class ShowCrossPromotion_WJ : public engine::Component {
public:
    static engine::Slot<engine::Ref<ShowCrossPromotion_WJ>> instance;
    static engine::Slot<bool> shown_this_run;
    engine::Ref<engine::GameObject> promo;
    // Shown once a run when the scene starts, where full-screen promotions are allowed.
    bool showOnStart = false;

    void fields(engine::FieldList& f) const override;
    void awake() override;
    void start() override;
    void ShowCrossPromo();
    void HideCrossPromo();
};

// Pictures of our other games, one a second, while it is shown.
class MoreGamesForCrossPromo_WJ : public engine::Component {
public:
    std::vector<std::string> moreImages;
    engine::Ref<engine::Image> rawImage;

    void fields(engine::FieldList& f) const override;
    void on_enable() override;
    void on_disable() override;
    void MoreGames();

private:
    engine::Sequence Cycle();
};

}  // namespace game
