#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "engine/services.h"
#include "engine/slot.h"

namespace game {

struct TimeToFire {
    int Days = 0, Hours = 0, Minutes = 0, Seconds = 0;
    std::int64_t seconds() const;
};

struct NotificationData {
    std::string Title;
    std::string Discription;
    TimeToFire NotificationTime;
};

// The reminders waiting to be shown, saved under "Reminders" so that one that falls due while
// the game is closed is shown at the next start. The kept object of the ad layer carries it:
// it looks once a second (real time) and hands what is due to the desktop's notifications.
class ReminderService : public engine::Component {
public:
    static engine::Slot<engine::Ref<ReminderService>> instance;
    static constexpr std::string_view kKey = "Reminders";
    // More than this many reminders waiting are never kept (a spoilt file cannot pile them up).
    static constexpr std::size_t kMaxWaiting = 16;

    void awake() override;
    void start() override;

    void schedule(const engine::Notification& n, std::int64_t due_unix);
    // Shows every reminder that is due; with reminders switched off they are dropped unseen.
    void deliver_due();
    std::size_t waiting() const;

private:
    engine::Sequence Watch();
};

// The one-time reminders of the main menu: scheduled when the game first goes to the
// background, and never again.
class SendNotificationScript : public engine::Component {
public:
    std::vector<NotificationData> Data;

    void start() override;
    void update() override;

private:
    void OnApplicationPause();
    bool had_focus_ = true;
};

}  // namespace game
