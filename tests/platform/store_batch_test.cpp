// Writes made durable together: a child process paying and marking a reward in one batch is
// killed at random moments; afterwards both keys always agree.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/os/log.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "platform/store/sqlite_pref_store.hpp"
#include "store_temp_dir.hpp"

namespace lf {
namespace {

TEST(StoreBatch, APaymentAndItsMarkSurviveKill9Together) {
    test::StoreTempDir dir;
    const std::string path = dir.file("batch.db");
    std::mt19937 rng(20261224);
    int written = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // No store is open in the parent here, since each round's own closes with the round, so
        // the child inherits no SQLite connection.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log log(false);
            SqlitePrefStore store(path, log);
            if (!store.isPersistent()) _exit(3);
            // The file outlives the rounds, so the count carries on: with paid left at 40, the
            // next child starts at 41. The loop ends only by the kill or a failed write.
            for (std::int32_t i = store.getInt("paid") + 1;; ++i)
                if (!store.setMany({{"paid", i}, {"filler", std::string(200, 'x')}, {"mark", i}}))
                    _exit(4);
        }
        // Waits 2000 to 31999 microseconds; a draw of 45000 gives 2000 + 15000 = 17 ms.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + rng() % 30000));
        kill(child, SIGKILL);
        int status = 0;
        // Reaping the child first means it is gone, with its file locks, before the parent opens
        // the save.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped by itself, status " << status;
        Log log(false);
        SqlitePrefStore store(path, log);
        ASSERT_TRUE(store.isPersistent());
        // Also holds when neither key was written yet, as both then give the same default; the
        // check on written after the loop rules out a run of only such rounds.
        EXPECT_EQ(store.getInt("paid"), store.getInt("mark"));
        written = store.getInt("paid");
    }
    EXPECT_GT(written, 10) << "the child hardly ever got to write";
}

TEST(StoreBatch, EveryKindOfValueIsWritten) {
    MemoryPrefStore memory;
    test::StoreTempDir dir;
    Log log(false);
    {
        SqlitePrefStore sqlite(dir.file("kinds.db"), log);
        for (PrefStore* s : {static_cast<PrefStore*>(&memory), static_cast<PrefStore*>(&sqlite)})
            EXPECT_TRUE(
                s->setMany({{"i", std::int32_t(7)}, {"f", 0.5f}, {"s", std::string("签")}}));
    }
    // The first SQLite store closed with its block, so these values come from the file.
    SqlitePrefStore reopened(dir.file("kinds.db"), log);
    for (PrefStore* s : {static_cast<PrefStore*>(&memory), static_cast<PrefStore*>(&reopened)}) {
        EXPECT_EQ(s->getInt("i"), 7);
        // 0.5 is exact in binary, so plain equality is enough.
        EXPECT_EQ(s->getFloat("f"), 0.5f);
        EXPECT_EQ(s->getString("s"), "签");
    }
}

}  // namespace
}  // namespace lf
