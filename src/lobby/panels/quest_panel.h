#pragma once

#include <vector>

#include "app/ui/ui.h"
#include "lobby/rules/quests.h"

namespace kestrune::lobby {

/// One servant's errand in the list of quests.
class QuestRow {
public:
    QuestRow(Ui ui, int place, const Quest& quest);

    /// It offers no button while the time is not `counting`.
    void show(const Quest& quest, int timer, bool counting);

private:
    void addRewards(Ui ui, const Quest& quest);
    void showServant(ServantId servant, bool atWork);
    std::string statusText(int timer) const;

    Ui ui_;
    Skeleton* questIdleSkeleton;
    Skeleton* questServantSkeleton = nullptr;  ///< Loaded when the quest is first seen open.
    bool atWork_ = false;
    Sprite* questLockCover;
    OneOf* questLevelMark;
    Button* questStartButton;
    Button* questCompleteButton;
    Label* questButtonLabel;
    // What a claim brings: each good's icon and its count.
    Sprite* materialIcon_;
    Label* questItemCountLabel;
    Sprite* keyIcon_;
    Label* keyCountLabel_;
    Sprite* questCurrencyIcon;  ///< The bonus, if luck has it.
    Label* questRewardLabel;
};

/// The screen of the servants' quests.
class QuestPanel {
public:
    QuestPanel(Ui ui, const QuestBoard& board);

    void setShown(bool shown);
    bool isShown() const { return questLayer.isVisible(); }

    std::vector<QuestRow> rows;

private:
    Layer& questLayer;
    Button& close_;  ///< Apart from the layer, which lies under the top bar.
};

}  // namespace kestrune::lobby
