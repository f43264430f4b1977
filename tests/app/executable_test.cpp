// The lingfu executable from the outside: its command line, the saved-data command on a real
// file, and a headless run on a machine with no display and no sound device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "../platform/store_temp_dir.hpp"
#include "child_process.hpp"
#include "content/developer_panel.hpp"
#include "platform/os/log.hpp"
#include "platform/store/sqlite_pref_store.hpp"

namespace lf {
namespace {

using test::ChildEnv;
using test::runChild;

TEST(Executable, RejectsABadCommandLineWithAMessageAndTheUsage) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames", "abc"}, "--frames wants a whole number"},
        {{"--frames"}, "--frames needs"},
        {{"--scene", "9"}, "--scene wants 0 to 4"},
        {{"--headless", "--screenshot", "x.png", "--frames", "1"}, "--screenshot needs the window"},
        {{"--bot", "kite"}, "--bot plays headless"},
        {{"--headless", "--role", "0"}, "--role wants 1 to 4"},
        {{"--headless", "--role", "5"}, "--role wants 1 to 4"},
        {{"--headless", "--role", "two"}, "--role wants 1 to 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        auto r = runChild(LINGFU_EXE, c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("usage: lingfu"), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
}

TEST(Executable, HelpAndVersion) {
    for (const char* flag : {"--help", "-h"}) {
        auto r = runChild(LINGFU_EXE, {flag});
        EXPECT_EQ(r.status, 0) << flag;
        EXPECT_EQ(r.out.rfind("usage: lingfu", 0), 0u) << r.out;
        EXPECT_NE(r.out.find("--headless"), std::string::npos);
    }
    auto v = runChild(LINGFU_EXE, {"--version"});
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.out, "lingfu " LINGFU_VERSION "\n");
}

// The developer panel is in the game only when the build setting puts it there (the Release
// build of scripts/run leaves it out), and always in the tests' own programs.
TEST(Executable, CarriesTheDeveloperPanelOnlyWhenBuiltWithIt) {
    EXPECT_TRUE(developerPanelBuilt());
    const bool inGame = test::readBytes(LINGFU_EXE).find("AddCopperCoin") != std::string::npos;
    EXPECT_EQ(inGame, bool(LINGFU_GAME_HAS_PANEL));
}

TEST(Executable, PrefsRoundTripThroughASaveFile) {
    test::StoreTempDir dir;
    const std::string save = dir.file("save.db");
    auto prefs = [&](std::vector<std::string> words) {
        words.insert(words.begin(), "prefs");
        words.push_back("--save");
        words.push_back(save);
        return runChild(LINGFU_EXE, words);
    };
    ASSERT_EQ(prefs({"set", "GoldIngot", "int", "3000"}).status, 0);
    ASSERT_EQ(prefs({"set", "E_Audio", "float", "0.8"}).status, 0);
    ASSERT_EQ(prefs({"set", "TaskDate", "string", "天黑了，怪物开始暴躁"}).status, 0);

    EXPECT_EQ(prefs({"get", "GoldIngot"}).out, "3000\n");
    EXPECT_EQ(prefs({"get", "E_Audio"}).out, "0.8\n");  // not 0.800000011920929
    EXPECT_EQ(prefs({"get", "TaskDate"}).out, "天黑了，怪物开始暴躁\n");

    auto dump = prefs({"dump"});
    EXPECT_EQ(dump.status, 0);
    EXPECT_NE(dump.out.find("\"GoldIngot\""), std::string::npos) << dump.out;
    EXPECT_NE(dump.out.find("3000"), std::string::npos);
    EXPECT_NE(dump.out.find("0.8"), std::string::npos);
    EXPECT_NE(dump.out.find("天黑了，怪物开始暴躁"), std::string::npos);

    EXPECT_EQ(prefs({"delete", "GoldIngot"}).status, 0);
    auto gone = prefs({"get", "GoldIngot"});
    EXPECT_EQ(gone.status, 1);
    EXPECT_EQ(gone.out, "");
    EXPECT_EQ(prefs({"get", "E_Audio"}).out, "0.8\n");  // the rest is untouched

    auto bad = prefs({"set", "GoldIngot", "int", "12abc"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(prefs({"get", "GoldIngot"}).status, 1);  // nothing written
}

// Neither a display nor a sound device: what a build server has.
ChildEnv bareMachine() {
    return {{"DISPLAY", "WAYLAND_DISPLAY", "SDL_AUDIODRIVER", "SDL_VIDEODRIVER"}, {}};
}

TEST(Executable, RunsHeadlessWithoutADisplayOrSound) {
    auto r = runChild(LINGFU_EXE, {"--headless", "--frames", "30"}, bareMachine());
    EXPECT_EQ(r.status, 0) << r.err;
    for (int scene = 0; scene <= 3; ++scene) {
        SCOPED_TRACE(scene);
        auto s =
            runChild(LINGFU_EXE, {"--headless", "--frames", "30", "--scene", std::to_string(scene)},
                     bareMachine());
        EXPECT_EQ(s.status, 0) << s.err;
    }
}

TEST(Executable, AHeadlessRunKeepsItsSaveFile) {
    test::StoreTempDir dir;
    const std::string save = dir.file("save.db");
    ASSERT_EQ(
        runChild(LINGFU_EXE, {"prefs", "set", "CopperCoin", "int", "77", "--force", "--save", save})
            .status,
        0);
    auto r = runChild(LINGFU_EXE, {"--headless", "--frames", "10", "--save", save}, bareMachine());
    EXPECT_EQ(r.status, 0) << r.err;
    auto after = runChild(LINGFU_EXE, {"prefs", "get", "CopperCoin", "--save", save});
    EXPECT_EQ(after.out, "77\n");
}

// A launch that names no scene opens the hub (its role selector stores role 1 as unlocked);
// the run tools start in a run (which leaves the hub's keys alone).
TEST(Executable, APlainLaunchOpensTheStartSceneAndTheRunToolsARun) {
    test::StoreTempDir dir;
    struct Case {
        std::vector<std::string> tool;
        bool start;  // the start scene ran (its migration marks the save current)
    } cases[] = {{{}, true}, {{"--summary"}, false}, {{"--bot", "idle"}, false}};
    int n = 0;
    for (const Case& c : cases) {
        const std::string save = dir.file("launch" + std::to_string(n++) + ".db");
        std::vector<std::string> args{"--headless", "--frames", "10", "--save", save};
        args.insert(args.end(), c.tool.begin(), c.tool.end());
        auto r = runChild(LINGFU_EXE, args, bareMachine());
        EXPECT_EQ(r.status, 0) << r.err;
        auto version = runChild(LINGFU_EXE, {"prefs", "get", "Version", "--save", save});
        EXPECT_EQ(version.out == "3\n", c.start) << version.out << version.err;
    }
}

// --role plays that role for the run and says so, and the save still holds the role the
// player chose (and no unlock it never bought).
TEST(Executable, ARoleAskedForIsPlayedForThatRunOnly) {
    test::StoreTempDir dir;
    const std::string save = dir.file("save.db");
    ASSERT_EQ(runChild(LINGFU_EXE, {"prefs", "set", "Role", "int", "0", "--save", save}).status, 0);
    auto r = runChild(LINGFU_EXE,
                      {"--headless", "--scene", "3", "--bot", "kite", "--role", "3", "--frames",
                       "120", "--summary", "--save", save},
                      bareMachine());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"role\":3"), std::string::npos) << r.out;
    EXPECT_EQ(runChild(LINGFU_EXE, {"prefs", "get", "Role", "--save", save}).out, "0\n");
    EXPECT_NE(runChild(LINGFU_EXE, {"prefs", "get", "Role3", "--save", save}).status, 0)
        << "the unlock is not saved";
}

// The soak reads the JSON line from stdout and the memory lines from stderr.
TEST(Executable, TheMemoryLogGoesToStderrAndLeavesStdoutTheSummary) {
    auto r = runChild(LINGFU_EXE,
                      {"--headless", "--scene", "3", "--bot", "kite", "--frames", "120",
                       "--undying", "--summary", "--rss-log"},
                      bareMachine());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << "one line: " << r.out;
    EXPECT_EQ(r.out.rfind("{\"ended\"", 0), 0u) << r.out;
    for (const char* line : {"lingfu rss: run=1 minute=0 kb=", "lingfu rss: exit kb="}) {
        auto at = r.err.find(line);
        ASSERT_NE(at, std::string::npos) << line << "\n" << r.err;
        EXPECT_GT(std::atol(r.err.c_str() + at + std::strlen(line)), 1000) << line;
    }
}

TEST(Executable, WithoutADisplayTheWindowModeSaysWhatToDoInstead) {
    test::StoreTempDir dir;
    auto r = runChild(LINGFU_EXE, {"--frames", "1", "--save", dir.file("s.db")}, bareMachine());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("lingfu --headless"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace lf

namespace lf {
namespace {

using test::runChild;

// The summary line from the player's stats on (the frame times differ from run to run).
std::string summaryOf(const std::string& out) {
    std::size_t at = out.rfind("\"player\"");
    return at == std::string::npos ? std::string() : out.substr(at);
}

// The stored talents not finite: the run used to abort in Box2D as soon as the player moved.
TEST(ExecutableSaves, AHeadlessRunOnBadStoredValuesPlaysWithTheDefaults) {
    test::StoreTempDir dir;
    const std::string bad = dir.file("bad.db"), fresh = dir.file("fresh.db");
    {
        Log log(false);
        SqlitePrefStore store(bad, log);
        store.setFloat("T_SpeedNum", std::numeric_limits<float>::infinity());
        store.setFloat("T_LifeNum", std::numeric_limits<float>::quiet_NaN());
        store.setInt("T_HealthNum", -120);
        store.setFloat("T_AttackSpeedNum", -1.f);
        store.setFloat("E_Audio", std::numeric_limits<float>::quiet_NaN());
    }
    // One seed for both: the runs are compared.
    const std::vector<std::string> run = {"--headless", "--frames", "600",       "--bot", "kite",
                                          "--seed",     "1",        "--summary", "--save"};
    auto withSave = [&](const std::string& save) {
        std::vector<std::string> args = run;
        args.push_back(save);
        return runChild(LINGFU_EXE, args);
    };
    auto r = withSave(bad);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("T_SpeedNum"), std::string::npos) << r.err;
    auto f = withSave(fresh);
    ASSERT_EQ(f.status, 0) << f.err;
    EXPECT_EQ(summaryOf(r.out), summaryOf(f.out)) << "the same run as on a fresh save";
    EXPECT_NE(summaryOf(r.out), "");
    auto kept = runChild(LINGFU_EXE, {"prefs", "get", "T_HealthNum", "--save", bad});
    EXPECT_EQ(kept.out, "-120\n") << "the bad value is left for the player to see";
}

TEST(ExecutableSaves, AHeadlessRunSaysWhatHappenedToADamagedSave) {
    struct Case {
        const char* name;
        void (*damage)(std::string& bytes);
        const char* told;
        const char* coins;  // after the launch ("" when the key is gone)
        bool backedUp;      // a backup copy was made at 700, then the save went on to 900
    } cases[] = {
        {"not a database", [](std::string& b) { b.assign(4096, 'Z'); }, "存档已损坏，原档另存为 ",
         "", false},
        {"header byte", [](std::string& b) { b[18] = '\xfd'; }, "进度已尽数救回", "700\n", false},
        {"not a database, with a backup", [](std::string& b) { b.assign(4096, 'Z'); },
         "的备份恢复进度，此后的变动未能保住；受损的原档另存为 ", "700\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::StoreTempDir dir;
        const std::string save = dir.file("s.db");
        ASSERT_EQ(runChild(LINGFU_EXE,
                           {"prefs", "set", "CopperCoin", "int", "700", "--force", "--save", save})
                      .status,
                  0);
        if (c.backedUp) {
            Log log(false);
            SqlitePrefStore store(save, log);
            ASSERT_TRUE(store.writeBackup());
            store.setInt("CopperCoin", 900);
        }
        std::string bytes = test::readBytes(save);
        c.damage(bytes);
        test::writeBytes(save, bytes);
        auto r = runChild(LINGFU_EXE, {"--headless", "--frames", "30", "--save", save});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.err.find(c.told), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(dir.file("s.db.corrupt-")), std::string::npos) << "where it went";
        EXPECT_EQ(runChild(LINGFU_EXE, {"prefs", "get", "CopperCoin", "--save", save}).out,
                  c.coins);
        // Told once: the next start finds a sound save.
        auto next = runChild(LINGFU_EXE, {"--headless", "--frames", "1", "--save", save});
        EXPECT_EQ(next.err.find("存档"), std::string::npos) << next.err;
    }
}

TEST(ExecutableSaves, SmallerCommandLineFaults) {
    test::StoreTempDir dir;
    // "--save --save FILE" names no file "--save".
    auto twice =
        runChild(LINGFU_EXE, {"prefs", "get", "CopperCoin", "--save", "--save", dir.file("s.db")});
    EXPECT_EQ(twice.status, 2);
    EXPECT_FALSE(std::filesystem::exists("--save"));
    // A save that cannot be read says so, not "no key".
    auto unreadable =
        runChild(LINGFU_EXE, {"prefs", "get", "CopperCoin", "--save", dir.file("no/s.db")});
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_NE(unreadable.err.find("cannot read"), std::string::npos) << unreadable.err;
    EXPECT_EQ(unreadable.err.find("no key"), std::string::npos);
    // A run of no frames still prints its summary.
    auto none = runChild(LINGFU_EXE, {"--headless", "--frames", "0", "--summary"});
    EXPECT_EQ(none.status, 0);
    EXPECT_NE(none.out.find("\"frames\":0"), std::string::npos) << none.out;
}

}  // namespace
}  // namespace lf
