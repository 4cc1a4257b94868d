#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/sequence.h"
#include "engine/services.h"
#include "engine/slot.h"
#include "game/ads/cross_promo_descriptor.h"

namespace game {

// What the three promotions of our other apps share: the descriptor from the address of the
// settings (empty by default, and then only a descriptor cached by an earlier run is shown),
// its cache and the icons' cache in the game's private folder, one look for a newer descriptor
// per run, and every store button behind the parental gate. A descriptor that does not parse
// is never cached; an icon is cached only once it is a PNG of a sane size.
class CrossPromoHandler : public engine::Component {
public:
    // The splash's copy only fetches and caches.
    bool SplashLoadCrossPromotion = false;
    bool logOn = false;
    std::string configFileUrl;
    std::shared_ptr<CrossPromoDescriptor> _currentDesc;

    // The cache files: the descriptor and icon i of the list of apps promoted.
    std::string descriptor_path() const;
    std::string icon_path(std::size_t i) const;
    bool icon_cached(std::size_t i) const;
    // The sprite of cached icon i; empty when it is not cached.
    std::string icon_sprite(std::size_t i) const;

protected:
    // The log prefix ("SelfCrossPromo: ") and the name of the cache files.
    virtual const char* prefix() const = 0;
    virtual const char* cache_name() const = 0;
    // This class's "a download was started in this run".
    virtual bool& updates_checked() = 0;
    // Shows what the descriptor holds (not on the splash's copy).
    virtual void show_promotion() = 0;

    // Reads the cached descriptor into `_currentDesc`; false when there is none. A cached file
    // that no longer parses is removed, so the next look for updates can replace it.
    bool load_cached_descriptor();
    // The start of each: the cached descriptor shown (and one look for a newer one a run), or,
    // with none cached, a look for one (only with a network when `needs_network`).
    engine::Sequence Show_Cached_Or_Look(bool needs_network);
    engine::Sequence Check_For_Updates();
    engine::Sequence Download();
    engine::Sequence Page_Update(std::string text);
    engine::Sequence UI_Update(bool forced);
    engine::Sequence Download_Icon(std::size_t i);

    // The plain steps of the sequences above (a sequence keeps to its waits and calls).
    // The request for icon i; one that failed at once when there is no address or network.
    std::shared_ptr<engine::HttpRequest> fetch_icon(std::size_t i) const;
    std::shared_ptr<engine::HttpRequest> fetch(const std::string& url, std::size_t max_bytes) const;
    void keep_icon(std::size_t i, const engine::HttpResponse& response) const;
    void keep_descriptor(const std::string& text) const;
    // The body of a download, or empty (with a log line) when it failed.
    std::string downloaded_text(const engine::HttpResponse& response) const;
    // Takes a downloaded descriptor: nothing when it does not parse or is not newer, else
    // whether it replaces a cached one (and so every icon).
    std::optional<bool> take_descriptor(const std::string& text);
    void log(const std::string& line) const;
    void log_error(const std::string& line) const;
    // The store page of an app, behind the gate; an id that is not plain opens nothing.
    static void open_store_page(const std::string& id);
    std::string own_id() const;
};

// The promotion panel: one of our other apps, its icon and two buttons to its store page.
class SelfCrossPromotionHandler : public CrossPromoHandler {
public:
    static engine::Slot<bool> _updatesChecked;

    engine::Ref<engine::Image> PromoImage;
    engine::Ref<engine::Text> PromoTitle;
    engine::Ref<engine::Button> PlayBtn, OkBtn;
    // The panel: closed again when there is nothing to show.
    engine::Ref<engine::GameObject> PromoWindow;
    int randomNumberofApps = -1;
    std::string id;

    void fields(engine::FieldList& f) const override;
    void on_enable() override;
    bool showing() const { return showing_; }

protected:
    const char* prefix() const override { return "SelfCrossPromo: "; }
    const char* cache_name() const override { return "self_cross_promo"; }
    bool& updates_checked() override { return _updatesChecked; }
    void show_promotion() override;

private:
    engine::Sequence Start_Promotion();
    bool promotions_allowed() const;
    bool showing_ = false;
};

// One entry of the more-games page placed in the scene.
struct MoreAppsEntry {
    std::string title;
    std::string picture;
    std::string id;
};

// A page of entries (title, picture, press action), a few at a time with a button to the next.
class PromoList : public engine::Component {
public:
    static constexpr int kPerPage = 4;

    engine::Ref<engine::GameObject> Content;
    engine::Ref<engine::GameObject> Next_Page_Btn;
    // Shown while the list has no entry.
    engine::Ref<engine::GameObject> Empty_Note;

    void fields(engine::FieldList& f) const override;
    void Clear();
    void Add(std::string title, std::string picture, std::function<void()> on_press);
    void Next_Page();
    std::size_t size() const { return entries_.size(); }
    const std::vector<engine::Ref<engine::GameObject>>& entries() const { return entries_; }

private:
    void show_page();
    std::vector<engine::Ref<engine::GameObject>> entries_;
    std::size_t page_ = 0;
};

// The more-games page: the entries of the scene, then every app of the descriptor.
class MoreAppsHandler : public CrossPromoHandler {
public:
    static engine::Slot<bool> _updatesChecked;

    engine::Ref<PromoList> _moreAppsBtn;
    std::vector<MoreAppsEntry> Entries;

    void fields(engine::FieldList& f) const override;
    void on_enable() override;

protected:
    const char* prefix() const override { return "MoreAppsPage: "; }
    const char* cache_name() const override { return "more_apps"; }
    bool& updates_checked() override { return _updatesChecked; }
    void show_promotion() override;

private:
    engine::Sequence Start_Page();
    void add_scene_entries();
};

// A small space of one of our other apps that draws a new one every 10 s while it is shown.
class NativeAdsHandler : public CrossPromoHandler {
public:
    static engine::Slot<bool> _updatesChecked;
    static constexpr double kRedraw = 10;

    engine::Ref<engine::Image> PromoImage;
    engine::Ref<engine::Button> PlayBtn;
    int randomNumberofApps = -1;
    std::string id;

    void fields(engine::FieldList& f) const override;
    void on_enable() override;

protected:
    const char* prefix() const override { return "NativeAds: "; }
    const char* cache_name() const override { return "native_ads"; }
    bool& updates_checked() override { return _updatesChecked; }
    void show_promotion() override;

private:
    engine::Sequence Start_Space();
    void hide_space();
};

}  // namespace game
