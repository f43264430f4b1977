// What only the SQLite store has to hold: values survive the process being killed, damaged
// files are set aside, and failing disks cost no values while the game runs.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/os/log.hpp"
#include "platform/store/sqlite_pref_store.hpp"
#include "store_crash_loop.hpp"
#include "store_temp_dir.hpp"

namespace lf {
namespace {

namespace fs = std::filesystem;

// Kills a child that counts "n" up, one committed write at a time, reporting each value
// whose setInt has returned; the value found afterwards must be the last reported one or
// the one whose write was under way.
TEST(SqliteStoreCrash, AValueWhoseWriteReturnedSurvivesKill9) {
    test::StoreTempDir dir;
    const std::string path = dir.file("crash.db");
    std::mt19937 rng(20261223);
    std::int32_t stored = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            Log log(false);
            SqlitePrefStore store(path, log);
            if (!store.isPersistent() || !store.setAsidePath().empty()) _exit(3);
            for (std::int32_t i = store.getInt("n") + 1;; ++i) {
                if (!store.setInt("n", i)) _exit(4);
                store.setString("text", "第" + std::to_string(i) + "次");
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(5);
            }
        }
        close(fds[1]);
        // Even rounds kill some children while they open the file.
        std::int32_t reported = stored;
        const int status = test::killMidWrite(child, fds[0], round, rng, reported);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped by itself, status " << status;

        Log log(false);
        SqlitePrefStore store(path, log);
        ASSERT_TRUE(store.isPersistent());
        ASSERT_TRUE(store.setAsidePath().empty()) << log.lines().front();
        std::int32_t found = store.getInt("n");
        EXPECT_GE(found, reported);
        EXPECT_LE(found, reported + 1);
        stored = found;
    }
    EXPECT_GT(stored, 20) << "the child hardly ever got to write";
}

// The same with a backup copy made after every write: kills land in the middle of copies too
// (tests/long runs a thousand rounds).
TEST(SqliteStoreCrash, AKillWhileBackingUpLeavesTheSaveAndEveryCopySound) {
    test::CrashLoopResult r = test::killWhileBackingUp(20, 20261224);
    EXPECT_GT(r.counter, 10) << "the child hardly ever got to write";
}

TEST(SqliteStoreCrash, AKillWhileRestoringABackupNeverLeavesTheSaveMissing) {
    test::killWhileRestoring(20, 20261226);
}

struct DamagedFile {
    const char* name;
    std::string (*bytes)(const test::StoreTempDir& dir);
};

std::string realDatabase(const test::StoreTempDir& dir) {
    const std::string path = dir.file("real.db");
    {
        Log log(false);
        SqlitePrefStore store(path, log);
        for (int i = 0; i < 400; ++i)
            store.setString("key" + std::to_string(i), std::string(60, char('a' + i % 26)));
    }  // closing folds the log into the main file
    return test::readBytes(path);
}

const DamagedFile kDamagedFiles[] = {
    {"garbage",
     [](const test::StoreTempDir&) {
         std::string bytes;
         std::mt19937 rng(7);
         for (int i = 0; i < 8192; ++i) bytes += char(rng());
         return bytes;
     }},
    {"text", [](const test::StoreTempDir&) { return std::string("CopperCoin=500\n"); }},
    {"truncated",
     [](const test::StoreTempDir& dir) {
         std::string bytes = realDatabase(dir);
         return bytes.substr(0, bytes.size() / 2);
     }},
    {"header only", [](const test::StoreTempDir& dir) { return realDatabase(dir).substr(0, 60); }},
    // The head of a leaf page (page 4 of 4096 bytes): its cell pointers and first rows.
    {"overwritten page",
     [](const test::StoreTempDir& dir) {
         std::string bytes = realDatabase(dir);
         for (std::size_t i = 3 * 4096; i < 3 * 4096 + 2000 && i < bytes.size(); ++i)
             bytes[i] = 'Z';
         return bytes;
     }},
};

class SqliteStoreRecovery : public ::testing::TestWithParam<DamagedFile> {};

TEST_P(SqliteStoreRecovery, MovesTheFileAsideAndStartsFromDefaults) {
    test::StoreTempDir dir;
    const std::string path = dir.file("lingfu.db");
    const std::string bytes = GetParam().bytes(dir);
    test::writeBytes(path, bytes);

    Log log(false);
    {
        SqlitePrefStore store(path, log);
        ASSERT_TRUE(store.isPersistent());
        EXPECT_TRUE(store.entries().empty());
        EXPECT_EQ(store.getFloat("E_Audio", 1), 1.0f);
        const std::string aside = store.setAsidePath();
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(fs::path(aside).parent_path(), dir.path());
        EXPECT_EQ(fs::path(aside).filename().string().rfind("lingfu.db.corrupt-", 0), 0u) << aside;
        EXPECT_EQ(test::readBytes(aside), bytes) << "the damaged bytes are kept";
        EXPECT_TRUE(log.contains("damaged")) << (log.lines().empty() ? "" : log.lines().back());
        EXPECT_TRUE(log.contains(aside));
        EXPECT_TRUE(store.setInt("CopperCoin", 12));
    }
    log.clear();
    SqlitePrefStore again(path, log);
    EXPECT_TRUE(again.setAsidePath().empty()) << "the fresh file is sound";
    EXPECT_EQ(again.getInt("CopperCoin"), 12);
}

INSTANTIATE_TEST_SUITE_P(Files, SqliteStoreRecovery, ::testing::ValuesIn(kDamagedFiles),
                         [](const auto& param_info) {
                             std::string n = param_info.param.name;
                             for (char& c : n)
                                 if (c == ' ') c = '_';
                             return n;
                         });

// A process killed while creating the file leaves it empty: nothing was stored, nothing is lost.
TEST(SqliteStoreRecoveryDetail, AnEmptyFileOpensAsANewStore) {
    test::StoreTempDir dir;
    const std::string path = dir.file("lingfu.db");
    test::writeBytes(path, std::string());
    Log log(false);
    {
        SqlitePrefStore store(path, log);
        EXPECT_TRUE(store.isPersistent());
        EXPECT_TRUE(store.setAsidePath().empty());
        EXPECT_TRUE(store.setInt("CopperCoin", 3));
    }
    SqlitePrefStore again(path, log);
    EXPECT_EQ(again.getInt("CopperCoin"), 3);
}

TEST(SqliteStoreRecoveryDetail, SideFilesOfTheDamagedFileGoWithItAndAnotherSchemaIsNotOurs) {
    test::StoreTempDir dir;
    const std::string path = dir.file("lingfu.db");
    // A write-ahead log that holds a real commit, left next to garbage.
    {
        Log log(false);
        SqlitePrefStore other(dir.file("other.db"), log);
        other.setInt("poison", 7);
        fs::copy_file(dir.file("other.db-wal"), path + "-wal");
    }
    test::writeBytes(path, std::string(4096, '\x5a'));
    Log log(false);
    {
        SqlitePrefStore store(path, log);
        ASSERT_FALSE(store.setAsidePath().empty());
        EXPECT_TRUE(fs::exists(store.setAsidePath() + "-wal"));
        EXPECT_FALSE(store.hasKey("poison"));
    }
    SqlitePrefStore reopened(path, log);
    EXPECT_FALSE(reopened.hasKey("poison"));
    reopened.setInt("x", 1);

    // A sound SQLite file whose "prefs" table has another shape is not a store of ours.
    const std::string foreign = dir.file("foreign.db");
    { SqlitePrefStore probe(foreign, log); }
    // Renaming a column in the stored schema text (same length, so the file stays sound)
    // gives a SQLite file that is not a store of ours.
    std::string bytes = test::readBytes(foreign);
    for (std::size_t at; (at = bytes.find("ivalue")) != std::string::npos;)
        bytes.replace(at, 6, "jvalue");
    test::writeBytes(foreign, bytes);
    log.clear();
    SqlitePrefStore store(foreign, log);
    EXPECT_TRUE(store.isPersistent());
    EXPECT_FALSE(store.setAsidePath().empty()) << (log.lines().empty() ? "" : log.lines().back());
}

using test::DiskFull;

TEST(SqliteStoreFailures, AFailingDiskKeepsValuesInMemoryAndFlushRetriesThem) {
    test::StoreTempDir dir;
    const std::string path = dir.file("lingfu.db");
    Log log(false);
    auto store = std::make_unique<SqlitePrefStore>(path, log);
    ASSERT_TRUE(store->setInt("CopperCoin", 100));
    ASSERT_TRUE(store->setInt("Role2", 1));
    {
        DiskFull full;
        EXPECT_FALSE(store->setInt("CopperCoin", 250));
        EXPECT_FALSE(store->setString("TaskDate", "2026-12-23"));
        EXPECT_FALSE(store->deleteKey("Role2"));
        EXPECT_FALSE(store->flush());
        EXPECT_EQ(store->getInt("CopperCoin"), 250) << "the session goes on with the new value";
        EXPECT_EQ(store->getString("TaskDate"), "2026-12-23");
        EXPECT_FALSE(store->hasKey("Role2"));
    }
    EXPECT_TRUE(log.contains("could not write CopperCoin"));
    EXPECT_FALSE(log.contains("could not write TaskDate")) << "one line per run of failures";
    EXPECT_TRUE(store->flush());
    store.reset();
    SqlitePrefStore reopened(path, log);
    EXPECT_EQ(reopened.getInt("CopperCoin"), 250);
    EXPECT_EQ(reopened.getString("TaskDate"), "2026-12-23");
    EXPECT_FALSE(reopened.hasKey("Role2"));
}

TEST(SqliteStoreFailures, AFailingDiskIsReportedOnceAndTheNextChangeWritesWhatFailed) {
    test::StoreTempDir dir;
    const std::string path = dir.file("lingfu.db");
    Log log(false);
    auto store = std::make_unique<SqlitePrefStore>(path, log);
    ASSERT_TRUE(store->setInt("CopperCoin", 100));
    {
        DiskFull full;
        EXPECT_FALSE(store->setInt("CopperCoin", 250));
        EXPECT_FALSE(store->setInt("GoldIngot", 2));
    }
    auto reports = store->takeReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, StoreReport::Kind::NotWritten);  // (the cause: an I/O error)
    EXPECT_TRUE(store->setInt("KillNumber", 1));  // no flush: the change itself catches up
    reports = store->takeReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, StoreReport::Kind::Written);
    store.reset();
    SqlitePrefStore reopened(path, log);
    EXPECT_EQ(reopened.getInt("CopperCoin"), 250);
    EXPECT_EQ(reopened.getInt("GoldIngot"), 2);
}

TEST(SqliteStoreFailures, AFailedDeleteAllIsRetriedWithoutLosingLaterWrites) {
    test::StoreTempDir dir;
    const std::string path = dir.file("lingfu.db");
    Log log(false);
    auto store = std::make_unique<SqlitePrefStore>(path, log);
    store->setInt("CopperCoin", 100);
    store->setInt("GoldIngot", 5);
    {
        DiskFull full;
        EXPECT_FALSE(store->deleteAll());
    }
    EXPECT_TRUE(store->setInt("GoldIngot", 6));
    EXPECT_TRUE(store->flush());
    store.reset();
    SqlitePrefStore reopened(path, log);
    EXPECT_FALSE(reopened.hasKey("CopperCoin"));
    EXPECT_EQ(reopened.getInt("GoldIngot"), 6);
}

TEST(SqliteStoreFailures, AnUnreachableFileIsLeftAloneAndTheStoreRunsInMemory) {
    test::StoreTempDir dir;
    Log log(false);
    const std::string path = dir.file("no-such-folder/lingfu.db");
    SqlitePrefStore store(path, log);
    EXPECT_FALSE(store.isPersistent());
    EXPECT_TRUE(store.setAsidePath().empty());
    EXPECT_TRUE(log.contains("cannot open " + path));
    EXPECT_FALSE(store.setInt("CopperCoin", 3));
    EXPECT_EQ(store.getInt("CopperCoin"), 3);
    EXPECT_FALSE(store.flush());

    // A folder where the file should be is not a damaged file: it stays.
    fs::create_directory(dir.file("folder.db"));
    SqlitePrefStore onFolder(dir.file("folder.db"), log);
    EXPECT_FALSE(onFolder.isPersistent());
    EXPECT_TRUE(fs::is_directory(dir.file("folder.db")));
}

}  // namespace
}  // namespace lf
