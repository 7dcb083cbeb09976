#include "platform/desktop_notification.h"

#include <libnotify/notify.h>

#include <mutex>
#include <thread>

namespace kestrune {
namespace {

constexpr const char* kSender = "Kestrune";

void show(const std::string& text) {
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    if (!notify_is_initted() && !notify_init(kSender)) return;
    NotifyNotification* notification = notify_notification_new(kSender, text.c_str(), nullptr);
    notify_notification_show(notification, nullptr);
    g_object_unref(notification);
}

}  // namespace

void postDesktopNotification(const std::string& text) {
    // The session bus can take many seconds to answer, and neither a frame nor the exit may wait for it.
    std::thread(show, text).detach();
}

}  // namespace kestrune
