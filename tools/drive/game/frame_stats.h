#pragma once

#include <chrono>
#include <map>
#include <string>

namespace kestrune::drive {

/// What a run of frames cost. It keeps a histogram, so that hours of frames do not show up as growing memory.
class FrameStats {
public:
    void record(std::chrono::nanoseconds update, std::size_t drawCalls, int flushes);

    int frames() const { return frames_; }
    /// The time that this share of the frames stayed within: 0.5 is the median, 1 the slowest.
    double updateMilliseconds(double share) const;
    std::size_t mostDrawCalls() const { return mostDrawCalls_; }
    int flushes() const { return flushes_; }

    std::string toJson(int nodes) const;

private:
    std::map<std::chrono::microseconds, int> updates_;
    int frames_ = 0;
    std::size_t mostDrawCalls_ = 0;
    int flushes_ = 0;
};

double residentMegabytes();

}  // namespace kestrune::drive
