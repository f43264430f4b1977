// Two real games on one save: the second is refused (headless) and lingfu prefs may read the
// save but not write it, while the first plays on and keeps what it plays.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "../platform/store_temp_dir.hpp"
#include "child_process.hpp"

namespace lf {
namespace {

using test::runChild;
using test::startGame;

// True once some process holds the save's lock (asked the way the game takes it).
bool held(const std::string& save) {
    int fd = open((save + ".lock").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool busy = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);
    return busy;
}

TEST(OneGamePerSave, ASecondGameIsRefusedAndPrefsOnlyReads) {
    test::StoreTempDir dir;
    const std::string save = dir.file("save.db");
    ASSERT_EQ(
        runChild(LINGFU_EXE, {"prefs", "set", "KillNumber", "int", "77", "--save", save}).status,
        0);
    const pid_t first = startGame({"--headless", "--scene", "1", "--save", save});
    ASSERT_GT(first, 0);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!held(save) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(held(save)) << "the first game never took the save";

    auto second =
        runChild(LINGFU_EXE, {"--headless", "--bot", "kite", "--runs", "1", "--save", save});
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.out, "") << "no run was played";
    EXPECT_NE(second.err.find("in use by another lingfu"), std::string::npos) << second.err;
    EXPECT_EQ(second.err.find('\n'), second.err.size() - 1) << "one line: " << second.err;

    auto write = runChild(LINGFU_EXE, {"prefs", "set", "KillNumber", "int", "5", "--save", save});
    EXPECT_EQ(write.status, 1);
    EXPECT_NE(write.err.find("in use by another lingfu; nothing written"), std::string::npos)
        << write.err;
    auto erase = runChild(LINGFU_EXE, {"prefs", "delete", "KillNumber", "--save", save});
    EXPECT_EQ(erase.status, 1);
    // --force overrides the key table and the wallet's guard, never another game's hold.
    auto forced =
        runChild(LINGFU_EXE, {"prefs", "--force", "set", "CopperCoin", "int", "9", "--save", save});
    EXPECT_EQ(forced.status, 1);
    EXPECT_NE(forced.err.find("in use by another lingfu; nothing written"), std::string::npos)
        << forced.err;
    auto read = runChild(LINGFU_EXE, {"prefs", "get", "KillNumber", "--save", save});
    EXPECT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.out, "77\n");

    kill(first, SIGTERM);
    int status = 0;
    waitpid(first, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "status " << status;
    auto after = runChild(LINGFU_EXE, {"prefs", "get", "KillNumber", "--save", save});
    EXPECT_EQ(after.out, "77\n") << "nothing the refused commands tried was written";
    EXPECT_EQ(
        runChild(LINGFU_EXE, {"prefs", "set", "KillNumber", "int", "5", "--save", save}).status, 0)
        << "free once the first game has quit";
}

}  // namespace
}  // namespace lf
