// The autopilot: where the kite bot walks, and the summary line of a headless run read back
// from the executable as JSON.
#include "tools/run_autopilot.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "core/hit_source.hpp"
#include "platform/json/json_array.hpp"
#include "platform/json/json_object.hpp"

namespace lf {
namespace {

// Checks the kite bot in two ways: the steering functions are called directly with hand-placed
// positions, and whole runs are started as a child process. For the runs, runExe captures the
// executable's standard output, JsonObject parses it, and the tests read fields from the result.
// Most totals are compared with one another instead of with fixed numbers, so a change in balance
// need not break them. Both kinds of run use seed 5, and the same command run twice must give the
// same line apart from its timings.
constexpr Rect kMap{-24.f, -16.f, 48.f, 32.f};

TEST(RunAutopilot, TheKiteBotWalksAwayFromWhatIsCloseAndOffTheEdges) {
    // The two-enemy case fits a push of 1/distance from each enemy: (-1, 0) from the one at 1 and
    // (0, 1/3) from the one at 3 add up to length 1.054, which normalizes to (-0.95, 0.32).
    struct Case {
        const char* what;
        Vec2 at;
        std::vector<Vec2> enemies;
        Vec2 expected;  // direction (zero: stands)
    } cases[] = {
        {"nothing near", {0, 0}, {{10, 0}}, {0, 0}},
        {"one on the right", {0, 0}, {{1, 0}}, {-1, 0}},
        {"one below", {0, 0}, {{0, -2}}, {0, 1}},
        {"the nearer counts more", {0, 0}, {{1, 0}, {0, -3}}, {-0.95f, 0.32f}},
        {"a wall on the left", {-23.5f, 0}, {}, {1, 0}},
        {"cornered top right", {23.5f, 15.5f}, {}, {-0.71f, -0.71f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vec2 d = RunAutopilot::kiteDirection(c.at, c.enemies, kMap);
        EXPECT_NEAR(d.x, c.expected.x, 0.05f);
        EXPECT_NEAR(d.y, c.expected.y, 0.05f);
    }
}

// A bride pushes the bot away; one winding up or dashing sends it off her line, on the
// side it was already going.
TEST(RunAutopilot, ItStepsAwayFromABrideAndOffTheLineOfHerDash) {
    using B = RunAutopilot::BrideSeen;
    Vec2 walk = RunAutopilot::brideAvoidance({0, 0}, {B{{3, 0}, false}}, {0, 0});
    EXPECT_LT(walk.x, 0.f);
    EXPECT_NEAR(walk.y, 0.f, 1e-4f);
    // Both signs are tried because a dodge that took a fixed side would pass for one of them and
    // fail for the other.
    for (float kiteY : {1.f, -1.f}) {
        Vec2 dodge = RunAutopilot::brideAvoidance({0, 0}, {B{{3, 0}, true}}, {0, kiteY});
        EXPECT_GT(std::fabs(dodge.y), 2.f * std::fabs(dodge.x)) << "mostly sideways";
        EXPECT_GT(dodge.y * kiteY, 0.f) << "on the side it was going";
    }
    // At 20 units even a dashing bride must add nothing; the length is compared with exact zero,
    // so a tiny leftover push fails.
    EXPECT_EQ(RunAutopilot::brideAvoidance({0, 0}, {B{{20, 0}, true}}, {0, 1}).length(), 0.f);
}

// Reads in pieces of up to 511 characters and joins them, so a long line comes back whole. The
// unique_ptr closes the pipe with pclose on return; if popen fails, the loop is skipped and the
// result is empty.
std::string runExe(const std::string& args) {
    std::string cmd = std::string(LINGFU_EXE) + " " + args + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    std::string out;
    char buf[512];
    while (pipe && fgets(buf, sizeof buf, pipe.get())) out += buf;
    return out;
}

TEST(RunAutopilot, AHeadlessRunPrintsOneSummaryLine) {
    std::string out = runExe("--headless --scene 3 --bot kite --seed 5 --frames 600 --summary");
    // Must come before the newline check: on an empty string both find and size() - 1 give npos,
    // and that check would pass.
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.find('\n'), out.size() - 1) << "one line: " << out;
    auto line = JsonObject::parse(out);
    ASSERT_TRUE(line) << out;
    EXPECT_EQ(line->getString("ended"), "limit");
    EXPECT_EQ(line->getInt("frames"), 600);
    EXPECT_EQ(line->getInt("minute"), 0);
    EXPECT_GE(line->getInt("second").value_or(-1), 9);
    for (const char* key : {"kills", "level", "coins", "peakEnemies"})
        EXPECT_TRUE(line->getInt(key)) << key;
    auto ms = line->getObject("frameMs");
    ASSERT_TRUE(ms);
    EXPECT_GT(ms->getFloat("p99").value_or(0), 0.f);
    auto player = line->getObject("player");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->getFloat("maxHealth"), 120.f) << "role 1 without talents";
    auto skills = line->getObject("skills");
    ASSERT_TRUE(skills);
    EXPECT_EQ(skills->getInt("fire"), 1) << "role 1 starts with the fire talisman";
    EXPECT_EQ(skills->getInt("sword"), 0);
    EXPECT_EQ(line->getInt("treasure"), 999)
        << "a fresh save owns no treasure, so the run starts with none in force";
    // Cuts from the frameMs key through the first "}," after it, comma included:
    // "a":1,"frameMs":{"p99":2},"b":3 becomes "a":1,"b":3. This needs frameMs to stay a flat
    // object with another key after it.
    auto withoutTimes = [](std::string s) {
        auto from = s.find("\"frameMs\":{");
        auto to = s.find("},", from);
        return from == std::string::npos || to == std::string::npos ? s
                                                                    : s.erase(from, to + 2 - from);
    };
    EXPECT_EQ(
        withoutTimes(out),
        withoutTimes(runExe("--headless --scene 3 --bot kite --seed 5 --frames 600 --summary")))
        << "the same seed plays the same run";
}

// The record at the end of the line: every kill credited once to a source and to a minute,
// the level of the last minute the level the run ended on, the time alive the clock's (the
// clock drops each second's spare frame time, so it runs a little behind).
TEST(RunAutopilot, TheSummaryEndsWithTheRunInNumbers) {
    std::string out = runExe("--headless --scene 3 --bot kite --seed 5 --minutes 1 --summary");
    auto line = JsonObject::parse(out);
    ASSERT_TRUE(line) << out;
    auto record = line->getObject("record");
    ASSERT_TRUE(record) << out;
    const int kills = line->getInt("kills").value_or(-1);
    ASSERT_GT(kills, 0);
    auto byKills = record->getObject("kills");
    auto byDamage = record->getObject("damage");
    ASSERT_TRUE(byKills && byDamage);
    int credited = 0;
    for (std::size_t i = 0; i < kHitSources; ++i) {
        const std::string key(hitSourceKey(HitSource(i)));
        // A missing key adds -100000, so the sum cannot match kills by accident.
        credited += byKills->getInt(key).value_or(-100000);
        EXPECT_GE(byDamage->getInt(key).value_or(-1), 0) << key;
    }
    EXPECT_EQ(credited, kills);
    EXPECT_GT(byDamage->getInt("fire").value_or(0), 0) << "role 1 burns from the start";
    auto perMinute = record->getArray("killsPerMinute");
    auto levels = record->getArray("levelByMinute");
    ASSERT_TRUE(perMinute && levels);
    ASSERT_EQ(perMinute->size(), 2u) << "minute 0 and the first frame of 1";
    int sum = 0;
    for (std::size_t m = 0; m < perMinute->size(); ++m) sum += perMinute->getInt(m).value_or(0);
    EXPECT_EQ(sum, kills);
    EXPECT_EQ(levels->getInt(levels->size() - 1), line->getInt("level"));
    EXPECT_EQ(record->getInt("peakEnemies"), line->getInt("peakEnemies"));
    // With minute 1 and second 0 the clock is 60, so timeAlive must lie from 60 up to, but not
    // including, 63.
    const float clock =
        float(line->getInt("minute").value_or(0) * 60 + line->getInt("second").value_or(0));
    EXPECT_GE(record->getFloat("timeAlive").value_or(0), clock);
    EXPECT_LT(record->getFloat("timeAlive").value_or(0), clock + 3.f);
}

}  // namespace
}  // namespace lf
