#pragma once

#include <cstdint>
#include <random>

namespace kestrune {

/// The source of every roll. Rules take it as an argument, so a test or the driver can repeat a run exactly.
class Chance {
public:
    virtual ~Chance() = default;

    /// A uniform 32-bit number.
    virtual std::uint32_t next() = 0;

    /// 0 .. `bound` - 1.
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint32_t>(bound)); }
    /// `low` up to but not including `high`.
    float between(float low, float high) { return low + (high - low) * static_cast<float>(next() >> 8) / (1 << 24); }
};

class SystemChance final : public Chance {
public:
    std::uint32_t next() override;
};

class SeededChance final : public Chance {
public:
    explicit SeededChance(std::uint32_t seed = 1) : generator_(seed) {}

    void seed(std::uint32_t seed) { generator_.seed(seed); }
    std::uint32_t next() override { return static_cast<std::uint32_t>(generator_()); }

private:
    std::mt19937 generator_;
};

}  // namespace kestrune
