/*
 * Keeps pending notifications in memory by id, and hands each one over at the first `update` that
 * finds its due time reached.
 */
#include "platform/activity.h"

#include <array>

#include "engine/core/log.h"

namespace kestrune {

std::string Activity::guid() {
    // In the fourth group, the shift by 18 leaves 14 bits of a 32-bit word, so with 0x8000 set it
    // runs from 8000 to bfff.
    const std::array words{chance_.next(), chance_.next(), chance_.next(), chance_.next()};
    // A random UUID: its version is 4 and its variant starts with the bits 10.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16, words[1] & 0xfff,
                       0x8000 | words[2] >> 18, words[2] & 0xffff, words[3]);
}

void Activity::showLocalNotification(std::string text, int delaySeconds, int id) {
    logLine("notification {} in {} s: {}", id, delaySeconds, text);
    pending_[id] = {std::move(text), clock_.now() + std::chrono::seconds(delaySeconds)};
}

void Activity::cancelLocalNotification(int id) {
    if (pending_.erase(id)) logLine("notification {} cancelled", id);
}

void Activity::update() {
    std::erase_if(pending_, [this](const auto& entry) {
        const auto& [id, notification] = entry;
        if (clock_.now() < notification.due) return false;
        logLine("notification {} shown: {}", id, notification.text);
        // The entry is dropped even where no `notify` is set. The call runs inside `erase_if`, so
        // `notify` must not add or cancel notifications itself.
        if (surroundings_.notify) surroundings_.notify(notification.text);
        return true;
    });
}

}  // namespace kestrune
