// The zombie crowd the allocation test and the crowd benches stand round the player: rings
// two bodies' widths apart, and the crowd's own tuning whatever the run's (sturdy and slow
// enough that the role's fire thins it rather than ending it).
#pragma once

#include <cmath>
#include <vector>

#include "core/globalmanager.hpp"
#include "platform/scene/math.hpp"

namespace lf::support {

inline constexpr float kCrowdRingInner = 4.f;  // the crowd starts on a ring around the player
inline constexpr float kCrowdSpacing = 0.62f;

// n positions on rings around the origin, the innermost first.
inline std::vector<Vec2> crowdPositions(int n) {
    std::vector<Vec2> out;
    for (float r = kCrowdRingInner; int(out.size()) < n; r += kCrowdSpacing) {
        const int onRing = int(2.f * 3.14159265f * r / kCrowdSpacing);
        for (int k = 0; k < onRing && int(out.size()) < n; ++k) {
            const float a = 2.f * 3.14159265f * float(k) / float(onRing);
            out.push_back({r * std::cos(a), r * std::sin(a)});
        }
    }
    return out;
}

// Room for a crowd of n, each as sturdy and slow as when the crowd was first measured.
inline void holdCrowdTuning(Globalmanager& gm, int n) {
    gm.zombieNumMax = float(n) + 1.f;
    gm.zombieBaseHealth = 30.f;
    gm.zombieBaseSpeed = 1.f;
}

}  // namespace lf::support
