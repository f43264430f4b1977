// What a run can reach, as bounds on a kept run's values: the clock by the longest play a
// run is taken to see, kills by what the spawn points can bring in that time, the level by
// the experience curve, and the player's stats by what the role, its talents, one card per
// level, the pickups, the treasures and the developer panel's presses can give. A kept run
// outside them did not come from the game and is refused whole.
#pragma once

#include <cstdint>

namespace lf {

struct RunSnapshot;

namespace run_bounds {

// The longest run kept: a hundred game hours.
inline constexpr std::int32_t kMaxMinute = 6000;
// Presses of each developer button a run is taken to see (the doubling of the attack rate
// counts a tenth of them).
inline constexpr int kDeveloperPresses = 200;
// No amount in a run is larger: sums and products of a few of them stay finite in a float.
inline constexpr double kMaxAmount = 1e12;

// The experience curve: the step `upExp` holds at `level` (what the level rule makes of it
// from the start value 1), and the least and most `maxExp` can be there. Nothing beyond the
// level where the curve leaves the float range.
struct CurvePoint {
    bool reachable = false;
    float upExp = 1.f;
    double minMaxExp = 100.0, maxMaxExp = 100.0;
};
CurvePoint curveAt(std::int32_t level);

// The name of the first field of run beyond what a run can reach; null when none is.
const char* outOfRunBounds(const RunSnapshot& run);
inline bool withinRunBounds(const RunSnapshot& run) {
    return outOfRunBounds(run) == nullptr;
}

}  // namespace run_bounds
}  // namespace lf
