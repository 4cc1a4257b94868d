/*
 * Fetches a list of apps to promote with its icons, keeps both on disk and shows them in three
 * places: a panel, a paged list and a small space that redraws. Each on_enable starts a sequence
 * that tries the cached descriptor first, through Show_Cached_Or_Look. A download runs through
 * take_descriptor into UI_Update, which gets the icons it wants and then calls the class's
 * show_promotion. The steps share _currentDesc, the cache files and the icon generations.
 * configFileUrl has to be set before a request goes out, and show_promotion needs a _currentDesc.
 */
#include "game/ads/cross_promo.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/log.h"
#include "engine/services.h"
#include "engine/sprite_files.h"
#include "engine/world.h"
#include "game/ads/ad_layer.h"
#include "game/core/scene_parts.h"
#include "game/core/settings.h"
#include "game/core/menu_parts.h"
#include "game/core/parent_settings.h"
#include "game/core/parental_gate.h"

namespace game {

namespace {

namespace fs = std::filesystem;

constexpr double kFetchTimeout = 10;

// Each icon file written gets a new sprite name, so the renderer never draws an old picture.
std::map<std::string, int>& icon_generations() {
    // The key is the icon's full path and the count lives as long as the process. With the cache
    // name self_cross_promo, icon 2 is self_cross_promo_icon_2_v0 until keep_icon writes it in
    // this run, and _v1 after that.
    static std::map<std::string, int> g;
    return g;
}

bool read_whole(const std::string& path, std::string* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream s;
    s << in.rdbuf();
    *out = s.str();
    return true;
}

// A whole file or none: written beside, then renamed over the old one.
bool write_whole(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::string part = path + ".part";
    std::FILE* out = std::fopen(part.c_str(), "wb");
    if (!out) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // fclose stands first in the test so the file is closed even after a short write. Its result
    // counts as well, since buffered bytes may reach the file only then.
    written = std::fclose(out) == 0 && written;
    if (!written) {
        fs::remove(part, ec);
        return false;
    }
    fs::rename(part, path, ec);
    return !ec;
}

void remove_file(const std::string& path) {
    std::error_code ec;
    if (!path.empty()) fs::remove(path, ec);
}

bool file_exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

engine::Services& services() { return engine::world().services(); }

void hide(const engine::Ref<engine::Image>& image) {
    if (image) image->game_object().set_active(false);
}

// An entry of a list: the picture button and its title under it.
constexpr engine::Vec2 kEntryIcon{150, 150};
constexpr float kEntryStep = 230;

}  // namespace

// --- the shared core ---

std::string CrossPromoHandler::descriptor_path() const {
    // The folder is joined without a separator, so data_dir has to end with its own. An empty
    // result means there is no place to cache in; file_exists and remove_file both accept it.
    std::string dir = services().data_dir();
    return dir.empty() ? "" : dir + "cross_promotion/" + cache_name() + ".json";
}

// Index i is a place in Items, from which this app's own entry has been dropped, and not an app
// id. The same file name therefore stands for another app once the list changes.
std::string CrossPromoHandler::icon_path(std::size_t i) const {
    std::string dir = services().data_dir();
    return dir.empty() ? "" : dir + "cross_promotion/" + cache_name() + "_icon_" + std::to_string(i) + ".png";
}

bool CrossPromoHandler::icon_cached(std::size_t i) const { return file_exists(icon_path(i)); }

std::string CrossPromoHandler::icon_sprite(std::size_t i) const {
    if (!icon_cached(i)) return "";
    std::string path = icon_path(i);
    std::string name =
        std::string(cache_name()) + "_icon_" + std::to_string(i) + "_v" + std::to_string(icon_generations()[path]);
    engine::set_sprite_file(name, path);
    return name;
}

std::string CrossPromoHandler::own_id() const { return settings().app_id; }

void CrossPromoHandler::log(const std::string& line) const {
    if (logOn) engine::log_line(prefix() + line);
}

void CrossPromoHandler::log_error(const std::string& line) const { engine::log_error(prefix() + line); }

void CrossPromoHandler::open_store_page(const std::string& id) {
    std::string url = store_page_of(settings().store_app_page, id);
    if (url.empty()) {
        engine::log_line(is_plain_store_id(id) ? "cross promotion: no store address is set; nothing opened"
                                               : "cross promotion: a store id that is not plain; nothing opened");
        return;
    }
    open_link_for_parent("store page", url);
}

bool CrossPromoHandler::load_cached_descriptor() {
    std::string path = descriptor_path();
    std::string text;
    if (!file_exists(path) || !read_whole(path, &text)) return false;
    std::string error;
    auto desc = parse_descriptor(text, own_id(), &error);
    if (!desc) {
        log_error("Json parse error " + error);
        // A spoiled cache must not stand in the way of the next download.
        remove_file(path);
        return false;
    }
    _currentDesc = std::make_shared<CrossPromoDescriptor>(std::move(*desc));
    return true;
}

engine::Sequence CrossPromoHandler::Show_Cached_Or_Look(bool needs_network) {
    // Set first because the download, the icon requests and the host check all read it.
    configFileUrl = settings().cross_promo_url;
    bool cached = load_cached_descriptor();
    bool look = !needs_network || services().network_reachable();
    // UI_Update does the look for a newer list itself after showing the cached one, so only the
    // case with no cache starts it here.
    if (cached)
        co_await UI_Update(false);
    else if (look)
        co_await Check_For_Updates();
}

engine::Sequence CrossPromoHandler::Check_For_Updates() {
    // Set before the download so that a failed one also uses up the look, and so that UI_Update,
    // reached again through Download, does not start another. A start with no cached descriptor
    // comes here without reading the flag.
    updates_checked() = true;
    co_await Download();
}

engine::Sequence CrossPromoHandler::Download() {
    if (!services().network_reachable()) co_return;
    // The parents said no promotions: nothing about them is asked for.
    if (!house_promotions_on()) {
        log("the house promotions are off; no descriptor is fetched");
        co_return;
    }
    // No address is the shipped setting, not a fault: the game stays offline.
    if (configFileUrl.empty()) {
        log("no descriptor address is set; only a cached descriptor is shown");
        co_return;
    }
    std::shared_ptr<engine::HttpRequest> request = fetch(configFileUrl, kMaxDescriptorBytes);
    engine::WaitAwaiter answer = engine::wait_for_answer(request);
    co_await answer;
    std::string body = downloaded_text(request->response());
    if (body.empty()) co_return;
    co_await Page_Update(body);
}

std::string CrossPromoHandler::downloaded_text(const engine::HttpResponse& response) const {
    if (!response.ok) {
        log_error(response.error);
        return "";
    }
    log(response.body);
    return response.body;
}

engine::Sequence CrossPromoHandler::Page_Update(std::string text) {
    std::optional<bool> forced = take_descriptor(text);
    if (!forced) co_return;
    bool replace = *forced;
    co_await UI_Update(replace);
}

// No value means there is nothing new to show, false a first list, true a replacement. With
// version 3 cached, a downloaded 3 or 2 gives no value and a 4 gives true.
std::optional<bool> CrossPromoHandler::take_descriptor(const std::string& text) {
    std::string error;
    auto desc = parse_descriptor(text, own_id(), &error);
    if (!desc) {
        log_error("Json parse error " + error);
        log_error("Error parsing downloaded descriptor file");
        return std::nullopt;
    }
    bool forced = false;
    // Versions are compared only when the file and the loaded descriptor are both there; with
    // either one absent the download is taken whatever its version.
    if (file_exists(descriptor_path()) && _currentDesc) {
        if (_currentDesc->Version >= desc->Version) {
            log("Downloaded version is not new.");
            return std::nullopt;
        }
        // Icons are kept by the index of the app promoted; the ones past the new list go.
        for (std::size_t i = desc->Items.size(); i < _currentDesc->Items.size(); ++i) remove_file(icon_path(i));
        forced = true;
    } else {
        log("First time file load");
    }
    keep_descriptor(text);
    _currentDesc = std::make_shared<CrossPromoDescriptor>(std::move(*desc));
    return forced;
}

engine::Sequence CrossPromoHandler::Download_Icon(std::size_t i) {
    std::shared_ptr<engine::HttpRequest> request = fetch_icon(i);
    engine::WaitAwaiter answer = engine::wait_for_answer(request);
    co_await answer;
    keep_icon(i, request->response());
    // UI_Update calls this only for an icon with no file or one just removed, so a missing file
    // here means this download brought nothing, whatever the reason. The loop over the icons goes
    // on.
    if (!icon_cached(i)) log_error("Failded to load image");
}

std::shared_ptr<engine::HttpRequest> CrossPromoHandler::fetch_icon(std::size_t i) const {
    // With any of the three missing the address stays empty, and the failed request carries an
    // empty error, which keep_icon takes as nothing to log.
    bool online = services().network_reachable() && !icon_path(i).empty() && house_promotions_on();
    std::string url = online && _currentDesc && i < _currentDesc->Items.size() ? _currentDesc->Items[i].IconUrl : "";
    if (url.empty()) return engine::HttpRequest::failed("");
    // Icons come from the descriptor's own server; a list that names another is not ours.
    if (!is_on_host_of(url, configFileUrl)) {
        engine::log_warning(std::string(prefix()) + "icon " + std::to_string(i) +
                            " refused: its address is not on the descriptor's host");
        return engine::HttpRequest::failed("");
    }
    engine::log_line(std::string(prefix()) + "Path is " + url);
    return fetch(url, kMaxIconBytes);
}

std::shared_ptr<engine::HttpRequest> CrossPromoHandler::fetch(const std::string& url, std::size_t max_bytes) const {
    engine::HttpOptions options;
    options.host_of = configFileUrl;
    options.timeout_seconds = kFetchTimeout;
    options.max_bytes = max_bytes;
    return services().http_get(url, options);
}

// The first step that fails is logged and ends the chain, so an icon is written only after the PNG
// check. The generation goes up only after a completed write, which gives the next icon_sprite
// call a new name.
void CrossPromoHandler::keep_icon(std::size_t i, const engine::HttpResponse& response) const {
    std::string why;
    std::string path = icon_path(i);
    if (!response.ok) {
        // No address or no network: nothing was asked, so there is nothing to tell.
        if (!response.error.empty()) log_error(response.error);
    } else if (!is_sane_png(response.body, &why))
        log_error("icon " + std::to_string(i) + " is " + why + "; not kept");
    else if (!write_whole(path, response.body))
        log_error("could not write " + path);
    else
        ++icon_generations()[path];
}

void CrossPromoHandler::keep_descriptor(const std::string& text) const {
    std::string path = descriptor_path();
    if (!write_whole(path, text)) log_error("could not write " + path);
}

engine::Sequence CrossPromoHandler::UI_Update(bool forced) {
    if (!_currentDesc) {
        log_error("desciptor is NULL");
        co_return;
    }
    // The entries promoted are the icons' indices; this app's own entry has none.
    std::size_t count = _currentDesc->Items.size();
    // Icons are fetched one after another and the display waits for the last one. Unforced, with
    // icons 0 and 2 of three on disk, only icon 1 is asked for; forced, all three are removed and
    // fetched.
    for (std::size_t i = 0; i < count; ++i) {
        bool wanted = forced || !icon_cached(i);
        if (!wanted) continue;
        // A new list's icon i is another app's picture than the old one's.
        if (forced) remove_file(icon_path(i));
        co_await Download_Icon(i);
    }
    // The splash's copy ends once the icons have been tried, so after loading a cached list it
    // leaves the look for a newer one to a copy that shows.
    if (SplashLoadCrossPromotion) co_return;
    show_promotion();
    // A forced update has just come from a download. Otherwise the cached list is already on show
    // while the look runs, and a newer one comes back here with forced set.
    bool look_again = !forced && !updates_checked();
    if (look_again) co_await Check_For_Updates();
}

// --- the promotion panel ---

engine::Slot<bool> SelfCrossPromotionHandler::_updatesChecked{false};

void SelfCrossPromotionHandler::on_enable() {
    showing_ = false;
    start_sequence(Start_Promotion());
}

engine::Sequence SelfCrossPromotionHandler::Start_Promotion() {
    if (!SplashLoadCrossPromotion) hide(PromoImage);
    if (promotions_allowed() && house_promotions_on()) {
        // showing_ is settled only when this wait has ended, icon downloads and the look for a
        // newer list included.
        co_await Show_Cached_Or_Look(true);
        log("data path: " + descriptor_path());
    }
    // An empty panel with store buttons that lead nowhere is no promotion: it closes.
    if (!SplashLoadCrossPromotion && !showing_) set_active(PromoWindow, false);
}

bool SelfCrossPromotionHandler::promotions_allowed() const {
    auto* layer = AssignAdIds_WJ::instance.try_get();
    return services().remote_config().get_bool("showAds", false) || (layer && layer->TestingInEditor);
}

void SelfCrossPromotionHandler::show_promotion() {
    const auto& items = _currentDesc->Items;
    // May run twice in one start, for the cached list and then a newer one, so the result of the
    // first run is cleared.
    showing_ = false;
    if (items.empty()) {
        hide(PromoImage);
        return;
    }
    randomNumberofApps = world().random().range(0, static_cast<int>(items.size()));
    const AppItem& item = items[static_cast<std::size_t>(randomNumberofApps)];
    id = item.Id;
    std::string picture = icon_sprite(static_cast<std::size_t>(randomNumberofApps));
    // A draw without a cached icon hides the picture and is not repeated; the early returns leave
    // showing_ false, and Start_Promotion then closes the window.
    if (id == own_id() || picture.empty()) {
        hide(PromoImage);
        return;
    }
    PromoImage->sprite = picture;
    PromoImage->game_object().set_active(true);
    if (PromoTitle) PromoTitle->text = item.AppTitle;
    for (engine::Ref<engine::Button> button : {PlayBtn, OkBtn}) {
        if (!button) continue;
        // Without this a second run would leave the first app's action on the button, and a press
        // would run both.
        button->remove_all_listeners();
        button->add_listener(scenes::menu::click_then([store_id = id] { open_store_page(store_id); }));
    }
    showing_ = true;
}

void SelfCrossPromotionHandler::fields(engine::FieldList& f) const {
    // The splash's copy shows nothing.
    if (SplashLoadCrossPromotion) return;
    f.add("PromoImage", PromoImage).add("PlayBtn", PlayBtn).add("OkBtn", OkBtn).add("PromoWindow", PromoWindow);
}

// --- the list of the more-games page ---

void PromoList::Clear() {
    for (auto& entry : entries_)
        if (entry) world().destroy(*entry);
    entries_.clear();
    // Back to the first page, or the number could point past a new, shorter list and no entry
    // would be active.
    page_ = 0;
    show_page();
}

void PromoList::Add(std::string title, std::string picture, std::function<void()> on_press) {
    using namespace scenes::common;
    std::size_t n = entries_.size();
    std::string name = "More_Apps_Entry_" + std::to_string(n);
    // Centres the four places of a page on zero: entries 0 to 3 stand at -345, -115, 115 and 345,
    // and entry 4 is back at -345, on the next page.
    float x = (static_cast<float>(n % kPerPage) - (kPerPage - 1) / 2.0f) * kEntryStep;
    Ref<engine::GameObject> entry = ui_group(world(), name, Content, {{x, 0}, {210, 240}});
    ui_button(world(), name + "_Btn", entry, std::move(picture), {{0, 30}, kEntryIcon},
              scenes::menu::click_then(std::move(on_press)));
    ui_text(world(), {.name = name + "_Title",
                      .parent = entry,
                      .text = std::move(title),
                      .place = {{0, -85}, {220, 60}},
                      .size = 26});
    entries_.push_back(entry);
    show_page();
}

void PromoList::Next_Page() {
    // Also keeps the modulo below from dividing by zero pages.
    if (entries_.empty()) return;
    // Rounds up: 9 entries make (9 + 3) / 4 = 3 pages, and from page 2 the next is 0 again.
    std::size_t pages = (entries_.size() + kPerPage - 1) / kPerPage;
    page_ = (page_ + 1) % pages;
    show_page();
}

void PromoList::show_page() {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i]) entries_[i]->set_active(i / kPerPage == page_);
    set_active(Next_Page_Btn, entries_.size() > static_cast<std::size_t>(kPerPage));
    set_active(Empty_Note, entries_.empty());
}

void PromoList::fields(engine::FieldList& f) const {
    f.add("Content", Content).add("Next_Page_Btn", Next_Page_Btn).add("Empty_Note", Empty_Note);
}

// --- the more-games page ---

engine::Slot<bool> MoreAppsHandler::_updatesChecked{false};

void MoreAppsHandler::on_enable() { start_sequence(Start_Page()); }

engine::Sequence MoreAppsHandler::Start_Page() {
    if (!SplashLoadCrossPromotion) add_scene_entries();
    // The page looks for a descriptor whatever the network says.
    co_await Show_Cached_Or_Look(false);
}

void MoreAppsHandler::add_scene_entries() {
    _moreAppsBtn->Clear();
    for (const MoreAppsEntry& e : Entries)
        if (e.id != own_id()) _moreAppsBtn->Add(e.title, e.picture, [id = e.id] { open_store_page(id); });
}

void MoreAppsHandler::show_promotion() {
    _moreAppsBtn->Clear();
    for (std::size_t i = 0; i < _currentDesc->Items.size(); ++i) {
        const AppItem& item = _currentDesc->Items[i];
        // i counts the places in Items and not the entries added, so skipped apps do not shift the
        // icons.
        std::string picture = icon_sprite(i);
        if (item.Id == own_id() || picture.empty()) continue;
        _moreAppsBtn->Add(item.AppTitle, picture, [id = item.Id] { open_store_page(id); });
    }
}

void MoreAppsHandler::fields(engine::FieldList& f) const {
    if (!SplashLoadCrossPromotion) f.add("_moreAppsBtn", _moreAppsBtn);
}

// --- the native-ad space ---

engine::Slot<bool> NativeAdsHandler::_updatesChecked{false};

void NativeAdsHandler::on_enable() { start_sequence(Start_Space()); }

void NativeAdsHandler::hide_space() {
    hide(PromoImage);
    if (PlayBtn) PlayBtn->game_object().set_active(false);
}

engine::Sequence NativeAdsHandler::Start_Space() {
    if (!SplashLoadCrossPromotion) hide_space();
    // Promotions off (or never allowed): the space stays empty and nothing is fetched.
    if (!SplashLoadCrossPromotion && !our_promotions_on()) co_return;
    if (!house_promotions_on()) co_return;
    co_await Show_Cached_Or_Look(true);
    // Decided once: when the first look brought no descriptor, the sequence ends here.
    bool redraw = !SplashLoadCrossPromotion && _currentDesc;
    // A new app every little while, for as long as the space is shown.
    while (redraw) {
        co_await engine::wait_realtime(kRedraw);
        // Besides drawing again, each round asks once more for icons still missing from the cache.
        co_await UI_Update(false);
    }
}

void NativeAdsHandler::show_promotion() {
    const auto& items = _currentDesc->Items;
    hide_space();
    if (items.empty()) return;
    randomNumberofApps = world().random().range(0, static_cast<int>(items.size()));
    id = items[static_cast<std::size_t>(randomNumberofApps)].Id;
    std::string picture = icon_sprite(static_cast<std::size_t>(randomNumberofApps));
    if (id == own_id() || picture.empty()) return;
    PromoImage->sprite = picture;
    PromoImage->game_object().set_active(true);
    PlayBtn->game_object().set_active(true);
    // This runs again on the same button with later rounds, so old actions would pile up without
    // it.
    PlayBtn->remove_all_listeners();
    PlayBtn->add_listener(scenes::menu::click_then([store_id = id] { open_store_page(store_id); }));
}

void NativeAdsHandler::fields(engine::FieldList& f) const {
    if (!SplashLoadCrossPromotion) f.add("PromoImage", PromoImage).add("PlayBtn", PlayBtn);
}

}  // namespace game
