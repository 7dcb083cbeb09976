#pragma once

#include "app/ui/ui.h"
#include "lobby/panels/event_commands.h"
#include "lobby/rules/event_ladders.h"

namespace kestrune::lobby {

/// What tells the two-day page from the three-day page.
struct EventPageStyle {
    const char* background;
    const char* artFamily;
    const char* titleKey;  ///< A format of the kind.
    int firstMissionText;  ///< The number of the first kind's first "eventTitle".
    std::array<EventTag, 2> claims;
};

/// A page of the event popup with the two missions of a running event.
class EventPage {
public:
    EventPage(Ui ui, const EventPageStyle& style);

    void show(int kind, const std::array<EventProgress, 2>& missions);
    void showTimeLeft(int seconds);

private:
    struct Step {
        Label* eventStepCount;
        Label* eventStepTarget;
        Label* eventStepReward;
        Sprite* eventStepDone;
    };

    struct Row {
        Label* eventMissionLabel;
        Button* eventClaimButton;
        std::array<Step, kEventSteps> steps;
    };

    void addRow(Ui ui, int row);
    void showRow(int row, int kind, const EventProgress& progress);

    const EventPageStyle& style_;
    Label* eventTitleLabel;
    Label* eventTimeLabel;
    std::array<Row, 2> rows_{};
    Ui art_;  ///< The pictures that change with the kind.
};

}  // namespace kestrune::lobby
