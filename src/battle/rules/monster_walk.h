#pragma once

namespace kestrune::battle {

/// A speed stat is in fiftieths of a point a frame.
inline constexpr float kSpeedPerStep = 50;
/// A monster right of this screen x hurries into view.
inline constexpr float kEntryDashX = 1250;
inline constexpr float kEntryDashFactor = 1.5f;

/// How far a monster with the plain step `step` walks in this frame.
constexpr float walkStep(float step, float gameSpeed, bool slowed) {
    return static_cast<float>(step * ((gameSpeed - 1.0) / 3 + 1) * (slowed ? 0.8 : 1.0));
}

/// How long the entry dash of a monster with the plain step `step` lasts: the faster it is, the shorter.
constexpr float entryDashSeconds(float step) {
    const float speed = step * kSpeedPerStep;
    return speed / 10000 + (1 - speed * speed / 1000000) - 0.2f;
}

/// The distance that the boss marker shows for a boss at `screenX`.
constexpr float bossDistance(float screenX) {
    return (screenX - 330) / 20;
}

}  // namespace kestrune::battle
