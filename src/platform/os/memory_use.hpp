// How much memory this process holds, as the operating system counts it (resident set now
// and at its peak), for the developer's soak runs.
#pragma once

namespace lf {

struct MemoryUse {
    long residentKb = -1;  // VmRSS; -1 where the system does not say
    long peakKb = -1;      // VmHWM
};

// Reads /proc/self/status (Linux). Allocates a little: call it between frames, not in one.
MemoryUse memoryUse();

}  // namespace lf
