/*
 * Chooses the background track for a floor from its mode, number and kind. An empty string means
 * no track, so floorMusic asks for the boss track first and falls back on the place's own, which
 * may be empty too.
 */
#include "battle/rules/music.h"

#include "battle/rules/floor_plan.h"

namespace kestrune::battle {
namespace {

constexpr std::array<const char*, kChapterCount> kChapterMusic{
    "BGM001.mp3", "BGM001.mp3", "BGM002.mp3", "BGM002.mp3", "BGM003.mp3",
    "BGM003.mp3", "BGM004.mp3", "BGM004.mp3", "BGM005.mp3", "BGM005.mp3",
};
constexpr std::array<const char*, kDungeonCount> kDungeonMusic{
    "BGM011.mp3", "BGM012.mp3", "BGM013.mp3", "BGM014.mp3", "BGM015.mp3",
};
constexpr const char* kLesserBossMusic = "BGM006.mp3";
constexpr const char* kGreatBossMusic = "BGM007.mp3";

}  // namespace

const char* stageMusic(const Stage& stage) {
    if (stage.mode.isDungeon()) return kDungeonMusic[stage.mode.dungeonNumber() - 1];
    if (stage.mode.isWeekly()) return "BGM016.mp3";
    if (!stage.mode.isAdventure()) return "";
    if (stage.training) return "BGM017.mp3";
    // The floor may stand at 501 once the last one is won; the clamp keeps the index inside the
    // table of ten chapters.
    return kChapterMusic[std::clamp(chapterOfFloor(stage.floor), 0, kChapterCount - 1)];
}

const char* bossMusic(const Stage& stage) {
    const FloorKind kind = floorKind(stage);
    if (kind == FloorKind::Ordinary) return "";
    // In the adventure any floor that isn't ordinary changes the music. In a dungeon only boss
    // floors do, and the greater track is kept for floor 10.
    if (stage.mode.isAdventure()) return isBossFloor(kind) ? kGreatBossMusic : kLesserBossMusic;
    if (!isBossFloor(kind)) return "";
    return stage.floor == kDungeonFloors ? kGreatBossMusic : kLesserBossMusic;
}

const char* floorMusic(const Stage& stage) {
    const char* boss = bossMusic(stage);
    return *boss != '\0' ? boss : stageMusic(stage);
}

}  // namespace kestrune::battle
