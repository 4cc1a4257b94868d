#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One of our other apps as the descriptor lists it.
struct AppItem {
    std::string AppTitle;
    std::string IconUrl;
    std::string Id;
};

// The list of our other apps: its version, how many entries the list holds (this app's own
// included) and the entries to promote (this app's own left out).
struct CrossPromoDescriptor {
    int Version = 0;
    int AppsCount = 0;
    std::vector<AppItem> Items;
};

inline constexpr std::string_view KEY_VERSION = "Version";
inline constexpr std::string_view KEY_APPLIST = "AppsList";
inline constexpr std::string_view KEY_ANDROID = "-Android";
inline constexpr std::string_view KEY_IOS = "-iOS";

// The most entries a descriptor may list; a longer list is not ours and is refused whole.
inline constexpr std::size_t kMaxPromoApps = 64;
// A descriptor is a few kilobytes; a bigger body is refused before it is read.
inline constexpr std::size_t kMaxDescriptorBytes = 64 * 1024;

// Reads a descriptor. Anything that is not the format (not JSON, a version that is not a whole
// number, a list that is missing or too long, an entry that is not an object of texts) gives
// nothing, and `error` says why.
std::optional<CrossPromoDescriptor> parse_descriptor(std::string_view text, std::string_view own_id,
                                                     std::string* error = nullptr);

// A store id that may go into a store address: letters, digits, '.', '_' and '-', starting with
// a letter, at most 150 characters (an app identifier such as "com.pastakitchen.game").
bool is_plain_store_id(std::string_view id);

// The store page of an app: the store's page address and the id, or empty when either is not
// usable (no address set, an id that is not plain).
std::string store_page_of(std::string_view store_app_page, std::string_view id);

// Whether an address (an icon's) is on the server of the setting it came from: the same scheme,
// host and port. Nothing is on the host of an empty or unusable setting.
bool is_on_host_of(std::string_view url, std::string_view setting);

// Icons are small square-ish pictures; anything larger is not an icon of ours.
inline constexpr int kMaxIconSide = 1024;
inline constexpr std::size_t kMaxIconBytes = 512 * 1024;

// Whether the bytes are a whole PNG of a sane size: the signature, a header chunk first with a
// width and height of 1 to kMaxIconSide and a known colour type, every chunk inside the file
// with its checksum right, picture data, and the end chunk last. `why` says what is wrong.
bool is_sane_png(std::string_view bytes, std::string* why = nullptr);

}  // namespace game
