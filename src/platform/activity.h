#pragma once

#include <map>
#include <string>

#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "platform/surroundings.h"

namespace kestrune {

/// The host of the game: it makes install ids and shows notifications for as long as the game runs.
class Activity {
public:
    Activity(const Clock& clock, Chance& chance, const Surroundings& surroundings)
        : clock_(clock), chance_(chance), surroundings_(surroundings) {}

    /// A new install id.
    std::string guid();

    /// Takes the place of a pending notification of the same id.
    void showLocalNotification(std::string text, int delaySeconds, int id);
    void cancelLocalNotification(int id);

    /// Shows the notifications that are due. It goes by the clock, so it can be called in the background too.
    void update();

private:
    struct Pending {
        std::string text;
        Clock::Time due;
    };

    const Clock& clock_;
    Chance& chance_;
    const Surroundings& surroundings_;
    std::map<int, Pending> pending_;
};

}  // namespace kestrune
