#include "platform/os/memory_use.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace lf {

MemoryUse memoryUse() {
    MemoryUse use;
    // A plain FILE and a fixed line buffer: the status file is a few dozen short lines.
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return use;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "VmRSS:", 6) == 0) use.residentKb = std::atol(line + 6);
        if (std::strncmp(line, "VmHWM:", 6) == 0) use.peakKb = std::atol(line + 6);
    }
    std::fclose(f);
    return use;
}

}  // namespace lf
