// Kill -9 of a child that writes the save and backs it up, again and again: after each kill
// the save opens sound with the last value whose write returned (or the one under way), and
// every backup copy under its real name is whole and passes its check. Shared by the short
// crash test and the long one.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

#include "platform/os/log.hpp"
#include "platform/store/backup_files.hpp"
#include "platform/store/sqlite_pref_store.hpp"
#include "platform/store_temp_dir.hpp"

namespace lf::test {

// Kills a child that reports each finished write of a counter down the pipe readFd: after 0 to
// 30 ms, in odd rounds only after its first report (so a slow disk still sees kills in the
// middle of writing). Reads what it reported whole into confirmed (left as it was when
// nothing came) and returns its wait status.
inline int killMidWrite(pid_t child, int readFd, int round, std::mt19937& rng,
                        std::int32_t& confirmed) {
    std::int32_t value = 0;
    if (round % 2 == 1 && read(readFd, &value, sizeof value) == sizeof value) confirmed = value;
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % 30000));
    kill(child, SIGKILL);
    char* bytes = reinterpret_cast<char*>(&value);
    std::size_t have = 0;
    for (ssize_t got; (got = read(readFd, bytes + have, sizeof value - have)) > 0;) {
        have += std::size_t(got);
        if (have == sizeof value) confirmed = value, have = 0;
    }
    close(readFd);
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

// What the copy under name holds of "n"; -1 when there is no copy, -2 when it fails its check.
inline std::int32_t counterInCopy(const StoreTempDir& dir, const std::string& name) {
    if (!std::filesystem::exists(name)) return -1;
    SaveFileCheck check = checkSaveFile(name);
    EXPECT_TRUE(check.ok) << name << ": " << check.why;
    if (!check.ok) return -2;
    const std::string peek = dir.file("peek.db");
    std::filesystem::copy_file(name, peek, std::filesystem::copy_options::overwrite_existing);
    std::int32_t n;
    {
        Log log(false);
        SqlitePrefStore store(peek, log);
        n = store.getInt("n", -1);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(peek + suffix);
    return n;
}

struct CrashLoopResult {
    std::int32_t counter = 0;  // how far the counter got
    int midCopy = 0;           // kills that left a copy under its temporary name
};

inline CrashLoopResult killWhileBackingUp(int rounds, std::uint32_t seed) {
    CrashLoopResult result;
    StoreTempDir dir;
    const std::string path = dir.file("crash.db");
    {
        // Some pages of other values, so that a copy takes more than one step of the disk.
        Log log(false);
        SqlitePrefStore store(path, log);
        PrefBatch filler;
        for (int i = 0; i < 300; ++i)
            filler.writes.push_back(
                {"key" + std::to_string(i), std::string(100, char('a' + i % 26))});
        store.applyBatch(filler);
    }
    std::mt19937 rng(seed);
    std::int32_t confirmed = 0;  // the last value whose write and backup both returned
    std::int32_t stored = 0;     // what the save held after the last round
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        if (pipe(fds) != 0) {
            ADD_FAILURE() << "no pipe";
            return result;
        }
        pid_t child = fork();
        if (child < 0) {
            ADD_FAILURE() << "no fork";
            return result;
        }
        if (child == 0) {
            close(fds[0]);
            Log log(false);
            SqlitePrefStore store(path, log);
            if (!store.isPersistent() || !store.setAsidePath().empty()) _exit(3);
            for (std::int32_t i = store.getInt("n") + 1;; ++i) {
                if (!store.setInt("n", i)) _exit(4);
                if (!store.writeBackup()) _exit(5);
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(6);
            }
        }
        close(fds[1]);
        // Early kills land while the child opens the file, later ones while it writes or
        // copies; odd rounds wait for one finished copy first.
        const int status = killMidWrite(child, fds[0], round, rng, confirmed);
        if (!WIFSIGNALED(status)) {
            ADD_FAILURE() << "child stopped by itself, status " << status;
            return result;
        }

        if (std::filesystem::exists(path + ".bak-new")) ++result.midCopy;
        const std::int32_t newest = counterInCopy(dir, backupFileName(path, 1));
        const std::int32_t older = counterInCopy(dir, backupFileName(path, 2));
        if (confirmed > 0) {
            // A rename between the two generations may be cut off: the older then holds it.
            EXPECT_GE(std::max(newest, older), confirmed);
        }
        if (newest >= 0 && older >= 0) {
            EXPECT_LT(older, newest);
        }

        Log log(false);
        SqlitePrefStore store(path, log);
        if (!store.isPersistent() || !store.setAsidePath().empty()) {
            ADD_FAILURE() << "the save was damaged: "
                          << (log.lines().empty() ? "" : log.lines().front());
            return result;
        }
        for (const StoreReport& r : store.takeReports())
            EXPECT_NE(r.kind, StoreReport::Kind::LogDropped) << "a kill is not a damaged log";
        const std::int32_t found = store.getInt("n");
        EXPECT_GE(found, confirmed);
        EXPECT_GE(found, std::max(newest, older)) << "a copy is never ahead of the save";
        EXPECT_LE(found, std::max(stored, confirmed) + 1);
        stored = result.counter = found;
        if (::testing::Test::HasFailure()) return result;
    }
    return result;
}

// Kill -9 of a child that opens a damaged save and restores its backup, again and again: at
// every moment the save is at its path (the damaged one or the restored copy, never none),
// so the next start restores or finds the copy in place. Returns how many kills landed
// while the restored copy was still under its temporary name.
inline int killWhileRestoring(int rounds, std::uint32_t seed) {
    StoreTempDir dir;
    const std::string path = dir.file("restore.db");
    {
        Log log(false);
        SqlitePrefStore store(path, log);
        PrefBatch values;
        for (int i = 0; i < 300; ++i)
            values.writes.push_back({"key" + std::to_string(i), std::string(100, 'v')});
        values.writes.push_back({"CopperCoin", std::int32_t(500)});
        store.applyBatch(values);
        if (!store.writeBackup()) ADD_FAILURE() << "no backup";
    }
    const std::string copy = test::readBytes(backupFileName(path, 1));
    std::mt19937 rng(seed);
    int midRestore = 0;
    // How long a whole start with its restore takes here, once unkilled: the kills are spread
    // over twice that, so as many land mid-restore on a fast machine as on a slow one.
    std::uint32_t spanMicros = 15000;
    for (int round = -1; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // A damaged save; what earlier rounds set aside is cleared away.
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename().string().rfind("restore.db.bak", 0) != 0)
                std::filesystem::remove(e.path());
        test::writeBytes(path, std::string(8192, 'Z'));
        pid_t child = fork();
        if (child < 0) {
            ADD_FAILURE() << "no fork";
            return midRestore;
        }
        if (child == 0) {
            Log log(false);
            SqlitePrefStore store(path, log);
            _exit(store.getInt("CopperCoin") == 500 ? 0 : 7);
        }
        int status = 0;
        if (round < 0) {
            const auto started = std::chrono::steady_clock::now();
            waitpid(child, &status, 0);
            const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::steady_clock::now() - started);
            spanMicros = std::uint32_t(std::clamp<long long>(2 * took.count(), 200, 200000));
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ADD_FAILURE() << "not restored";
            continue;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % spanMicros));
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) != 0) ADD_FAILURE() << "not restored";
        if (std::filesystem::exists(path + ".restore")) ++midRestore;

        EXPECT_TRUE(std::filesystem::exists(path)) << "the save is never missing";
        EXPECT_EQ(test::readBytes(backupFileName(path, 1)), copy) << "the copy is only read";
        Log log(false);
        SqlitePrefStore store(path, log);
        EXPECT_TRUE(store.writable());
        EXPECT_EQ(store.getInt("CopperCoin"), 500);
        if (::testing::Test::HasFailure()) return midRestore;
    }
    return midRestore;
}

}  // namespace lf::test
