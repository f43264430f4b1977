// The save's backup copies: two generations kept, a damaged copy never rotated over a sound
// one nor put in place of a sound save, and a damaged save replaced by the newest copy that
// passes its check, the older one, or a fresh file, each told once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <random>

#include "platform/os/log.hpp"
#include "platform/os/os.hpp"
#include "platform/store/backup_files.hpp"
#include "platform/store/sqlite_pref_store.hpp"
#include "store_sql.hpp"
#include "store_temp_dir.hpp"

namespace lf {
namespace {

namespace fs = std::filesystem;

// A key's value in a copy, read from a copy of it: opening a file as a store changes it.
std::int32_t coinsIn(const test::StoreTempDir& dir, const std::string& file) {
    const std::string peek = dir.file("peek.db");
    fs::copy_file(file, peek, fs::copy_options::overwrite_existing);
    std::int32_t coins;
    {
        Log log(false);
        SqlitePrefStore store(peek, log);
        coins = store.getInt("CopperCoin", -1);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(peek + suffix);
    return coins;
}

void garble(const std::string& file) {
    std::string bytes;
    std::mt19937 rng(11);
    for (int i = 0; i < 8192; ++i) bytes += char(rng());
    test::writeBytes(file, bytes);
}

// A sound file whose table of values is gone under another name (the values are still in it).
void renameTheTable(const std::string& file) {
    test::execSql(file, "ALTER TABLE prefs RENAME TO old");
}

// The header stays sound; the second page (the table's root) does not.
void overwriteSecondPage(const std::string& file) {
    std::string bytes = test::readBytes(file);
    ASSERT_GE(bytes.size(), 8192u);
    for (std::size_t i = 4096; i < 4096 + 2000; ++i) bytes[i] = 'Z';
    test::writeBytes(file, bytes);
}

std::time_t localTime(int year, int month, int day, int hour, int minute) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

void setWriteTime(const std::string& file, std::time_t when) {
    timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

// A save of 300 copper coins whose newest copy holds 200 (written at 18:05) and older 100
// (17:40): three moments of one player's progress.
struct SaveWithCopies {
    test::StoreTempDir dir;
    std::string path = dir.file("lingfu.db");
    std::string newest = backupFileName(path, 1);
    std::string older = backupFileName(path, 2);
    SaveWithCopies() {
        Log log(false);
        SqlitePrefStore store(path, log);
        for (int coins : {100, 200}) {
            store.setInt("CopperCoin", coins);
            EXPECT_TRUE(store.writeBackup()) << log.lines().back();
        }
        store.setInt("CopperCoin", 300);
        setWriteTime(older, localTime(2026, 12, 24, 17, 40));
        setWriteTime(newest, localTime(2026, 12, 24, 18, 5));
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir.path()))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST(SaveBackups, TwoGenerationsAreKeptAndAnUnchangedSaveIsNotCopiedAgain) {
    SaveWithCopies save;
    EXPECT_EQ(coinsIn(save.dir, save.newest), 200);
    EXPECT_EQ(coinsIn(save.dir, save.older), 100);
    EXPECT_EQ(save.names(),
              (std::vector<std::string>{"lingfu.db", "lingfu.db.bak1", "lingfu.db.bak2"}))
        << "no temporary copy is left and checking a copy creates nothing beside it";
    for (const std::string& copy : {save.newest, save.older}) {
        SaveFileCheck check = checkSaveFile(copy);
        EXPECT_TRUE(check.ok) << check.why;
        EXPECT_EQ(check.rows, 1u);
    }

    Log log(false);
    SqlitePrefStore store(save.path, log);
    // The first copy of a session is always made: the copies may lack what the last one
    // changed after its own.
    ASSERT_TRUE(store.writeBackup());
    EXPECT_EQ(coinsIn(save.dir, save.newest), 300);
    EXPECT_EQ(coinsIn(save.dir, save.older), 200);
    const std::string before = test::readBytes(save.older);
    ASSERT_TRUE(store.writeBackup());  // nothing changed since
    EXPECT_EQ(test::readBytes(save.older), before) << "the older copy is not pushed out";
    store.setInt("CopperCoin", 400);
    ASSERT_TRUE(store.writeBackup());
    EXPECT_EQ(coinsIn(save.dir, save.newest), 400);
    EXPECT_EQ(coinsIn(save.dir, save.older), 300);
}

TEST(SaveBackups, ADamagedNewestCopyIsReplacedAndTheSoundOlderOneKept) {
    SaveWithCopies save;
    overwriteSecondPage(save.newest);
    EXPECT_FALSE(checkSaveFile(save.newest).ok);
    Log log(false);
    SqlitePrefStore store(save.path, log);
    ASSERT_TRUE(store.writeBackup());
    EXPECT_EQ(coinsIn(save.dir, save.newest), 300);
    EXPECT_EQ(coinsIn(save.dir, save.older), 100);
}

TEST(SaveBackups, NoCopyIsMadeOfAStoreWithoutAFile) {
    test::StoreTempDir dir;
    Log log(false);
    SqlitePrefStore store(dir.file("no-such-folder/lingfu.db"), log);
    EXPECT_FALSE(store.writeBackup());
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

// A sound save is never replaced, whatever its copies hold.
TEST(SaveBackups, ASoundSaveStaysWhateverItsCopiesHold) {
    SaveWithCopies save;
    garble(save.newest);
    overwriteSecondPage(save.older);
    Log log(false);
    SqlitePrefStore store(save.path, log);
    EXPECT_EQ(store.getInt("CopperCoin"), 300);
    EXPECT_TRUE(store.takeReports().empty());
    EXPECT_TRUE(store.setAsidePath().empty());
}

// OpenedAsStore: someone opened the copy itself as a save since (which marks it for a log).
enum class Copy { Sound, Garbage, BadPage, Missing, OpenedAsStore };

struct RestoreCase {
    const char* name;
    Copy newest, older;
    std::int32_t coins;  // -1: absent, a fresh save
    StoreReport::Kind told;
    int generation;
    int rejected;
};

const RestoreCase kRestoreCases[] = {
    {"newest", Copy::Sound, Copy::Sound, 200, StoreReport::Kind::Restored, 1, 0},
    {"newest_opened_as_a_save_since", Copy::OpenedAsStore, Copy::Sound, 200,
     StoreReport::Kind::Restored, 1, 0},
    {"older_when_the_newest_fails_its_check", Copy::BadPage, Copy::Sound, 100,
     StoreReport::Kind::Restored, 2, 1},
    {"older_when_the_newest_is_not_a_database", Copy::Garbage, Copy::Sound, 100,
     StoreReport::Kind::Restored, 2, 1},
    {"older_when_the_newest_is_missing", Copy::Missing, Copy::Sound, 100,
     StoreReport::Kind::Restored, 2, 0},
    {"fresh_when_both_are_damaged", Copy::Garbage, Copy::BadPage, -1, StoreReport::Kind::SetAside,
     0, 2},
};

void PrintTo(const RestoreCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveRestore : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(SaveRestore, ADamagedSaveTakesTheNewestSoundCopyAndTellsItOnce) {
    const RestoreCase& c = GetParam();
    SaveWithCopies save;
    auto prepare = [](const std::string& file, Copy how) {
        if (how == Copy::Garbage) garble(file);
        if (how == Copy::BadPage) overwriteSecondPage(file);
        if (how == Copy::Missing) fs::remove(file);
        if (how == Copy::OpenedAsStore) {
            Log quiet(false);
            SqlitePrefStore(file, quiet).getInt("CopperCoin");
            const std::time_t written = localTime(2026, 12, 24, 18, 5);
            setWriteTime(file, written);
        }
    };
    prepare(save.newest, c.newest);
    prepare(save.older, c.older);
    garble(save.path);
    const std::string damaged = test::readBytes(save.path);
    const std::string newestBytes = test::readBytes(save.newest);
    const std::string olderBytes = test::readBytes(save.older);

    Log log(false);
    {
        SqlitePrefStore store(save.path, log);
        ASSERT_TRUE(store.writable());
        EXPECT_EQ(store.getInt("CopperCoin", -1), c.coins);
        auto reports = store.takeReports();
        ASSERT_EQ(reports.size(), 1u) << log.lines().back();
        const StoreReport& r = reports[0];
        EXPECT_EQ(r.kind, c.told);
        EXPECT_EQ(r.backupsRejected, c.rejected);
        if (c.told == StoreReport::Kind::Restored) {
            EXPECT_EQ(r.backup, c.generation);
            EXPECT_EQ(r.backupTime.hour, c.generation == 1 ? 18 : 17);
            EXPECT_EQ(r.backupTime.minute, c.generation == 1 ? 5 : 40);
            EXPECT_EQ(r.backupTime.day, 24);
        }
        ASSERT_FALSE(r.setAside.empty());
        EXPECT_EQ(r.setAside, store.setAsidePath());
        EXPECT_EQ(test::readBytes(r.setAside), damaged) << "the damaged save is kept aside";
        EXPECT_TRUE(store.setInt("GoldIngot", 9));
    }
    // The copies are read, never changed; a damaged one is left for the next copy to replace.
    EXPECT_EQ(test::readBytes(save.newest), newestBytes);
    EXPECT_EQ(test::readBytes(save.older), olderBytes);

    // The next start finds a sound save: nothing to tell again.
    SqlitePrefStore again(save.path, log);
    EXPECT_TRUE(again.takeReports().empty());
    EXPECT_EQ(again.getInt("CopperCoin", -1), c.coins);
    EXPECT_EQ(again.getInt("GoldIngot"), 9);
}

INSTANTIATE_TEST_SUITE_P(Copies, SaveRestore, ::testing::ValuesIn(kRestoreCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Every way a save is found damaged leads to its copy; a damaged header alone is still
// salvaged, since the save itself is newer than any copy.
TEST(SaveRestoreDetail, EachKindOfDamageRestoresTheCopyButADamagedHeaderIsSalvaged) {
    struct Damage {
        const char* name;
        void (*apply)(std::string& bytes);
        std::int32_t coins;
        StoreReport::Kind told;
    } cases[] = {
        {"not a database", [](std::string& b) { b.assign(4096, 'Z'); }, 200,
         StoreReport::Kind::Restored},
        {"truncated", [](std::string& b) { b.resize(4096 + 100); }, 200,
         StoreReport::Kind::Restored},
        {"overwritten page",
         [](std::string& b) {
             for (std::size_t i = 4096; i < 4096 + 2000; ++i) b[i] = 'Z';
         },
         200, StoreReport::Kind::Restored},
        {"header byte", [](std::string& b) { b[18] = '\xfd'; }, 300, StoreReport::Kind::Salvaged},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.name);
        SaveWithCopies save;
        std::string bytes = test::readBytes(save.path);
        ASSERT_GE(bytes.size(), 8192u);
        d.apply(bytes);
        test::writeBytes(save.path, bytes);
        Log log(false);
        SqlitePrefStore store(save.path, log);
        EXPECT_EQ(store.getInt("CopperCoin", -1), d.coins);
        auto reports = store.takeReports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].kind, d.told);
    }
}

// A save gone missing, emptied or stripped of its table beside its copies lost the player's
// values, not just started: the newest sound copy comes back, told once, and what was there
// stays aside (a table-less file may hold the values under another name).
TEST(SaveRestoreDetail, AMissingEmptyOrTablelessSaveTakesTheNewestSoundCopy) {
    struct Loss {
        const char* name;
        void (*apply)(const std::string& path);
        bool setAside;
    } cases[] = {
        {"missing", [](const std::string& p) { fs::remove(p); }, false},
        {"empty", [](const std::string& p) { test::writeBytes(p, ""); }, false},
        {"empty with a log of another file beside it",
         [](const std::string& p) {
             test::writeBytes(p, "");
             test::writeBytes(p + "-wal", std::string(4096 + 32 + 24, 'w'));
         },
         false},
        {"no table",
         [](const std::string& p) {
             Log quiet(false);
             SqlitePrefStore store(p, quiet);
             store.setInt("GoldIngot", 1);
             renameTheTable(p);
         },
         true},
    };
    for (const Loss& loss : cases) {
        SCOPED_TRACE(loss.name);
        SaveWithCopies save;
        loss.apply(save.path);
        Log log(false);
        {
            SqlitePrefStore store(save.path, log);
            ASSERT_TRUE(store.writable());
            EXPECT_EQ(store.getInt("CopperCoin", -1), 200);
            auto reports = store.takeReports();
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0].kind, StoreReport::Kind::Restored);
            EXPECT_EQ(reports[0].backup, 1);
            EXPECT_EQ(reports[0].backupTime.minute, 5);
            EXPECT_EQ(reports[0].setAside.empty(), !loss.setAside);
            EXPECT_TRUE(store.setInt("GoldIngot", 9));
        }
        EXPECT_EQ(coinsIn(save.dir, save.newest), 200) << "the copies are kept";
        EXPECT_EQ(coinsIn(save.dir, save.older), 100);
        SqlitePrefStore again(save.path, log);
        EXPECT_TRUE(again.takeReports().empty());
        EXPECT_EQ(again.getInt("CopperCoin", -1), 200);
        EXPECT_EQ(again.getInt("GoldIngot"), 9);
    }
}

// With no copies beside it a missing or empty save is a new player's: no word, and its copies
// are made as the game asks.
TEST(SaveRestoreDetail, ANewPlayerStartsFreshAndIsToldNothing) {
    test::StoreTempDir dir;
    const std::string path = dir.file("lingfu.db");
    test::writeBytes(path, "");
    Log log(false);
    SqlitePrefStore store(path, log);
    EXPECT_TRUE(store.writable());
    EXPECT_TRUE(store.takeReports().empty());
    EXPECT_TRUE(store.entries().empty());
    for (int coins : {10, 20, 30}) {
        store.setInt("CopperCoin", coins);
        EXPECT_TRUE(store.writeBackup());
    }
    EXPECT_EQ(coinsIn(dir, backupFileName(path, 1)), 30);
    EXPECT_EQ(coinsIn(dir, backupFileName(path, 2)), 20);
}

// A session built on the defaults (here: a new save, beside which sound copies of some
// earlier save turn up) never pushes those copies out; the player's own wipe of the saved
// data is the one say that lets it.
TEST(SaveBackups, ASessionFromTheDefaultsKeepsTheCopiesItDidNotMake) {
    SaveWithCopies earlier;
    test::StoreTempDir dir;
    const std::string path = dir.file("lingfu.db");
    Log log(false);
    SqlitePrefStore store(path, log);
    ASSERT_TRUE(store.writable());
    for (int generation : {1, 2})
        fs::copy_file(backupFileName(earlier.path, generation), backupFileName(path, generation));
    store.setInt("CopperCoin", 7);
    EXPECT_FALSE(store.writeBackup());
    EXPECT_TRUE(log.contains("kept as they are"));
    EXPECT_EQ(coinsIn(dir, backupFileName(path, 1)), 200);
    EXPECT_EQ(coinsIn(dir, backupFileName(path, 2)), 100);

    store.deleteAll();
    store.setInt("CopperCoin", 8);
    EXPECT_TRUE(store.writeBackup());
    EXPECT_EQ(coinsIn(dir, backupFileName(path, 1)), 8);
    EXPECT_EQ(coinsIn(dir, backupFileName(path, 2)), 200);
}

// A full disk while a copy is put back: the damaged save and its copies stay as they are
// (starting afresh would in time push the sound copy out of the backups), nothing is written
// this session, and the next start restores it.
TEST(SaveRestoreDetail, ACopyThatCannotBeWrittenBesideTheSaveLeavesAllForTheNextStart) {
    SaveWithCopies save;
    garble(save.path);
    const std::string damaged = test::readBytes(save.path);
    {
        test::DiskFull full;
        Log log(false);
        SqlitePrefStore store(save.path, log);
        EXPECT_FALSE(store.isPersistent());
        auto reports = store.takeReports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].kind, StoreReport::Kind::NotRead);
        EXPECT_EQ(reports[0].fault, StoreFault::DiskFull) << log.lines().back();
    }
    EXPECT_EQ(test::readBytes(save.path), damaged);
    EXPECT_EQ(save.names(),
              (std::vector<std::string>{"lingfu.db", "lingfu.db.bak1", "lingfu.db.bak2"}));
    Log log(false);
    SqlitePrefStore store(save.path, log);
    EXPECT_EQ(store.getInt("CopperCoin"), 200);
}

// Empties a value's cell, as a damaged row holds it (the file itself stays sound).
void emptyCell(const std::string& file, const char* key) {
    test::execSql(file, std::string("UPDATE prefs SET ivalue=NULL WHERE key='") + key + "'");
}

// The game's check, as the store sees it: a balance whose cell cannot be read, or the value
// 666, is damaged; 999 is readable but not confirmed.
SaveValues coinCheck(const PrefStore& values, const std::vector<std::string>& unreadable) {
    for (const std::string& k : unreadable)
        if (k == "CopperCoin") return SaveValues::Damaged;
    const std::int32_t coins = values.getInt("CopperCoin", 0);
    return coins == 666   ? SaveValues::Damaged
           : coins == 999 ? SaveValues::Unconfirmed
                          : SaveValues::Sound;
}

TEST(SaveRestoreValues, ASaveWithAValueTheGameCannotReadComesBackFromTheNewestCopyThatServes) {
    struct Case {
        const char* what;
        int newest, older;  // the copies' coins; 0: no copy
        std::int32_t expected;
        int backup;  // the copy restored, 0 none
    } cases[] = {
        {"the newest serves", 200, 100, 200, 1},
        {"the newest's value is damaged", 666, 100, 100, 2},
        {"the newest is unconfirmed", 999, 100, 100, 2},
        {"no copy serves: read as it is", 666, 999, 0, 0},
        {"no copies: read as it is", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::StoreTempDir dir;
        const std::string path = dir.file("lingfu.db");
        {
            Log log(false);
            SqlitePrefStore store(path, log);
            store.setInt("GoldIngot", 5);
            for (int coins : {c.older, c.newest}) {
                if (coins == 0) continue;
                store.setInt("CopperCoin", coins);
                ASSERT_TRUE(store.writeBackup());
            }
            store.setInt("CopperCoin", 300);
        }
        emptyCell(path, "CopperCoin");
        Log log(false);
        SqlitePrefStore store(path, log, SyncMode::Full, coinCheck);
        EXPECT_EQ(store.getInt("CopperCoin", -1), c.expected);
        EXPECT_EQ(store.getInt("GoldIngot"), 5);
        EXPECT_TRUE(store.writable());
        std::vector<StoreReport> reports = store.takeReports();
        if (c.backup == 0) {
            EXPECT_TRUE(reports.empty());
            EXPECT_TRUE(store.setAsidePath().empty()) << "the file stays where it is";
            continue;
        }
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].kind, StoreReport::Kind::Restored);
        EXPECT_EQ(reports[0].backup, c.backup);
        EXPECT_TRUE(fs::exists(store.setAsidePath())) << "the damaged file is kept aside";
    }
}

// A save lost whole (missing, emptied, its table gone) takes the copy the game's check
// prefers, as a damaged one does: the newest whose values are sound, else the newest merely
// unconfirmed (rather than the defaults), never one whose values are damaged.
TEST(SaveRestoreValues, ALostSaveTakesTheNewestCopyWhoseValuesServe) {
    struct Loss {
        const char* what;
        void (*lose)(const std::string& path);
        bool setAside;  // something was left to set aside
    } losses[] = {
        {"missing", [](const std::string& p) { fs::remove(p); }, false},
        {"empty", [](const std::string& p) { test::writeBytes(p, ""); }, false},
        {"table-less", [](const std::string& p) { renameTheTable(p); }, true},
    };
    struct Copies {
        const char* what;
        int newest, older;
        std::int32_t expected;  // -1: none served, the defaults
        int backup;
    } copies[] = {
        {"the newest unconfirmed, the older sound", 999, 200, 200, 2},
        {"the newest damaged, the older unconfirmed", 666, 999, 999, 2},
        {"the newest unconfirmed, the older damaged", 999, 666, 999, 1},
        {"both damaged", 666, 666, -1, 0},
    };
    for (const Loss& loss : losses) {
        for (const Copies& c : copies) {
            SCOPED_TRACE(std::string(loss.what) + ", " + c.what);
            test::StoreTempDir dir;
            const std::string path = dir.file("lingfu.db");
            {
                Log log(false);
                SqlitePrefStore store(path, log);
                store.setInt("GoldIngot", 5);
                for (int coins : {c.older, c.newest}) {
                    store.setInt("CopperCoin", coins);
                    ASSERT_TRUE(store.writeBackup());
                }
                store.setInt("CopperCoin", 300);
            }
            loss.lose(path);
            Log log(false);
            SqlitePrefStore store(path, log, SyncMode::Full, coinCheck);
            EXPECT_EQ(store.getInt("CopperCoin", -1), c.expected);
            EXPECT_TRUE(store.writable());
            std::vector<StoreReport> reports = store.takeReports();
            if (c.backup == 0) {
                for (const StoreReport& r : reports) EXPECT_NE(r.kind, StoreReport::Kind::Restored);
                continue;
            }
            EXPECT_EQ(store.getInt("GoldIngot"), 5);
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0].kind, StoreReport::Kind::Restored);
            EXPECT_EQ(reports[0].backup, c.backup);
            EXPECT_EQ(reports[0].backupsRejected, c.backup - 1);
            EXPECT_EQ(store.setAsidePath().empty(), !loss.setAside);
        }
    }
}

// A damaged file takes a copy whose values are merely unconfirmed rather than none, but never
// one whose values are damaged.
TEST(SaveRestoreValues, ADamagedFilePassesOverACopyWhoseValuesAreDamaged) {
    SaveWithCopies save;
    {
        Log log(false);
        SqlitePrefStore store(save.path, log);
        store.setInt("CopperCoin", 666);
        ASSERT_TRUE(store.writeBackup());  // the newest: damaged values; the older: 200
    }
    garble(save.path);
    Log log(false);
    SqlitePrefStore store(save.path, log, SyncMode::Full, coinCheck);
    EXPECT_EQ(store.getInt("CopperCoin"), 200);
    std::vector<StoreReport> reports = store.takeReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].backup, 2);
    EXPECT_EQ(reports[0].backupsRejected, 1);
}

}  // namespace
}  // namespace lf
