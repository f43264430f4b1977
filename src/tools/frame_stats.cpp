/*
 * Collects frame times in milliseconds and answers percentile and maximum queries, sorting a copy
 * so that the recorded order stays.
 */
#include "tools/frame_stats.hpp"

#include <algorithm>
#include <cmath>

namespace lf {

void FrameStats::mark() {
    auto now = std::chrono::steady_clock::now();
    // The first call only starts the clock, so n calls record n - 1 frames.
    if (started_) add(std::chrono::duration<double, std::milli>(now - last_).count());
    started_ = true;
    last_ = now;
}

double FrameStats::percentile(double p) const {
    if (ms_.empty()) return 0.0;
    std::vector<double> sorted = ms_;
    std::sort(sorted.begin(), sorted.end());
    // For the 50th percentile of 5 frames the rank is ceil(2.5) = 3, which is index 2.
    double rank = std::ceil(p / 100.0 * double(sorted.size()));
    std::size_t i = rank < 1.0 ? 0 : std::min(sorted.size() - 1, std::size_t(rank) - 1);
    return sorted[i];
}

double FrameStats::max() const {
    return ms_.empty() ? 0.0 : *std::max_element(ms_.begin(), ms_.end());
}

}  // namespace lf
