/*
 * Takes each draw number below `kTapLotteryDraws` once, so the counts are exact and need no
 * tolerance; they add up to 1000.
 */
#include <gtest/gtest.h>

#include <map>

#include "lobby/rules/tap_lottery.h"

namespace kestrune::lobby {
namespace {

TEST(TapLottery, PaysGoldAlmostEveryOtherTimeAndAGemTwiceInAThousand) {
    std::map<Good, int> prizes;
    for (int draw = 0; draw < kTapLotteryDraws; ++draw) ++prizes[tapPrize(draw)];
    EXPECT_EQ(prizes, (std::map<Good, int>{{Good::None, 508}, {Good::Gems, 2}, {Good::Gold, 490}}));
}

}  // namespace
}  // namespace kestrune::lobby
