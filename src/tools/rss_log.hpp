// Resident-memory lines for the developer's soak runs, written to stderr beside the summary on
// stdout: one as each game minute of a run begins, one as each run of a campaign ends, one at
// exit with the peak. Each line reads "lingfu rss: " then space-separated name=value pairs:
// kb (resident), heap (live heap, kB) and at exit peak (the most resident).
#pragma once

#include <iosfwd>

namespace lf {

class RssLog {
public:
    explicit RssLog(std::ostream& out) : out_(&out) {}

    // After each frame of run `run` (from 1) whose clock shows `minute`: a line the first
    // time that minute is seen in that run ("run=2 minute=5 kb=81234 heap=5120").
    void atMinute(int run, int minute);
    // "run=2 end kb=..." once per run.
    void runEnded(int run);
    // "exit kb=... heap=... peak=...".
    void atExit();

private:
    std::ostream* out_;
    int run_ = 0;
    int minute_ = -1;
    int endedRun_ = 0;
};

}  // namespace lf
