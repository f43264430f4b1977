// How much memory this process holds: as the operating system counts it (resident set now
// and at its peak) and as the allocator counts it (bytes handed out and not yet freed), for
// the developer's soak runs.
#pragma once

namespace lf {

struct MemoryUse {
    long residentKb = -1;  // VmRSS; -1 where the system does not say
    long peakKb = -1;      // VmHWM
    long heapKb = -1;      // live heap: allocated and not freed
};

// Reads /proc/self/status (Linux) and the allocator's own count. Opening the file allocates a
// little: call it between frames, not every frame.
MemoryUse memoryUse();

}  // namespace lf
