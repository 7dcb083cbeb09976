/*
 * Checks the score sums on hand-made block records, then feeds score lists to a running lobby and
 * reads the rank on screen.
 */
#include "lobby/online/rankings.h"

#include "support/played_lobby.h"

namespace kestrune::lobby {
namespace {

TEST(RankingScore, WeighsEachDifficultyAndCountsStarsOfWonBlocksOnly) {
    std::vector<BlockRecord> blocks(200);
    blocks[49] = {3, 300};
    blocks[50] = {2, 0};
    blocks[59] = {1, 120};
    // At floor 600, 599 floors are won: 500 weigh 10 and 99 weigh 20. With ten floors to a block,
    // the block at index 59 is unfinished, so its star must not count.
    const RankingScore score = rankingScore(600, blocks);
    EXPECT_EQ(score.stage, 500 * 10 + 99 * 20);
    EXPECT_EQ(score.redStars, 3 * 50 + 2 * 100);
    EXPECT_EQ(score.starCount, 5);
    EXPECT_EQ(score.time, 360);
    EXPECT_EQ(rankingScore(0, {}).floorsWon, 0);
}

TEST(RankingScore, APerfectGameStaysWithinEveryLimit) {
    const RankingScore score = rankingScore(2001, std::vector<BlockRecord>(200, {3, 1}));
    EXPECT_EQ(score.stage, 75'000);
    EXPECT_EQ(score.redStars, 112'500);
    for (int board = 0; board < 4; ++board) EXPECT_LE(score.on(Board{board}), kLeaderboards[board].highestScore);
}

using RankingsTest = PlayedLobby;

TEST_F(RankingsTest, ShowsARankOnlyFromAWellFormedListOfAKnownBoard) {
    Rankings& rankings = *lobby().rankings;
    rankings.open();
    rankings.onPlayerCenteredScores("StageRankings", 2, 2, R"([{"display_rank":"12th"}])");
    // The 12th shown before must survive each of these; the last lacks its closing bracket.
    for (const char* scores : {"", "[]", "[7]", "{}", R"([{"display_rank":"9th"})"}) {
        rankings.onPlayerCenteredScores("StageRankings", 2, 2, scores);
    }
    rankings.onPlayerCenteredScores("AllStageRanking", 2, 2, R"([{"display_rank":"9th"}])");
    EXPECT_TRUE(passes("expect text 12th\nexpect not text 9th"));
}

}  // namespace
}  // namespace kestrune::lobby
