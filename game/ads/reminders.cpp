/*
 * Keeps reminders as a JSON array in the preferences and shows them once their time has come while
 * the game runs. When the game loses focus, SendNotificationScript hands its entries to the one
 * ReminderService, which looks through the list at start and then every second. The preferences
 * hold the only copy, read afresh on each use, so waiting reminders outlast a restart. Due times
 * are Unix seconds from the same clock they are later compared with.
 */
#include "game/ads/reminders.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "game/ads/ad_layer.h"
#include "game/core/pref_keys.h"
#include "game/core/parent_settings.h"

namespace game {

namespace {

nlohmann::json read_waiting() {
    // With exceptions switched off, broken text gives a discarded value. Valid JSON that is not an
    // array, such as {}, is refused too.
    auto list = nlohmann::json::parse(engine::world().prefs().get_string(ReminderService::kKey, "[]"), nullptr, false);
    if (list.is_discarded() || !list.is_array()) {
        engine::log_warning("reminders: the saved list is not readable; starting a new one");
        return nlohmann::json::array();
    }
    return list;
}

void write_waiting(const nlohmann::json& list) {
    // Text that is not valid UTF-8 would make dump() throw; `replace` writes a substitute
    // character instead.
    engine::world().prefs().set_string(ReminderService::kKey,
                                       list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::string text_of(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : "";
}

}  // namespace

std::int64_t TimeToFire::seconds() const {
    // The cast comes first, so the sum is done in 64 bits. 1 day, 2 h, 3 min and 4 s give ((24 +
    // 2) * 60 + 3) * 60 + 4 = 93784.
    return ((static_cast<std::int64_t>(Days) * 24 + Hours) * 60 + Minutes) * 60 + Seconds;
}

engine::Slot<engine::Ref<ReminderService>> ReminderService::instance;

void ReminderService::awake() {
    if (!instance) instance = ref<ReminderService>();
}

void ReminderService::start() {
    // A later copy neither delivers nor watches, which leaves one watcher for the saved list.
    if (instance.raw() != this) return;
    deliver_due();
    start_sequence(Watch());
}

engine::Sequence ReminderService::Watch() {
    while (true) {
        co_await engine::wait_realtime(1);
        deliver_due();
    }
}

void ReminderService::schedule(const engine::Notification& n, std::int64_t due_unix) {
    nlohmann::json list = read_waiting();
    // A full list keeps what it has and turns the new reminder away.
    if (list.size() >= kMaxWaiting) {
        engine::log_warning("reminders: " + std::to_string(list.size()) + " already waiting; not adding '" + n.title +
                            "'");
        return;
    }
    list.push_back({{"due", due_unix}, {"title", n.title}, {"text", n.text}, {"payload", n.payload}});
    write_waiting(list);
    engine::log_line("reminders: '" + n.title + "' scheduled");
}

std::size_t ReminderService::waiting() const { return read_waiting().size(); }

void ReminderService::deliver_due() {
    // Spares reading and parsing a list every second while nothing has ever been saved.
    if (!world().prefs().has_key(kKey)) return;
    nlohmann::json list = read_waiting();
    std::int64_t now = world().services().now_unix_seconds();
    nlohmann::json left = nlohmann::json::array();
    bool changed = false;
    for (const auto& entry : list) {
        auto due = entry.find("due");
        if (!entry.is_object() || due == entry.end() || !due->is_number_integer()) {
            // A malformed entry is not copied to `left`, so it disappears with the next write.
            changed = true;
            continue;
        }
        // A reminder due exactly now is delivered: with due 1000 it waits at 999 and goes at 1000.
        if (due->get<std::int64_t>() > now) {
            left.push_back(entry);
            continue;
        }
        changed = true;
        // Dropped, not kept, so switching reminders on again does not release a pile of old ones.
        if (!reminders_on()) {
            engine::log_line("reminders: '" + text_of(entry, "title") + "' dropped, reminders are off");
            continue;
        }
        engine::Notification n{text_of(entry, "title"), text_of(entry, "text"), "icon_0", "icon_1",
                               text_of(entry, "payload")};
        // Each reminder gets one try; it leaves the list even when it could not be shown.
        bool shown = world().services().notify(n);
        engine::log_line("reminders: '" + n.title + (shown ? "' shown" : "' could not be shown"));
    }
    if (changed) write_waiting(left);
}

void SendNotificationScript::start() {
    auto* layer = AssignAdIds_WJ::instance.try_get();
    if (layer && layer->SetLowEndDevices) return;
    engine::log_line("reminders: ready");
}

void SendNotificationScript::update() {
    bool focus = world().input().has_focus;
    // Reacts to the change from focused to unfocused, not to each frame without focus.
    if (had_focus_ && !focus) OnApplicationPause();
    had_focus_ = focus;
}

void SendNotificationScript::OnApplicationPause() {
    engine::Prefs& prefs = world().prefs();
    if (prefs.get_int(pref::NotificationSent) != 0) return;
    if (!reminders_on()) {
        engine::log_line("reminders: switched off by the parents; none scheduled");
        return;
    }
    auto* service = ReminderService::instance.try_get();
    if (!service) return;
    // Set only after the checks above, so reminders that were off, or a service not there yet,
    // leave the one scheduling for a later pause.
    prefs.set_int(pref::NotificationSent, 1);
    // Read once, so all entries count from the same moment; one day ahead means now + 86400.
    std::int64_t now = world().services().now_unix_seconds();
    for (const NotificationData& d : Data)
        service->schedule({d.Title, d.Discription, "icon_0", "icon_1", "Opened from Minimized Notification"},
                          now + d.NotificationTime.seconds());
}

}  // namespace game
