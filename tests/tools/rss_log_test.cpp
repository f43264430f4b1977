#include "tools/rss_log.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace lf {
namespace {

// The lines scripts/soak reads: one per minute and run however often a frame reports it, a
// new run starting its minutes again, one end per run.
TEST(RssLog, OneLinePerMinuteOfEachRunAndOneEndPerRun) {
    std::ostringstream out;
    RssLog log(out);
    log.atMinute(1, 0);
    log.atMinute(1, 0);
    log.atMinute(1, 1);
    log.atMinute(1, 1);
    log.runEnded(1);
    log.runEnded(1);
    log.atMinute(2, 0);
    log.atMinute(2, 1);
    log.atExit();
    const std::string kb = " kb=[1-9][0-9]* heap=[0-9]+\n";
    const std::regex want("lingfu rss: run=1 minute=0" + kb + "lingfu rss: run=1 minute=1" + kb +
                          "lingfu rss: run=1 end" + kb + "lingfu rss: run=2 minute=0" + kb +
                          "lingfu rss: run=2 minute=1" + kb + "lingfu rss: exit" +
                          " kb=[1-9][0-9]* heap=[0-9]+ peak=[1-9][0-9]*\n");
    EXPECT_TRUE(std::regex_match(out.str(), want)) << out.str();
}

}  // namespace
}  // namespace lf
