// Where each scene's seed comes from. With a seed given for the launch every scene gets that
// one, so a run (and the autopilot, the benches and the tests) replays exactly; without one
// the launch seeds a source of its own from the system's entropy and every scene draws its
// own seed from it, so two visits to a scene differ, and so do two launches.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/os/random.hpp"

namespace lf {

class LaunchSeeds {
public:
    // fixed: every scene's seed; none: drawn from the launch's entropy.
    explicit LaunchSeeds(std::optional<std::uint64_t> fixed);
    // The seed of the next scene to be built. A drawn seed is never 0 and fits in 32 bits:
    // short to read off the screen and type back as --seed.
    std::uint64_t next();
    bool fixed() const { return fixed_.has_value(); }

private:
    std::optional<std::uint64_t> fixed_;
    Random source_;
};

}  // namespace lf
