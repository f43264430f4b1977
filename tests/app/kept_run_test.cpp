// A run survives its process: the headless game killed outright mid-run (as a phone's system
// or a crash would) leaves the run of its last minute in the save, the next start offers it
// and continuing plays on from there; stopped by a signal, it keeps the very moment.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../platform/store_temp_dir.hpp"
#include "child_process.hpp"
#include "core/run_snapshot.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "shell/anti_cheat_system.hpp"
#include "shell/run_keeper.hpp"

namespace lf {
namespace {

using test::runChild;
using test::startGame;

// The kept run's text in the save, read by another process as a player's tool would.
std::optional<std::string> keptText(const std::string& save) {
    auto r = runChild(LINGFU_EXE, {"prefs", "get", kKeptRunKey, "--save", save});
    if (r.status != 0 || r.out.empty()) return std::nullopt;
    return r.out.substr(0, r.out.size() - 1);  // the line's newline
}

// The kept run read with the save's own key.
SnapshotDecode decodeKept(const std::string& save, const std::string& text) {
    auto salt = runChild(LINGFU_EXE, {"prefs", "get", "CopperCoinSalt", "--save", save});
    MemoryPrefStore values;
    if (!salt.out.empty())
        values.setString("CopperCoinSalt", salt.out.substr(0, salt.out.size() - 1));
    const std::optional<HashKey> key = AntiCheatSystem::SaveKey(values);
    return key ? decodeRunSnapshot(text, *key) : SnapshotDecode{};
}

// A kite-bot run in the save's file, in the fast mode (its clock runs at double speed) and at
// the longest frame, so that a game minute takes 300 frames (a fraction of a second on a fast
// machine, more under the sanitizers). The player cannot die and plays on at twenty minutes,
// so the run is still there however late the test looks.
// The save has been through the menus once (its layout is up to date), as a player's has.
std::vector<std::string> aLongRun(const std::string& save) {
    const std::pair<const char*, const char*> stored[] = {{"Version", "2"}, {"GameMode", "1"}};
    for (const auto& [key, value] : stored)
        EXPECT_EQ(runChild(LINGFU_EXE, {"prefs", "set", key, "int", value, "--save", save}).status,
                  0);
    return {"--headless", "--bot",     "kite",   "--dt",     "0.1",    "--frames",
            "2000000",    "--undying", "--loop", "continue", "--save", save};
}

// Waits until the run is kept (or the game ended by itself: false).
bool waitUntilKept(pid_t game, const std::string& save) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(240);
    while (std::chrono::steady_clock::now() < deadline) {
        if (keptText(save)) return true;
        int status = 0;
        if (waitpid(game, &status, WNOHANG) == game) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
}

TEST(KeptRun, AKilledRunIsOfferedAtTheNextStartAndContinuesFromItsMinute) {
    test::StoreTempDir dir;
    const std::string save = dir.file("save.db");
    pid_t game = startGame(aLongRun(save));
    ASSERT_GT(game, 0);
    const bool kept = waitUntilKept(game, save);
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(kept) << "the run ended, or found no minute to keep in four minutes";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    const std::optional<std::string> text = keptText(save);
    ASSERT_TRUE(text);
    SnapshotDecode run = decodeKept(save, *text);
    ASSERT_TRUE(run.run) << snapshotFaultName(run.fault);
    EXPECT_GE(run.run->minute, 1);

    auto menu =
        runChild(LINGFU_EXE, {"--headless", "--scene", "1", "--frames", "5", "--save", save});
    EXPECT_EQ(menu.status, 0) << menu.err;
    EXPECT_NE(menu.err.find("an unfinished run is offered"), std::string::npos) << menu.err;

    // Continued (the autopilot answers the pause menu it waits in), the clock goes on from
    // the kept minute, not from zero.
    auto more = runChild(LINGFU_EXE, {"--headless", "--scene", "4", "--bot", "kite", "--dt", "0.1",
                                      "--frames", "40", "--summary", "--save", save});
    EXPECT_EQ(more.status, 0) << more.err;
    EXPECT_NE(more.out.find("\"minute\":" + std::to_string(run.run->minute)), std::string::npos)
        << more.out;
}

TEST(KeptRun, AGameStoppedByASignalKeepsItsRunAsItStood) {
    test::StoreTempDir dir;
    const std::string save = dir.file("save.db");
    pid_t game = startGame(aLongRun(save));
    ASSERT_GT(game, 0);
    const bool kept = waitUntilKept(game, save);  // its loop is running by then
    const std::optional<std::string> atMinute = keptText(save);
    kill(game, SIGTERM);
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(kept && atMinute);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    // Kept again by the last frame: the clock as it stood, never behind the minute's.
    const std::optional<std::string> text = keptText(save);
    ASSERT_TRUE(text);
    SnapshotDecode before = decodeKept(save, *atMinute), last = decodeKept(save, *text);
    ASSERT_TRUE(before.run && last.run) << snapshotFaultName(last.fault);
    EXPECT_GE(last.run->minute * 60 + last.run->second,
              before.run->minute * 60 + before.run->second);
}

}  // namespace
}  // namespace lf
