// The soak as a test: scripts/soak plays every role on five seeds for twenty game minutes and a
// ten-run campaign on the program of this build and judges them (no crash, no sanitizer
// finding or leak, each run its full length, memory flat once warm). In a normal build that
// takes two minutes and judges crashes, lengths and memory; in the sanitizer build (the tests
// built with LINGFU_SANITIZE=address,undefined) it also finds leaks and undefined behaviour,
// and takes about forty minutes. Beside it, the judge itself on runs made up to fail.
#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "../app/child_process.hpp"
#include "../platform/store_temp_dir.hpp"

namespace lf {
namespace {

const std::string kSoak = LINGFU_SOURCE_DIR "/scripts/soak";

// The memory log of one run: minutes 0 to `minutes`, resident and heap figures in kB rising
// by the given amounts per minute after minute 5.
std::string memoryLog(int minutes, long rssPerMinute, long heapPerMinute, int run = 1) {
    std::ostringstream out;
    for (int m = 0; m <= minutes; ++m) {
        long after = m > 5 ? m - 5 : 0;
        out << "lingfu rss: run=" << run << " minute=" << m
            << " kb=" << 200000 + after * rssPerMinute << " heap=" << 2500 + after * heapPerMinute
            << "\n";
    }
    return out.str();
}

std::string summary(const char* ended, int minute) {
    return std::string("{\"ended\":\"") + ended + "\",\"minute\":" + std::to_string(minute) +
           ",\"kills\":3000,\"level\":50,\"bride\":{\"kills\":2}}\n";
}

// Made-up soak files: seed 1 clean, each other seed and the campaign with one fault.
TEST(SoakJudge, EachKindOfFaultFailsItsRunAndTheSoak) {
    test::StoreTempDir dir;
    auto put = [&](const std::string& name, const std::string& bytes) {
        test::writeBytes(dir.file(name), bytes);
    };
    put("soak.log", "soak: lingfu (sanitizers: address undefined), 1 roles\n");
    struct Run {
        int seed;
        std::string rc, out, err, verdict;
    };
    const std::string clean = memoryLog(20, 100, 10);
    const Run runs[] = {
        {1, "0", summary("limit", 20), clean, "pass"},
        {2, "23", summary("limit", 20),
         clean + "==7==ERROR: LeakSanitizer: detected memory leaks\n", "FAIL: ==7==ERROR: Leak"},
        {3, "0", summary("limit", 20),
         clean + "src/a.cpp:3:5: runtime error: signed integer overflow\n", "FAIL: src/a.cpp"},
        {4, "0", summary("limit", 20), memoryLog(20, 100, 150), "FAIL: the heap grew 2.2 MB"},
        {5, "0", summary("limit", 20), memoryLog(20, 700, 10), "FAIL: resident memory grew 10.3"},
        {6, "0", summary("death", 7), memoryLog(7, 0, 0), "FAIL: ended 'death' at minute 7"},
        {7, "134", "", clean, "FAIL: exit 134"},
        {8, "0", "{\"ended\":\"limit\"}\n", clean, "FAIL: ended 'limit' at minute -"},
    };
    for (const Run& r : runs) {
        const std::string name = "role1-seed" + std::to_string(r.seed);
        put(name + ".rc", r.rc + "\n");
        put(name + ".out", r.out);
        put(name + ".err", r.err);
    }
    // The campaign lost its third run's line.
    put("campaign.rc", "0\n");
    put("campaign.out", summary("death", 5) + summary("death", 6));
    put("campaign.err",
        "lingfu rss: run=1 end kb=200000 heap=2500\n"
        "lingfu rss: run=2 end kb=201000 heap=2600\n"
        "lingfu rss: run=3 end kb=202000 heap=2600\n"
        "lingfu rss: exit kb=202000 heap=1300 peak=210000\n");

    auto r = test::runChild("/bin/bash", {kSoak, "--judge", dir.path().string(), "--roles", "1",
                                          "--seeds", "1,2,3,4,5,6,7,8", "--runs", "3"});
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    std::istringstream table(r.out);
    std::string line;
    std::size_t next = 0;
    while (std::getline(table, line)) {
        if (line.rfind("run ", 0) == 0) {
            ASSERT_LT(next, std::size(runs)) << line;
            SCOPED_TRACE(line);
            EXPECT_NE(line.find("  " + runs[next].verdict), std::string::npos);
            ++next;
        }
        if (line.rfind("campaign ", 0) == 0) {
            EXPECT_NE(line.find("FAIL: 2 of 3 run lines"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(next, std::size(runs)) << r.out;
    EXPECT_NE(r.out.find("soak: 1 of 9 pass"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("soak: FAIL"), std::string::npos) << r.out;
}

TEST(Soak, EveryRoleAndACampaignPlayTheirLengthCleanWithMemoryFlat) {
    // Stopped just before the long tests' two hours, so that what it printed is shown: the
    // whole soak takes under an hour in the sanitizer build, two minutes in a normal one
    // (DEVELOPERS.md, "Soak").
    auto r = test::runChild("/bin/bash", {kSoak, "--exe", LINGFU_EXE}, {}, 7000);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("soak: PASS"), std::string::npos) << r.out << r.err;
}

}  // namespace
}  // namespace lf
