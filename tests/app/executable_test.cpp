// The lingfu executable from the outside: its command line, the saved-data command on a real
// file, and a headless run on a machine with no display and no sound device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../platform/store_temp_dir.hpp"
#include "child_process.hpp"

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
        {{"--scene", "9"}, "--scene wants 0 to 3"},
        {{"--headless", "--screenshot", "x.png", "--frames", "1"}, "--screenshot needs the window"},
        {{"--bot", "kite"}, "--bot plays headless"},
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

TEST(Executable, PrefsRoundTripThroughASaveFile) {
    test::StoreTempDir dir;
    const std::string save = dir.file("save.db");
    auto prefs = [&](std::vector<std::string> words) {
        words.insert(words.begin(), "prefs");
        words.push_back("--save");
        words.push_back(save);
        return runChild(LINGFU_EXE, words);
    };
    ASSERT_EQ(prefs({"set", "CopperCoin", "int", "3000"}).status, 0);
    ASSERT_EQ(prefs({"set", "E_Audio", "float", "0.8"}).status, 0);
    ASSERT_EQ(prefs({"set", "TaskDate", "string", "天黑了，怪物开始暴躁"}).status, 0);

    EXPECT_EQ(prefs({"get", "CopperCoin"}).out, "3000\n");
    EXPECT_EQ(prefs({"get", "E_Audio"}).out, "0.8\n");  // not 0.800000011920929
    EXPECT_EQ(prefs({"get", "TaskDate"}).out, "天黑了，怪物开始暴躁\n");

    auto dump = prefs({"dump"});
    EXPECT_EQ(dump.status, 0);
    EXPECT_NE(dump.out.find("\"CopperCoin\""), std::string::npos) << dump.out;
    EXPECT_NE(dump.out.find("3000"), std::string::npos);
    EXPECT_NE(dump.out.find("0.8"), std::string::npos);
    EXPECT_NE(dump.out.find("天黑了，怪物开始暴躁"), std::string::npos);

    EXPECT_EQ(prefs({"delete", "CopperCoin"}).status, 0);
    auto gone = prefs({"get", "CopperCoin"});
    EXPECT_EQ(gone.status, 1);
    EXPECT_EQ(gone.out, "");
    EXPECT_EQ(prefs({"get", "E_Audio"}).out, "0.8\n");  // the rest is untouched

    auto bad = prefs({"set", "CopperCoin", "int", "12abc"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(prefs({"get", "CopperCoin"}).status, 1);  // nothing written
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
        runChild(LINGFU_EXE, {"prefs", "set", "CopperCoin", "int", "77", "--save", save}).status,
        0);
    auto r = runChild(LINGFU_EXE, {"--headless", "--frames", "10", "--save", save}, bareMachine());
    EXPECT_EQ(r.status, 0) << r.err;
    auto after = runChild(LINGFU_EXE, {"prefs", "get", "CopperCoin", "--save", save});
    EXPECT_EQ(after.out, "77\n");
}

// A launch that names no scene opens the hub (its role selector stores role 1 as unlocked);
// the run tools start in a run (which leaves the hub's keys alone).
TEST(Executable, APlainLaunchOpensTheHubAndTheRunToolsARun) {
    test::StoreTempDir dir;
    struct Case {
        std::vector<std::string> tool;
        bool hub;
    } cases[] = {{{}, true}, {{"--summary"}, false}, {{"--bot", "idle"}, false}};
    int n = 0;
    for (const Case& c : cases) {
        const std::string save = dir.file("launch" + std::to_string(n++) + ".db");
        std::vector<std::string> args{"--headless", "--frames", "10", "--save", save};
        args.insert(args.end(), c.tool.begin(), c.tool.end());
        auto r = runChild(LINGFU_EXE, args, bareMachine());
        EXPECT_EQ(r.status, 0) << r.err;
        auto role1 = runChild(LINGFU_EXE, {"prefs", "get", "Role1", "--save", save});
        EXPECT_EQ(role1.out == "1\n", c.hub) << role1.out << role1.err;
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
