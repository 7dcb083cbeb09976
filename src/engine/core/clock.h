#pragma once

#include <chrono>
#include <ctime>

namespace kestrune {

/// The source of every reading of the date and time.
class Clock {
public:
    using Time = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;

    virtual Time now() const = 0;
    /// The time on the device's own wall.
    virtual std::tm local() const = 0;
    std::tm utc() const;
};

class SystemClock final : public Clock {
public:
    Time now() const override { return std::chrono::system_clock::now(); }
    std::tm local() const override;
};

/// A clock that moves only when told to, on a device that lives in UTC.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(Time start = {}) : now_(start) {}

    Time now() const override { return now_; }
    std::tm local() const override { return utc(); }

    void set(Time time) { now_ = time; }
    void advance(std::chrono::duration<double> span) { now_ += std::chrono::ceil<Time::duration>(span); }

private:
    Time now_;
};

}  // namespace kestrune
