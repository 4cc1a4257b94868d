// The cross-promotion descriptor as a server may send it. The input is the body; the game's
// descriptor reader reads it, and every store id it gives is tried as a store address.
//
// What must hold:
// - a body that is not a JSON object with a whole-number "Version" and a list of at most
//   kMaxPromoApps objects under "AppsList-Android" gives no descriptor, and says why;
// - a descriptor counts every entry of the list, leaves this app's own entry out and keeps
//   the others in order;
// - a store address is made only from a plain id, and is then a plain web link;
// - an icon is taken only as a whole PNG of a sane size (the same bytes read as an icon).
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/services.h"
#include "fuzz_support.h"
#include "game/ads/cross_promo_descriptor.h"

namespace {

using nlohmann::json;

constexpr std::string_view kOwnId = "com.pastakitchen.game";
constexpr std::string_view kStore = "https://store.test/app?id=";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto desc = game::parse_descriptor(text, kOwnId, &error);

    json doc = json::parse(text, nullptr, false);
    const json* list = nullptr;
    bool valid = size <= game::kMaxDescriptorBytes && !doc.is_discarded() && doc.is_object() &&
                 doc.contains("Version") && doc["Version"].is_number_integer();
    if (valid) {
        const json& v = doc["Version"];
        valid = v.is_number_unsigned()
                    ? v.get<std::uint64_t>() <= 2147483647u
                    : v.get<std::int64_t>() >= -2147483648LL && v.get<std::int64_t>() <= 2147483647LL;
    }
    if (valid && doc.contains("AppsList-Android") && doc["AppsList-Android"].is_array())
        list = &doc["AppsList-Android"];
    valid = valid && list && list->size() <= game::kMaxPromoApps;
    if (valid)
        for (const json& e : *list) {
            valid = valid && e.is_object();
            if (!valid) break;
            for (const char* key : {"AppTitle", "IconUrl", "Id"})
                if (e.contains(key) && !e[key].is_string()) valid = false;
        }

    FUZZ_CHECK(valid == desc.has_value(), valid ? "a good descriptor refused: " + error : "a bad descriptor taken");
    if (!desc) {
        FUZZ_CHECK(!error.empty(), "a refusal without a reason");
    } else {
        FUZZ_CHECK(desc->Version == static_cast<int>(doc["Version"].get<std::int64_t>()), "the version");
        FUZZ_CHECK(desc->AppsCount == static_cast<int>(list->size()), "the count");
        std::size_t k = 0;
        for (const json& e : *list) {
            std::string id = e.value("Id", "");
            if (id == kOwnId) continue;
            FUZZ_CHECK(k < desc->Items.size(), "an app left out");
            const game::AppItem& item = desc->Items[k++];
            FUZZ_CHECK(
                item.Id == id && item.AppTitle == e.value("AppTitle", "") && item.IconUrl == e.value("IconUrl", ""),
                "an app changed on the way");
        }
        FUZZ_CHECK(k == desc->Items.size(), "an app too many");

        engine::FakeServices services;
        for (const game::AppItem& item : desc->Items) {
            FUZZ_CHECK(item.Id != kOwnId, "this app promoted");
            std::string page = game::store_page_of(kStore, item.Id);
            if (!game::is_plain_store_id(item.Id)) {
                FUZZ_CHECK(page.empty(), "a store address from '" + item.Id + "'");
                continue;
            }
            FUZZ_CHECK(page == std::string(kStore) + item.Id, page);
            FUZZ_CHECK(engine::is_openable_url(page), "the store address of '" + item.Id + "' is not a web link");
        }
    }

    // The same bytes as an icon: a PNG taken has its signature and an end chunk at the end.
    if (game::is_sane_png(text)) {
        FUZZ_CHECK(size >= 8 + 25 + 12 + 12 && text.compare(0, 8, "\x89PNG\r\n\x1a\n", 8) == 0, "not a PNG taken");
        FUZZ_CHECK(text.compare(size - 8, 4, "IEND") == 0, "a PNG without its end taken");
    }
    return 0;
}
