/*
 * Measures and edits interleaved samples in memory. Times become whole frames before they index
 * the samples, which keeps the channels in their turns. The measuring methods work in decibels and
 * the editing ones turn these into plain factors; level() uses both, first to choose its gain and
 * then to check the outcome.
 */
#include "bake/sound/wave.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "bake/support.h"

namespace kestrune::bake {
namespace {

constexpr double kSilence = -70;
constexpr double kHighestPeak = -1;
/// How far below its peak a sound has died away.
constexpr double kFadedBy = 54;
constexpr double kBassHertz = 150;

double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

double decibelsOf(double gain) {
    return 20 * std::log10(gain);
}

}  // namespace

Wave Wave::fromBytes(int channels, std::string_view bytes) {
    Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
    // Only whole floats are copied: 10 bytes give 2 samples and the last 2 bytes are dropped.
    if (!wave.samples.empty()) std::memcpy(wave.samples.data(), bytes.data(), wave.bytes().size());
    return wave;
}

std::string_view Wave::bytes() const {
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)};
}

std::size_t Wave::samplesIn(double seconds) const {
    return std::lround(seconds * kSampleRate) * channels;
}

double Wave::seconds() const {
    return static_cast<double>(samples.size()) / channels / kSampleRate;
}

double Wave::peak() const {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return decibelsOf(highest);
}

bool Wave::isSilent() const {
    return peak() < kSilence;
}

double Wave::loudness(double stretchSeconds) const {
    constexpr double kBassRate = 2 * std::numbers::pi * kBassHertz / kSampleRate;
    const std::size_t stretch = samplesIn(stretchSeconds);
    std::vector<double> bass(channels);
    std::vector<double> energyBefore{0};
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double& low = bass[i % channels];
        // Each channel has its own low-pass filter, and what it lets through is taken off before
        // the energy is summed.
        low += (samples[i] - low) * kBassRate;
        energyBefore.push_back(energyBefore.back() + (samples[i] - low) * (samples[i] - low));
        // Entry n holds the energy of the first n samples, so a stretch is the difference of two
        // entries. With a stretch of 4 and i = 9 that is entry 10 less entry 6; near the start it
        // reaches back to entry 0.
        most = std::max(most, energyBefore.back() - energyBefore[i + 1 - std::min(i + 1, stretch)]);
    }
    return decibelsOf(std::sqrt(most / static_cast<double>(stretch)));
}

void Wave::amplify(double decibels) {
    const auto gain = static_cast<float>(gainOf(decibels));
    for (float& sample : samples) sample *= gain;
}

void Wave::add(const Wave& other, double atSeconds) {
    const std::size_t start = samplesIn(atSeconds);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i];
}

void Wave::wrapAround(double loopSeconds) {
    const std::size_t length = samplesIn(loopSeconds);
    // A tail longer than the loop wraps more than once: with a length of 4, samples 4 and 8 both
    // land on sample 0.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Wave::trimTail() {
    // Taken once, before the tail shrinks. A peak of -6 dB puts the limit at -60 dB, a factor of
    // 0.001. The loop may stop between channels, hence the zeros that fill up the last frame.
    const double faint = gainOf(peak() - kFadedBy);
    while (!samples.empty() && std::abs(samples.back()) <= faint) samples.pop_back();
    while (samples.size() % channels != 0) samples.push_back(0);
}

void Wave::level(double target, double stretchSeconds) {
    if (!isSilent()) amplify(target - loudness(stretchSeconds));
    if (isSilent()) throw Fault("the sound is silent");
    if (peak() > kHighestPeak) throw Fault(fmt::format("the sound clips: its peak is {:+.1f} dB", peak()));
}

}  // namespace kestrune::bake
