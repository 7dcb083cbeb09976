/*
 * Gathers the cost of each frame and sums it up as JSON. Update times are kept as a count for each
 * microsecond value, and percentiles come from walking these counts from the shortest time up.
 */
#include "drive/game/frame_stats.h"

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>

namespace kestrune::drive {

void FrameStats::record(std::chrono::nanoseconds update, std::size_t drawCalls, int flushes) {
    ++updates_[std::chrono::ceil<std::chrono::microseconds>(update)];
    ++frames_;
    mostDrawCalls_ = std::max(mostDrawCalls_, drawCalls);
    flushes_ += flushes;
}

double FrameStats::updateMilliseconds(double share) const {
    int counted = 0;
    for (const auto& [time, count] : updates_) {
        counted += count;
        // With 200 frames and a share of 0.99 this stops at the 198th fastest, so the two slowest
        // do not show. Without frames the loop never runs and the answer is 0.
        if (counted >= share * frames_) return std::chrono::duration<double, std::milli>(time).count();
    }
    return 0;
}

std::string FrameStats::toJson(int nodes) const {
    return fmt::format(R"({{"frames": {}, "update_ms_p50": {:.3f}, "update_ms_p99": {:.3f}, "update_ms_max": {:.3f}, )"
                       R"("draw_calls_max": {}, "nodes": {}, "flushes": {}, "rss_mb": {:.1f}}})",
                       frames_, updateMilliseconds(0.5), updateMilliseconds(0.99), updateMilliseconds(1),
                       mostDrawCalls_, nodes, flushes_, residentMegabytes());
}

double residentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    // Both fields are in pages, and stay 0 if the file cannot be opened.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace kestrune::drive
