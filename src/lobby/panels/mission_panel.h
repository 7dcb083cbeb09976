/*
 * Keeps the nodes of the mission panel that change after building, so that callers can update a
 * row, badge or reset time by list without knowing the layout.
 */
#pragma once

#include "app/ui/widgets.h"
#include "lobby/rules/missions.h"

namespace kestrune::lobby {

/// The daily missions and the achievements, each on a tab.
class MissionPanel {
public:
    explicit MissionPanel(Ui ui);

    void showTab(MissionList list);
    void showRow(MissionList list, int row, const MissionProgress& progress);
    void showBadge(MissionList list, bool shown);
    void showResetTime(MissionList list, std::string text);

    Layer& achvPanel;

private:
    // What addRow hands back of a row; the captions, icon and amount are fixed and need no
    // pointer.
    struct Row {
        Label* progress;
        Button* claim;
        Sprite* done;
    };

    struct Page {
        Layer* achvTabLayer;
        Label* achvResetLabel;
        Sprite* missionTabBadge;
        std::array<Row, kMissionsInList> rows;
    };

    void addPage(Ui ui, MissionList list);
    static Row addRow(Ui ui, MissionList list, int row);

    TabBar achvTabButton;
    std::array<Page, kMissionLists.size()> pages_{};
};

}  // namespace kestrune::lobby
