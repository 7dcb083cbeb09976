#pragma once

#include <span>
#include <string>

#include "lobby/rules/upgrade_step.h"
#include "profile/stats/knight_stats.h"

namespace kestrune::lobby {

/// B and V strengthen the heroes and cost blessing points; G strengthens the goddess.
enum class BlessingList { B, V, G };

inline constexpr int kBlessingRows = 6;
/// From here on a V or G blessing wears a mark.
inline constexpr int kMarkedBlessingLevel = 50;
/// Paid once, to open the V list.
inline constexpr Goods kBlessingsVPrice{Good::Honor, 1'000'000};

struct Blessing {
    BlessingList list;
    int row;
};

int levelOf(const Blessings& levels, Blessing blessing);
int pointsNeeded(BlessingList list);
/// One point for each level and honor step that the heroes have bought, less those spent.
int freeBlessingPoints(std::span<const Knight> heroes, const Blessings& levels);

/// What each level reached so far adds to the gold or honor of the next.
int blessingStepPrice(int level);
UpgradeStep blessingStep(BlessingList list, int level, int accountLevel);

/// What the blessing gives now, as "+1.4%".
std::string blessingBonus(const Blessings& levels, Blessing blessing);

}  // namespace kestrune::lobby
