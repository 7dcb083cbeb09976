#pragma once

#include <optional>

#include "lobby/panels/adventure_screen.h"
#include "lobby/panels/stage_list.h"
#include "lobby/panels/stage_popup.h"
#include "lobby/panels/world_commands.h"

namespace kestrune::lobby {

class GameTitle;

/// The road to a battle of the adventure: a chapter, one of its stages, the start. And the chapters' star boxes.
class Adventure {
public:
    explicit Adventure(GameTitle& lobby);

    void AdventureMapCallback(AdventureTag tag);
    void closeStagePopup();
    void closeStageList();
    void showTraining();
    /// Tells, once each, that a difficulty has opened.
    void MapOpen_Ad();

    AdventureScreen screen;
    StageList list;
    StagePopup popup;

private:
    void turnChapter(int step);
    void turnDifficulty(int step);
    void MapAdventureSetting();
    void MapAdventure(int stage);
    void start();
    void toggleBubble(int box);
    void claimBox();

    int progress() const;
    std::array<int, kStagesPerChapter> stageStars() const;
    int stars() const;
    int boxesClaimed() const;

    GameTitle& lobby_;
    Chapter chapter_;
    std::optional<StageMode> gi_AdventureSelectNum;  ///< What the open stage popup would start.
};

}  // namespace kestrune::lobby
