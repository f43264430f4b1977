#include "tools/rss_log.hpp"

#include <ostream>

#include "platform/os/memory_use.hpp"

namespace lf {

// Reading the figure allocates a little, so it is read only when a line is due (once a game
// minute), never every frame.
void RssLog::atMinute(int run, int minute) {
    if (run != run_) run_ = run, minute_ = -1;
    if (minute <= minute_) return;
    minute_ = minute;
    MemoryUse use = memoryUse();
    *out_ << "lingfu rss: run=" << run << " minute=" << minute << " kb=" << use.residentKb
          << " heap=" << use.heapKb << std::endl;
}

void RssLog::runEnded(int run) {
    if (run <= endedRun_) return;
    endedRun_ = run;
    MemoryUse use = memoryUse();
    *out_ << "lingfu rss: run=" << run << " end kb=" << use.residentKb << " heap=" << use.heapKb
          << std::endl;
}

void RssLog::atExit() {
    MemoryUse use = memoryUse();
    *out_ << "lingfu rss: exit kb=" << use.residentKb << " heap=" << use.heapKb
          << " peak=" << use.peakKb << std::endl;
}

}  // namespace lf
