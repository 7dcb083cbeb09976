#pragma once

#include <vector>

namespace kestrune {

enum class Ease { Smooth, Linear, In, Out, Step };

/// A value that moves from key to key, and holds before the first and after the last.
class Curve {
public:
    struct Key {
        float seconds;
        float value;
        float slope = 0;  ///< Found by the curve.
    };

    /// There must be at least one key, and they must be in order of time.
    Curve(std::vector<Key> keys, Ease ease);

    float at(float seconds) const;

private:
    std::vector<Key> keys_;
    Ease ease_;
};

}  // namespace kestrune
