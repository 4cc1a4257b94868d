/*
 * Tests what the promotions take from outside before it is used: the descriptor's JSON, the store
 * ids, the icon files and the hosts of their addresses. parse_descriptor turns a text into a
 * CrossPromoDescriptor or refuses it as a whole, and is_sane_png walks a PNG chunk by chunk. Both
 * give their reason through an optional text filled by fail. The functions hold no state between
 * calls but the checksum table, so they can be called in any order.
 */
#include "game/ads/cross_promo_descriptor.h"

#include <array>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/services.h"

namespace game {

namespace {

using nlohmann::json;

bool fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// An entry's text field: a text, or absent (then empty).
bool read_text(const json& entry, const char* key, std::string& out, std::string* error) {
    auto it = entry.find(key);
    // An absent key leaves out as it was, which is empty in the fresh AppItem. A null in the JSON
    // is present but no string, so it is refused.
    if (it == entry.end()) return true;
    if (!it->is_string()) return fail(error, std::string("\"") + key + "\" of an app is not a text");
    out = it->get<std::string>();
    return true;
}

// Big-endian, as PNG stores its numbers: 00 00 01 02 gives 258. The casts keep a byte above 127
// from being sign-extended, and the caller makes sure four bytes are there.
std::uint32_t read_u32(std::string_view bytes, std::size_t at) {
    return (std::uint32_t(static_cast<unsigned char>(bytes[at])) << 24) |
           (std::uint32_t(static_cast<unsigned char>(bytes[at + 1])) << 16) |
           (std::uint32_t(static_cast<unsigned char>(bytes[at + 2])) << 8) |
           std::uint32_t(static_cast<unsigned char>(bytes[at + 3]));
}

std::uint32_t crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xffffffffu;
    for (char ch : bytes) c = table[(c ^ static_cast<unsigned char>(ch)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

}  // namespace

std::optional<CrossPromoDescriptor> parse_descriptor(std::string_view text, std::string_view own_id,
                                                     std::string* error) {
    if (text.size() > kMaxDescriptorBytes) {
        fail(error, "the descriptor is larger than " + std::to_string(kMaxDescriptorBytes) + " bytes");
        return std::nullopt;
    }
    // With exceptions off, a bad text comes back as a discarded value instead of a throw.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        fail(error, "not JSON");
        return std::nullopt;
    }
    if (!doc.is_object()) {
        fail(error, "not a JSON object");
        return std::nullopt;
    }
    auto version = doc.find(KEY_VERSION);
    if (version == doc.end() || !version->is_number_integer()) {
        fail(error, "\"Version\" is not a whole number");
        return std::nullopt;
    }
    // Signed and unsigned numbers both arrive here; only what an int holds is a version.
    bool fits = version->is_number_unsigned()
                    ? version->get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max())
                    : version->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                          version->get<std::int64_t>() <= std::numeric_limits<int>::max();
    // The unsigned case has its own test because 18446744073709551615 read as signed would be -1
    // and pass.
    if (!fits) {
        fail(error, "\"Version\" is out of range");
        return std::nullopt;
    }
    const std::string list_key = std::string(KEY_APPLIST) + std::string(KEY_ANDROID);
    auto list = doc.find(list_key);
    if (list == doc.end() || !list->is_array()) {
        fail(error, "\"" + list_key + "\" is not a list");
        return std::nullopt;
    }
    if (list->size() > kMaxPromoApps) {
        fail(error, "\"" + list_key + "\" lists more than " + std::to_string(kMaxPromoApps) + " apps");
        return std::nullopt;
    }
    CrossPromoDescriptor desc;
    desc.Version = static_cast<int>(version->get<std::int64_t>());
    // Counts the list as sent: five apps with this one among them give AppsCount 5 and four Items.
    desc.AppsCount = static_cast<int>(list->size());
    for (const json& entry : *list) {
        if (!entry.is_object()) {
            fail(error, "an app of the list is not an object");
            return std::nullopt;
        }
        AppItem item;
        if (!read_text(entry, "AppTitle", item.AppTitle, error) || !read_text(entry, "IconUrl", item.IconUrl, error) ||
            !read_text(entry, "Id", item.Id, error))
            return std::nullopt;
        // Dropping the own app here leaves no gap in Items, whose places number the icon files.
        if (item.Id != own_id) desc.Items.push_back(std::move(item));
    }
    return desc;
}

// The id is appended to an address, so characters that could change its path or query are kept
// out: com.example.game passes, a/b and 1game do not.
bool is_plain_store_id(std::string_view id) {
    // Longer than any store's id.
    constexpr std::size_t kLongestId = 150;
    if (id.empty() || id.size() > kLongestId) return false;
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!letter(id.front())) return false;
    for (char c : id)
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '.' && c != '_' && c != '-') return false;
    return true;
}

std::string store_page_of(std::string_view store_app_page, std::string_view id) {
    if (store_app_page.empty() || !is_plain_store_id(id)) return "";
    return std::string(store_app_page) + std::string(id);
}

bool is_sane_png(std::string_view bytes, std::string* why) {
    static constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
    if (bytes.size() > kMaxIconBytes) return fail(why, "larger than " + std::to_string(kMaxIconBytes) + " bytes");
    if (bytes.substr(0, kSignature.size()) != kSignature) return fail(why, "not a PNG");
    std::size_t at = kSignature.size();
    bool header = false, data = false;
    while (true) {
        // Length, type and checksum take 12 bytes even with an empty body. at never passes the
        // end, so the subtraction cannot wrap.
        if (bytes.size() - at < 12) return fail(why, "a PNG cut short");
        std::uint32_t length = read_u32(bytes, at);
        // Compared with what is left rather than added to at, so a huge length cannot overflow:
        // with 40 bytes left the body may have 28.
        if (length > bytes.size() - at - 12) return fail(why, "a PNG chunk runs past the end");
        std::string_view type = bytes.substr(at + 4, 4);
        std::string_view body = bytes.substr(at + 8, length);
        // The checksum covers type and body but not the length: for a 13-byte header that is 17
        // bytes.
        if (crc32(bytes.substr(at + 4, 4 + length)) != read_u32(bytes, at + 8 + length))
            return fail(why, "a PNG chunk with a wrong checksum");
        // Moved on before the tests below, so at IEND it is the end of that chunk and must equal
        // the file's size.
        at += 12 + length;
        if (!header) {
            if (type != "IHDR" || length != 13) return fail(why, "a PNG without its header first");
            std::uint32_t w = read_u32(body, 0), h = read_u32(body, 4);
            if (w == 0 || h == 0 || w > kMaxIconSide || h > kMaxIconSide)
                return fail(why, "a PNG of " + std::to_string(w) + "x" + std::to_string(h) + " pixels");
            unsigned depth = static_cast<unsigned char>(body[8]), colour = static_cast<unsigned char>(body[9]);
            // Bit depths are tied to the colour type: 3 with 8 passes, 3 with 16 does not.
            bool known = (colour == 0 && (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16)) ||
                         (colour == 3 && (depth == 1 || depth == 2 || depth == 4 || depth == 8)) ||
                         ((colour == 2 || colour == 4 || colour == 6) && (depth == 8 || depth == 16));
            if (!known) return fail(why, "a PNG of an unknown colour type");
            header = true;
            continue;
        }
        if (type == "IHDR") return fail(why, "a PNG with two headers");
        if (type == "IDAT") data = true;
        if (type == "IEND") {
            if (!data) return fail(why, "a PNG without picture data");
            if (at != bytes.size()) return fail(why, "bytes after the end of the PNG");
            return true;
        }
    }
}

bool is_on_host_of(std::string_view url, std::string_view setting) {
    std::string origin = engine::url_origin(setting);
    // Without the empty test, two addresses that both have no origin would count as the same host.
    return !origin.empty() && engine::url_origin(url) == origin;
}

}  // namespace game
