#include "platform/os/memory_use.hpp"

#include <malloc.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps its own count; glibc's figures are not kept under it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace lf {

namespace {

long liveHeapKb() {
#if defined(__SANITIZE_ADDRESS__)
    return long(__sanitizer_get_current_allocated_bytes() / 1024);
#elif defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    // In use from the arenas plus the large blocks mapped on their own.
    struct mallinfo2 m = mallinfo2();
    return long((m.uordblks + m.hblkhd) / 1024);
#else
    return -1;
#endif
}

}  // namespace

MemoryUse memoryUse() {
    MemoryUse use;
    use.heapKb = liveHeapKb();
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
