// The save's write-ahead log: SQLite drops a damaged log's frames without a word, so what
// matters is folded into the main file at once (a batch, a flush), and a damaged log that
// took committed changes with it is told at the next start; a killed game's log is not.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/os/log.hpp"
#include "platform/store/sqlite_pref_store.hpp"
#include "platform/store/wal_check.hpp"
#include "store_temp_dir.hpp"

namespace lf {
namespace {

namespace fs = std::filesystem;

// Runs writes in a child that then ends without closing the store, as a killed game does:
// its log stays beside the save, never folded in.
void writeAndDie(const std::string& path, const std::function<void(SqlitePrefStore&)>& writes) {
    pid_t child = fork();
    if (child == 0) {
        Log log(false);
        auto* store = new SqlitePrefStore(path, log);
        writes(*store);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Flips one byte of the first frame's page in the log.
void damageFirstFrame(const std::string& path) {
    std::string log = test::readBytes(path + "-wal");
    ASSERT_GT(log.size(), 32u + 24u + 100u);
    log[32 + 24 + 100] ^= 0x5a;
    test::writeBytes(path + "-wal", log);
}

std::vector<StoreReport::Kind> kindsOf(SqlitePrefStore& store) {
    std::vector<StoreReport::Kind> out;
    for (const StoreReport& r : store.takeReports()) out.push_back(r.kind);
    return out;
}

TEST(SaveLog, ABatchAndAFlushAreInTheMainFileAtOnce) {
    test::StoreTempDir dir;
    const std::string path = dir.file("lingfu.db");
    writeAndDie(path, [](SqlitePrefStore& store) {
        store.setInt("KillNumber", 3);
        store.flush();
        store.setMany({{"CopperCoin", std::int32_t(200)}, {"GoldIngot", std::int32_t(1)}});
    });
    EXPECT_EQ(fs::file_size(path + "-wal"), 0u) << "nothing is left for a damaged log to take";
    EXPECT_FALSE(walLostCommits(path));
    Log log(false);
    SqlitePrefStore store(path, log);
    EXPECT_TRUE(kindsOf(store).empty());
    EXPECT_EQ(store.getInt("CopperCoin"), 200);
    EXPECT_EQ(store.getInt("GoldIngot"), 1);
    EXPECT_EQ(store.getInt("KillNumber"), 3);
}

TEST(SaveLog, ADamagedLogThatTookCommittedChangesIsToldOnce) {
    test::StoreTempDir dir;
    const std::string path = dir.file("lingfu.db");
    auto play = [](SqlitePrefStore& store) {
        store.setMany({{"CopperCoin", std::int32_t(200)}, {"GoldIngot", std::int32_t(1)}});
        store.setInt("KillNumber", 5);  // one write, still in the log
        store.setInt("KillNumber", 6);
    };
    writeAndDie(path, play);
    ASSERT_GT(fs::file_size(path + "-wal"), 0u);
    {
        // The killed game's log, sound: every change comes back, and nothing is told.
        fs::copy_file(path, dir.file("sound.db"));
        fs::copy_file(path + "-wal", dir.file("sound.db-wal"));
        Log log(false);
        SqlitePrefStore sound(dir.file("sound.db"), log);
        EXPECT_TRUE(kindsOf(sound).empty());
        EXPECT_EQ(sound.getInt("KillNumber"), 6);
    }
    damageFirstFrame(path);
    EXPECT_TRUE(walLostCommits(path));
    Log log(false);
    {
        SqlitePrefStore store(path, log);
        EXPECT_EQ(kindsOf(store), std::vector{StoreReport::Kind::LogDropped});
        EXPECT_EQ(store.getInt("CopperCoin"), 200) << "the batch was folded in before";
        EXPECT_EQ(store.getInt("KillNumber"), 0) << "SQLite dropped the damaged log";
        EXPECT_TRUE(store.setInt("KillNumber", 7));
    }
    SqlitePrefStore again(path, log);
    EXPECT_TRUE(kindsOf(again).empty());
    EXPECT_EQ(again.getInt("KillNumber"), 7);
}

// Damage past the last commit (a transaction the killed game never finished) loses nothing
// whose write had returned: not told.
TEST(SaveLog, AnUnfinishedTransactionAtTheEndIsNotALoss) {
    test::StoreTempDir dir;
    const std::string path = dir.file("lingfu.db");
    writeAndDie(path, [](SqlitePrefStore& store) { store.setInt("KillNumber", 5); });
    std::string log = test::readBytes(path + "-wal");
    ASSERT_GE(log.size(), 32u + 24u + 4096u);
    // A frame of the same log, written but not committed, cut off by the kill.
    std::string frame = log.substr(32, 24 + 4096);
    for (int i = 4; i < 8; ++i) frame[std::size_t(i)] = 0;  // no commit mark
    frame[100] ^= 0x11;
    test::writeBytes(path + "-wal", log + frame);
    EXPECT_FALSE(walLostCommits(path));
    Log quiet(false);
    SqlitePrefStore store(path, quiet);
    EXPECT_TRUE(kindsOf(store).empty());
    EXPECT_EQ(store.getInt("KillNumber"), 5);
}

}  // namespace
}  // namespace lf
