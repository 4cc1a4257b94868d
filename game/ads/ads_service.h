#pragma once

#include <functional>
#include <string>

namespace game {

// The kinds of ad the layer asks its network for.
enum class AdKind { Banner, Interstitial, Rewarded, AppOpen, BigBanner };
const char* ad_kind_name(AdKind kind);

// What the ad network tells the layer, always on the main thread and never from inside the
// call that caused it (a load's answer comes on a later frame).
struct AdEvents {
    std::function<void()> initialised;
    std::function<void(AdKind)> loaded;
    std::function<void(AdKind, const std::string&)> failed_to_load;
    std::function<void(AdKind)> opened;
    std::function<void(AdKind)> closed;
    // The rewarded video was watched to its end.
    std::function<void()> rewarded;
};

// The ad network behind the ad layer. The game's own is the house network (house_ads.h):
// family-safe promotions of the game's own content, nothing chosen by anyone outside.
class AdsService {
public:
    virtual ~AdsService() = default;

    // `child_directed`: every request is marked as meant for children.
    virtual void initialise(bool child_directed) = 0;
    virtual void load(AdKind kind, const std::string& unit_id) = 0;
    virtual bool is_loaded(AdKind kind) const = 0;
    // A full-screen kind covers the screen until closed; a banner kind shows its strip.
    virtual void show(AdKind kind) = 0;
    // Banners only: out of sight, kept; destroyed, gone until loaded again.
    virtual void hide(AdKind kind) = 0;
    virtual void destroy(AdKind kind) = 0;
    virtual bool is_showing(AdKind kind) const = 0;
    // Whether its promotions come over the network. A network whose promotions are on the
    // device plays them with or without one, and the layer asks no connectivity question.
    virtual bool needs_network() const { return true; }

    AdEvents events;
};

}  // namespace game
