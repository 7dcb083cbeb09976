#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace kestrune::bake {

inline constexpr int kSampleRate = 44100;

/// Sound in memory. Full scale is 1, and levels are in decibels below it.
struct Wave {
    int channels = 1;
    std::vector<float> samples;  ///< The channels take turns.

    static Wave fromBytes(int channels, std::string_view bytes);
    std::string_view bytes() const;

    std::size_t samplesIn(double seconds) const;
    double seconds() const;
    double peak() const;
    bool isSilent() const;
    /// The mean level of the loudest stretch of that length. Deep bass counts for little, as it does to the ear.
    double loudness(double stretchSeconds) const;

    void amplify(double decibels);
    /// Mixes `other` in, growing as needed.
    void add(const Wave& other, double atSeconds);
    /// Cuts the wave to that length and lets what rang on beyond it ring over the start, as it will when looping.
    void wrapAround(double loopSeconds);
    /// Drops the end that is too faint to hear.
    void trimTail();
    /// Brings `loudness` to `target`. Throws when the wave is silent or would be clipped.
    void level(double target, double stretchSeconds);
};

}  // namespace kestrune::bake
