/*
 * Checks the rules tied to a floor: its kind, music, wave, background, stars and gifts. The tests
 * are tables of stages with their expected results, and describe names the failing stage. Floors
 * come in blocks of ten and chapters of fifty, with 500 to a difficulty. Floor 501 stands for a
 * difficulty whose last floor is cleared, which is why it turns up as an edge case in several
 * tables.
 */
#include <gtest/gtest.h>

#include "battle/rules/background.h"
#include "battle/rules/floor_plan.h"
#include "battle/rules/goddess_gift.h"
#include "battle/rules/loaded_dice.h"
#include "battle/rules/music.h"
#include "battle/rules/stages.h"
#include "battle/rules/stars.h"

namespace kestrune::battle {
namespace {

TEST(Progress, FoldsToAFloorOfItsDifficulty) {
    const struct {
        // Progress counts through the difficulties, so 501 is floor 1 of the second. After the
        // fourth there is no fifth: 2001 stays on difficulty 4 as floor 501.
        int progress, difficulty, floor;
    } cases[]{{0, 1, 0}, {1, 1, 1}, {500, 1, 500}, {501, 2, 1}, {1000, 2, 500}, {1501, 4, 1}, {2001, 4, 501}};
    for (const auto& [progress, difficulty, floor] : cases) {
        EXPECT_EQ(difficultyOfProgress(progress), difficulty) << progress;
        EXPECT_EQ(floorOfProgress(progress), floor) << progress;
    }
    // Progress 1000 means the last floor of difficulty 2 is still to be won; only 1001 finishes
    // it.
    EXPECT_FALSE(isDifficultyFinished(1000, 2));
    EXPECT_TRUE(isDifficultyFinished(1001, 2));
    EXPECT_STREQ(StageMode{1003}.progressKey(), "DB_Stage3");
    // Weekly dungeons continue the numbering ten higher, so the fourth has key 14.
    EXPECT_STREQ(StageMode{2004}.progressKey(), "DB_Stage14");
}

TEST(Floors, HaveTheirKindAndMusic) {
    using enum FloorKind;
    // The pairs sit on the edges of the rules: 490 is a great boss and 491 ordinary again,
    // training makes floor 50 ordinary, and dungeon floor 3 turns from named to boss on difficulty
    // 4. Mode 1000 belongs to no dungeon and has no music.
    const struct {
        Stage stage;
        FloorKind kind;
        const char* music;
    } cases[]{
        {adventureAt(1, 9), Ordinary, "BGM001.mp3"},    {adventureAt(1, 10), Named, "BGM006.mp3"},
        {adventureAt(2, 90), Elite, "BGM006.mp3"},      {adventureAt(3, 101), Ordinary, "BGM002.mp3"},
        {adventureAt(1, 400), Boss, "BGM007.mp3"},      {adventureAt(1, 410), Elite, "BGM006.mp3"},
        {adventureAt(1, 450), GreatBoss, "BGM007.mp3"}, {adventureAt(1, 490), GreatBoss, "BGM007.mp3"},
        {adventureAt(1, 491), Ordinary, "BGM005.mp3"},  {adventureAt(4, 500), FinalBoss, "BGM007.mp3"},
        {trainingAt(1, 50), Ordinary, "BGM017.mp3"},    {{{1002}, 3, 3}, Named, "BGM012.mp3"},
        {{{1002}, 4, 3}, Boss, "BGM006.mp3"},           {{{1002}, 1, 10}, Boss, "BGM007.mp3"},
        {{{2001}, 2, 6}, Named, "BGM016.mp3"},          {{{2001}, 2, 9}, Boss, "BGM006.mp3"},
        {{{2001}, 2, 10}, FinalBoss, "BGM007.mp3"},     {{{1000}, 1, 10}, Ordinary, ""},
    };
    for (const auto& [stage, kind, music] : cases) {
        EXPECT_EQ(floorKind(stage), kind) << describe(stage);
        // The comparison is by text, since equal strings need not share an address.
        EXPECT_STREQ(floorMusic(stage), music) << describe(stage);
    }
}

TEST(Floors, WavesGrowAndQuickenWithTheDifficulty) {
    const struct {
        Stage stage;
        int size;
        float shortestGap;
    } cases[]{{adventureAt(1, 1), 3, 1.5f}, {{{37}, 4, 37}, 7, 0.5f},  {{{1002}, 4, 1}, 9, 0.6f},
              {{{1003}, 2, 1}, 5, 1.2f},    {{{1005}, 1, 1}, 5, 1.8f}, {{{2004}, 3, 1}, 7, 0.9f}};
    for (const auto& [stage, size, shortestGap] : cases) {
        // The gap grows in tenths of a second: the roll 5 gives the shortest gap, as a remainder
        // by 5 would, and 4 adds 0.4.
        LoadedDice dice{5, 4};
        EXPECT_EQ(waveSize(stage), size) << describe(stage);
        EXPECT_FLOAT_EQ(rollSpawnGap(stage, dice), shortestGap) << describe(stage);
        EXPECT_FLOAT_EQ(rollSpawnGap(stage, dice), shortestGap + 0.4f) << describe(stage);
    }
}

TEST(Floors, TheLastBlockPaysHeartPieces) {
    // Only the last case may use the roll. If a fixed payment or a zero rolled as well, the dice
    // would be empty there and the test would fail.
    LoadedDice dice{2};
    EXPECT_EQ(rollHeartPieces(adventureAt(1, 501), 501, dice), 100);
    EXPECT_EQ(rollHeartPieces(adventureAt(4, 501), 2001, dice), 500);
    EXPECT_EQ(rollHeartPieces(adventureAt(1, 491), 491, dice), 0);
    EXPECT_EQ(rollHeartPieces({{491}, 3, 500}, 2001, dice), 0);
    EXPECT_EQ(rollHeartPieces({{491}, 3, 501}, 2001, dice), 11);
}

TEST(Backgrounds, FollowTheChapterOrTheDungeon) {
    const struct {
        Stage stage;
        int number;
        // A missing map name differs from the name 0: floor 501 has none, while training has 0.
        // Cases that leave the field out get an empty optional.
        std::optional<int> mapName;
        bool eclipse;
    } cases[]{
        {adventureAt(1, 50), 1, 1},          {adventureAt(3, 51), 2, 22},
        {adventureAt(1, 401), 1, 1},         {adventureAt(2, 450), 12, 16},
        {adventureAt(4, 451), 17, 39, true}, {adventureAt(1, 501), 0},
        {trainingAt(1, 460), 0, 0},          {{{1004}, 3, 7}, 66, 68},
        {{{2002}, 3, 1}, 102, 102},
    };
    for (const auto& [stage, number, mapName, eclipse] : cases) {
        const Background background = backgroundOf(stage);
        EXPECT_EQ(background.number, number) << describe(stage);
        EXPECT_EQ(background.mapName, mapName) << describe(stage);
        EXPECT_EQ(background.eclipse, eclipse) << describe(stage);
    }
    // Background 0 has no picture of its own and uses the empty one; other numbers are padded to
    // two digits.
    EXPECT_EQ(planePicture(0, kBackgroundPlanes[3]), "null.png");
    EXPECT_EQ(planePicture(6, kBackgroundPlanes[3]), "Bg_Stage06_04.png");
}

TEST(Backgrounds, ScrollByDepthAndWrap) {
    EXPECT_FLOAT_EQ(scrollStep(800, 50, false), 24);
    EXPECT_FLOAT_EQ(scrollStep(800, 0, true), 6.4f);
    const float shifts[]{0, 8.8889f, 12.3077f, 14.5455f, 16, 21.3333f};
    // The shift is looked up by the plane's own number, so the order of the planes does not
    // matter. Plane 1 stands still, plane 5 moves with the full step of 16 and plane 6 faster.
    for (const BackgroundPlane& plane : kBackgroundPlanes) EXPECT_NEAR(plane.shift(16), shifts[plane.number - 1], 1e-4);
    // A tile wraps only beyond 2272, by 3408, and keeps its overshoot: 6.89 too far becomes -1136
    // + 6.89. Dropping the overshoot would open gaps between tiles.
    EXPECT_NEAR(wrapTile(2278.89f), -1129.11f, 1e-3);
    EXPECT_EQ(wrapTile(2272), 2272);
}

TEST(Stars, RiseWithTheComboAndNeverFall) {
    EXPECT_EQ(starsAfterClear(0, 1, 9), 1);
    EXPECT_EQ(starsAfterClear(0, 1, 20), 3);
    // A combo of 30 gives just two stars when the second argument is 4, while 20 gives three when
    // it is 1.
    EXPECT_EQ(starsAfterClear(1, 4, 30), 2);
    // A clear without a combo leaves the two stars already won.
    EXPECT_EQ(starsAfterClear(2, 2, 0), 2);
    EXPECT_EQ(starsAfterClear(3, 3, 20), 3);
}

TEST(Stars, GoToTheBlockJustCleared) {
    EXPECT_EQ(clearedBlockIndex(adventureAt(1, 11)), 1);
    // The floor is the one after the cleared block. Each difficulty has 50 blocks, so floor 501 of
    // the second gives 50 + 500 / 10 = 100.
    EXPECT_EQ(clearedBlockIndex(adventureAt(2, 501)), 100);
    EXPECT_EQ(clearedBlockIndex({{491}, 4, 501}), 200);
    // Floor 51 follows a whole chapter of fifty floors, floor 61 only a block of ten.
    EXPECT_TRUE(clearedChapter({{41}, 2, 51}));
    EXPECT_FALSE(clearedChapter(adventureAt(2, 61)));
}

TEST(GoddessGifts, GrowWithTheLevelAndRotate) {
    const int plain[]{2000, 720, 200, 1};
    GoddessGift gift = GoddessGift::Gold;
    for (const int amount : plain) {
        EXPECT_EQ(goddessGiftAmount(gift, 1, false), amount);
        EXPECT_EQ(goddessGiftAmount(gift, 1, true), 5 * amount);
        gift = nextGoddessGift(gift);
    }
    // After four steps the rotation is back at gold.
    EXPECT_EQ(gift, GoddessGift::Gold);
    // This fits 600 more gold for each level above the first: 2000 + 9 * 600.
    EXPECT_EQ(goddessGiftAmount(gift, 10, false), 7400);
}

}  // namespace
}  // namespace kestrune::battle
