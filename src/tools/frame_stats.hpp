// Wall-clock cost of frames, for the developer's summary line: kept in a buffer reserved up
// front, so measuring a long run allocates nothing while it plays.
#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

namespace lf {

class FrameStats {
public:
    explicit FrameStats(std::size_t expectedFrames = 1 << 17) { ms_.reserve(expectedFrames); }

    // Call once per frame: the time since the previous call is that frame's cost.
    void mark();
    void add(double ms) { ms_.push_back(ms); }

    std::size_t count() const { return ms_.size(); }
    // Nearest-rank percentile (0..100) of the frames so far; 0 with none.
    double percentile(double p) const;
    double max() const;

private:
    std::vector<double> ms_;
    std::chrono::steady_clock::time_point last_{};
    bool started_ = false;
};

}  // namespace lf
