#pragma once

#include "battle/rules/stage.h"
#include "engine/core/chance.h"

namespace kestrune::battle {

/// How much of a threat a floor announces; from `Boss` on, its wave closes with one.
enum class FloorKind { Ordinary, Named, Elite, Boss, GreatBoss, FinalBoss };

/// How a floor of one kind opens.
struct FloorOpening {
    const char* animation;  ///< of the floor banner; empty when there is no banner
    const char* sound;
    float lastSpawnDelay;  ///< from the boss warning, or its silent stand-in, to the wave's last spawn
};

/// From the start of a floor to its first spawn.
inline constexpr float kFirstSpawnDelay = 1.0f;

/// The kind of the stage's floor; training has only ordinary ones.
FloorKind floorKind(const Stage& stage);

constexpr bool isBossFloor(FloorKind kind) {
    return kind >= FloorKind::Boss;
}

const FloorOpening& floorOpening(FloorKind kind);

/// The seconds on the countdown when `floor` starts.
constexpr int countdownSeconds(int floor) {
    return closesBlock(floor) ? 50 : 30;
}

/// The number of monsters on each floor; 0 for an unknown mode or difficulty.
int waveSize(const Stage& stage);

/// Rolls the seconds between two spawns.
float rollSpawnGap(const Stage& stage, Chance& chance);

/// Asked after a clear, with the floor already advanced: whether the block or the dungeon has been played through.
bool isRunComplete(const Stage& stage);

/// The heart pieces for a clear; the floor and `progress` ("DB_Stage") are already advanced.
int rollHeartPieces(const Stage& stage, int progress, Chance& chance);

}  // namespace kestrune::battle
