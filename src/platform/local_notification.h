#pragma once

#include <string>

#include "platform/activity.h"

namespace kestrune {

/// Reminders for the player, by an id of the caller's choice.
class LocalNotification {
public:
    explicit LocalNotification(Activity& activity) : activity_(activity) {}

    void show(std::string text, int delaySeconds, int id) const {
        activity_.showLocalNotification(std::move(text), delaySeconds, id);
    }
    void cancel(int id) const { activity_.cancelLocalNotification(id); }

private:
    Activity& activity_;
};

}  // namespace kestrune
