// Chance from the outside, as the executable runs: without --seed every launch draws anew (the
// daily task over a week of days, a run's spawns and offers), with --seed it replays exactly,
// and the seed a run's summary shows plays that run again.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../platform/store_temp_dir.hpp"
#include "child_process.hpp"
#include "platform/json/json_object.hpp"

namespace lf {
namespace {

using test::runChild;

// The daily task drawn on each of eight days in turn, each day a launch of the hub over the
// same save (the stored day set to that day, so each start finds another day); extra are
// added to every launch of the hub.
std::vector<std::string> tasksOverDays(const std::string& save, std::vector<std::string> extra) {
    auto prefs = [&](std::vector<std::string> words) {
        words.insert(words.begin(), "prefs");
        words.insert(words.end(), {"--save", save});
        return runChild(LINGFU_EXE, words);
    };
    EXPECT_EQ(prefs({"set", "Version", "int", "2"}).status, 0);
    std::vector<std::string> drawn;
    for (int day = 1; day <= 8; ++day) {
        const std::string date = "2026-12-0" + std::to_string(day);
        EXPECT_EQ(prefs({"set", "TaskDate", "string", date}).status, 0);
        std::vector<std::string> hub{"--headless", "--scene", "2", "--frames", "5", "--save", save};
        hub.insert(hub.end(), extra.begin(), extra.end());
        auto r = runChild(LINGFU_EXE, hub);
        EXPECT_EQ(r.status, 0) << r.err;
        drawn.push_back(prefs({"get", "TaskNum"}).out);
    }
    return drawn;
}

TEST(Chance, EachNewDayDrawsItsOwnTaskAndASeedDrawsTheSameAgain) {
    test::StoreTempDir dir;
    // Ten tasks over eight days all alike by chance: once in ten million weeks.
    const std::vector<std::string> free = tasksOverDays(dir.file("free.db"), {});
    EXPECT_GT(std::set<std::string>(free.begin(), free.end()).size(), 1u)
        << "every day drew task " << free.front();
    const std::vector<std::string> seeded = tasksOverDays(dir.file("a.db"), {"--seed", "5"});
    EXPECT_EQ(tasksOverDays(dir.file("b.db"), {"--seed", "5"}), seeded);
}

struct Summary {
    std::string line;  // without its seed and its frame times (the machine's)
    std::uint64_t seed = 0;
};

void erase(std::string& line, const std::string& from, const std::string& through) {
    const auto at = line.find(from);
    const auto end = at == std::string::npos ? at : line.find(through, at + from.size());
    if (end != std::string::npos) line.erase(at, end + through.size() - at);
}

Summary playMinute(std::vector<std::string> extra) {
    std::vector<std::string> args{"--headless", "--scene",    "3",        "--bot",
                                  "kite",       "--role",     "2",        "--minutes",
                                  "1",          "--no-cache", "--summary"};
    args.insert(args.end(), extra.begin(), extra.end());
    auto r = runChild(LINGFU_EXE, args);
    EXPECT_EQ(r.status, 0) << r.err;
    Summary s;
    auto json = JsonObject::parse(r.out);
    EXPECT_TRUE(json) << r.out;
    if (!json) return s;
    s.seed = json->getUint64("seed").value_or(0);
    s.line = r.out;
    erase(s.line, "\"frameMs\":{", "},");
    erase(s.line, "\"seed\":", ",");
    return s;
}

TEST(Chance, ARunsShownSeedPlaysItAgainAndLaunchesWithoutOneDiffer) {
    const Summary a = playMinute({}), b = playMinute({}), c = playMinute({});
    EXPECT_NE(a.seed, 0u);
    EXPECT_NE(a.seed, b.seed);
    EXPECT_FALSE(a.line == b.line && b.line == c.line) << "three launches played alike:\n"
                                                       << a.line;
    const Summary again = playMinute({"--seed", std::to_string(a.seed)});
    EXPECT_EQ(again.seed, a.seed);
    EXPECT_EQ(again.line, a.line) << "the seed shown replays the run";
}

}  // namespace
}  // namespace lf
