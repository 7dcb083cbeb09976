#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace kestrune {

inline constexpr int kDifficultyCount = 4;
inline constexpr int kFloorsPerBlock = 10;
inline constexpr int kFloorsPerChapter = 50;
inline constexpr int kFloorsPerDifficulty = 500;
inline constexpr int kChapterCount = kFloorsPerDifficulty / kFloorsPerChapter;
inline constexpr int kBlocksPerDifficulty = kFloorsPerDifficulty / kFloorsPerBlock;
/// "DB_Stage", the adventure's progress, counts floors through all difficulties and holds the next one to play.
inline constexpr int kLastProgress = kDifficultyCount * kFloorsPerDifficulty;
/// The progress once the last floor has been won, which it keeps from then on.
inline constexpr int kFinishedProgress = kLastProgress + 1;
/// The red stars that a block can earn, and the star boxes of a chapter.
inline constexpr int kMostStars = 3;
inline constexpr int kStarBoxes = 3;

inline constexpr int kTrainingFloorsADay = 300;
/// What a run of the adventure costs.
inline constexpr int kBattleActionPoints = 8;
/// The combos that earn a block's second and third star, by difficulty.
inline constexpr std::array<int, kDifficultyCount> kComboForTwoStars{10, 15, 20, 30};
inline constexpr std::array<int, kDifficultyCount> kComboForThreeStars{20, 30, 40, 50};

inline constexpr int kDungeonCount = 5;
inline constexpr int kWeeklyDungeonCount = 4;
inline constexpr int kDungeonFloors = 10;
/// A dungeon's progress once its last floor is won.
inline constexpr int kDungeonCleared = kDungeonFloors + 1;

/// What a battle plays: the value of the flag "GameStage".
struct StageMode {
    int value = 0;

    /// The adventure from the saved progress on; training runs in this mode too.
    static constexpr StageMode progress() { return {0}; }
    /// A cleared block played again from its first floor.
    static constexpr StageMode chosen(int firstFloor) { return {firstFloor}; }
    /// Dungeon 1..5.
    static constexpr StageMode dungeon(int number) { return {kDungeonBase + number}; }
    /// Weekly dungeon 1..4.
    static constexpr StageMode weekly(int number) { return {kWeeklyBase + number}; }

    constexpr bool isProgress() const { return value == 0; }
    constexpr bool isChosen() const { return value > 0 && value < kDungeonBase; }
    constexpr bool isAdventure() const { return isProgress() || isChosen(); }
    constexpr bool isDungeon() const { return value > kDungeonBase && value <= kDungeonBase + kDungeonCount; }
    constexpr bool isWeekly() const { return value > kWeeklyBase && value <= kWeeklyBase + kWeeklyDungeonCount; }
    constexpr bool isAnyDungeon() const { return isDungeon() || isWeekly(); }

    /// 1..5 for a dungeon, otherwise 0.
    constexpr int dungeonNumber() const { return isDungeon() ? value - kDungeonBase : 0; }
    /// 1..4 for a weekly dungeon, otherwise 0.
    constexpr int weeklyNumber() const { return isWeekly() ? value - kWeeklyBase : 0; }

    /// The profile key of the mode's next floor. A dungeon's key is indexed by the difficulty; "DB_Stage" is plain.
    constexpr const char* progressKey() const {
        constexpr std::array kDungeonKeys{"DB_Stage1", "DB_Stage2", "DB_Stage3", "DB_Stage4", "DB_Stage5"};
        constexpr std::array kWeeklyKeys{"DB_Stage11", "DB_Stage12", "DB_Stage13", "DB_Stage14"};
        if (isDungeon()) return kDungeonKeys[static_cast<std::size_t>(dungeonNumber() - 1)];
        if (isWeekly()) return kWeeklyKeys[static_cast<std::size_t>(weeklyNumber() - 1)];
        return "DB_Stage";
    }

    constexpr bool operator==(const StageMode&) const = default;

private:
    static constexpr int kDungeonBase = 1000;
    static constexpr int kWeeklyBase = 2000;
};

constexpr bool isDifficulty(int difficulty) {
    return difficulty >= 1 && difficulty <= kDifficultyCount;
}

/// The difficulty 1..4 that a progress lies in.
constexpr int difficultyOfProgress(int progress) {
    return (std::clamp(progress, 1, kLastProgress) - 1) / kFloorsPerDifficulty + 1;
}

/// The progress at which `floor` of `difficulty` is the next to play.
constexpr int progressOf(int difficulty, int floor) {
    return (difficulty - 1) * kFloorsPerDifficulty + floor;
}

/// Folds a progress to the floor within its difficulty: 501 gives 1, and the finished adventure (2001) gives 501.
constexpr int floorOfProgress(int progress) {
    return progress - progressOf(difficultyOfProgress(progress), 0);
}

/// Whether floor 500 of `difficulty` has been won.
constexpr bool isDifficultyFinished(int progress, int difficulty) {
    return progress > progressOf(difficulty, kFloorsPerDifficulty);
}

/// The floor's place 1..10 in its block of ten.
constexpr int floorInBlock(int floor) {
    return floor % kFloorsPerBlock == 0 ? kFloorsPerBlock : floor % kFloorsPerBlock;
}

constexpr bool opensBlock(int floor) {
    return floorInBlock(floor) == 1;
}

constexpr bool closesBlock(int floor) {
    return floorInBlock(floor) == kFloorsPerBlock;
}

/// The chapter 0..9 of a floor 1..500.
constexpr int chapterOfFloor(int floor) {
    return (floor - 1) / kFloorsPerChapter;
}

/// The index 1..200 of the floor's block in "DB_StageStar" and "DB_StageTime".
constexpr int blockIndex(int difficulty, int floor) {
    return (difficulty - 1) * kBlocksPerDifficulty + (floor - 1) / kFloorsPerBlock + 1;
}

}  // namespace kestrune
