#include "engine/skeleton/curve.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

float slopeBetween(const Curve::Key& from, const Curve::Key& to) {
    return to.seconds > from.seconds ? (to.value - from.value) / (to.seconds - from.seconds) : 0;
}

/// The harmonic mean, and level at a turning point, so that the curve never overshoots a key.
float slopeThrough(float before, float after) {
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> keys, Ease ease) : keys_(std::move(keys)), ease_(ease) {
    const std::size_t last = keys_.size() - 1;
    const auto slopeAfter = [this](std::size_t key) { return slopeBetween(keys_[key], keys_[key + 1]); };
    for (std::size_t key = 1; key < last; ++key) keys_[key].slope = slopeThrough(slopeAfter(key - 1), slopeAfter(key));
    // A curve that ends where it began keeps its speed across the seam of a loop.
    if (last > 0 && keys_.front().value == keys_.back().value) {
        keys_.front().slope = keys_.back().slope = slopeThrough(slopeAfter(last - 1), slopeAfter(0));
    }
}

float Curve::at(float seconds) const {
    const auto next = std::ranges::upper_bound(keys_, seconds, {}, &Key::seconds);
    if (next == keys_.begin()) return next->value;
    const Key& from = *std::prev(next);
    if (next == keys_.end()) return from.value;

    const float span = next->seconds - from.seconds;
    const float gone = (seconds - from.seconds) / span;
    const float left = 1 - gone;
    const auto mix = [&](float share) { return from.value + (next->value - from.value) * share; };
    switch (ease_) {
        case Ease::Linear: return mix(gone);
        case Ease::In: return mix(gone * gone);
        case Ease::Out: return mix(1 - left * left);
        case Ease::Step: return from.value;
        case Ease::Smooth: break;
    }
    return mix(gone * gone * (3 - 2 * gone)) + span * gone * left * (from.slope * left - next->slope * gone);
}

}  // namespace kestrune
