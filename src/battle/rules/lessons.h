#pragma once

#include <array>
#include <optional>

#include "engine/core/geometry.h"
#include "engine/core/numbers.h"

namespace kestrune::battle {

/// The control that the opening battle is teaching.
enum class TutorialStep { Attack, Jump, SecondJump, Skill, Dash, Goddess, Done };

struct Lesson {
    float delay;  ///< Seconds of play before it, from the start or from the lesson before.
    const char* textKey;
    Vec2 pointer;
    Rect button;                ///< Left bright, and open to touches.
    std::optional<Rect> gauge;  ///< Left bright too.
};

// clang-format off
inline constexpr std::array<Lesson, rowOf(TutorialStep::Done)> kLessons{{
    {4.8f, "playInfo81", {1156, 260}, {1041, 29, 160, 160}},
    {0,    "playInfo82", { 193, 260}, {  78, 29, 160, 160}},
    {0.4f, "playInfo83", { 193, 260}, {  78, 29, 160, 160}},
    {2,    "playInfo84", {1052, 100}, { 992, -2,  80,  80}, Rect{504, 23, 140, 140}},
    {6,    "playInfo85", { 310, 230}, { 195, -4, 160, 160}},
    {2,    "playInfo86", {1247, 110}, {1187, 10,  80,  80}, Rect{365, 23, 140, 140}},
}};
// clang-format on

/// The first lesson ends once the attack button has been held this long, and its darkness has faded.
inline constexpr float kAttackLessonSeconds = 4;
inline constexpr float kAttackLessonFade = 0.2f;

constexpr TutorialStep nextStep(TutorialStep step) {
    return static_cast<TutorialStep>(rowOf(step) + 1);
}

}  // namespace kestrune::battle
