#pragma once

#include <functional>

#include "app/ui/ui.h"
#include "battle/rules/goddess_gift.h"
#include "profile/stats/level_events.h"

namespace kestrune::battle {

/// Tells what a new account level has opened.
class UnlockNotice {
public:
    explicit UnlockNotice(Ui scene);

    /// Waits for the level-up's show to pass. It takes the place of a notice that is still running.
    void show(const LevelNotice& notice, std::function<void()> onClosed);

private:
    const TextTable& texts_;
    Layer& unlockNoticeLayer;
    Label* unlockNoticeLabel;
    Sprite* icon_;
};

/// Shows a gift that has just been granted.
class GiftNotice {
public:
    explicit GiftNotice(Ui scene);

    void show(GoddessGift gift, int amount);

private:
    Layer& buffRewardLayer;
    OneOf* buffRewardIcon;
    Label* buffRewardAmountLabel;
};

class LevelUpPopup {
public:
    explicit LevelUpPopup(Ui scene);

    void show(int level);

private:
    Layer& levelUpLayer;
    Skeleton* levelUpSkeleton;
    Label* levelUpLabel;
};

}  // namespace kestrune::battle
