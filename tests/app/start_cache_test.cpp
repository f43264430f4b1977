// The made art kept between starts, seen from the command line: a headless run plays the same
// with and without it, a folder that cannot be written costs a line and nothing else, and the
// start-up report names where the time went.
#include <gtest/gtest.h>

#include <regex>

#include "../platform/store_temp_dir.hpp"
#include "child_process.hpp"

namespace lf {
namespace {

using test::runChild;

// The summary without its wall-clock timings, which differ from run to run anyway.
std::string played(const std::string& summary) {
    return std::regex_replace(summary, std::regex(R"("frameMs":\{[^}]*\},?)"), "");
}

TEST(StartCache, AHeadlessRunPlaysTheSameWithoutTheCacheAsWithItColdOrWarm) {
    test::StoreTempDir dir;
    // One seed for all three: the runs are compared.
    const std::vector<std::string> run{"--headless", "--bot",     "kite", "--seed",
                                       "1",          "--minutes", "1",    "--summary"};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = run;
        args.insert(args.end(), extra.begin(), extra.end());
        return runChild(LINGFU_EXE, args);
    };
    auto none = with({"--no-cache"});
    auto cold = with({"--cache-dir", dir.file("cache")});
    auto warm = with({"--cache-dir", dir.file("cache")});
    for (auto* r : {&none, &cold, &warm}) ASSERT_EQ(r->status, 0) << r->err;
    EXPECT_NE(cold.err.find("sound: 18 clips, 58.8 s of audio, made"), std::string::npos)
        << cold.err;
    EXPECT_NE(warm.err.find("sound: 18 clips, 58.8 s of audio, cached"), std::string::npos)
        << warm.err;
    EXPECT_FALSE(played(none.out).empty());
    EXPECT_EQ(played(cold.out), played(none.out));
    EXPECT_EQ(played(warm.out), played(none.out));
}

TEST(StartCache, AFolderThatCannotBeWrittenStillStartsAndSaysSoOnce) {
    test::StoreTempDir dir;
    test::writeBytes(dir.file("file"), "a file, not a folder");
    auto r = runChild(LINGFU_EXE,
                      {"--headless", "--frames", "5", "--cache-dir", dir.file("file") + "/cache"});
    EXPECT_EQ(r.status, 0) << r.err;
    auto said = [&](const std::string& line) {
        int n = 0;
        for (auto at = r.err.find(line); at != std::string::npos; at = r.err.find(line, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(said("cache: cannot keep sounds"), 1) << r.err;
}

TEST(StartCache, TheStartupReportNamesTheFirstFrameAndTheFullStartBar) {
    test::StoreTempDir dir;
    // Two seconds of the start scene at 60 frames a second, and a little more.
    auto r = runChild(LINGFU_EXE, {"--headless", "--frames", "125", "--startup-report",
                                   "--cache-dir", dir.file("cache")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::regex_search(
        r.err,
        std::regex(
            R"(startup: first frame [0-9.]+ ms after launch: .*scene built [0-9.]+ \[sound bank [0-9.]+ made\])")))
        << r.err;
    EXPECT_NE(r.err.find("startup: start bar full"), std::string::npos) << r.err;
    // Asked for nothing, it says nothing about start-up.
    auto quiet = runChild(LINGFU_EXE, {"--headless", "--frames", "2", "--no-cache"});
    EXPECT_EQ(quiet.err.find("startup:"), std::string::npos) << quiet.err;
}

}  // namespace
}  // namespace lf
