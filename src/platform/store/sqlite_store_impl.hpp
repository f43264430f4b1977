// The SQLite store's state, shared by its two halves: reading and writing values
// (sqlite_pref_store.cpp) and what opening does with a file it finds damaged
// (sqlite_store_recovery.cpp: set aside, salvaged, restored from a backup copy).
#pragma once

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/pref_table.hpp"
#include "platform/store/save_lock.hpp"
#include "platform/store/sqlite_pref_store.hpp"
#include "platform/store/store_report.hpp"

namespace lf {

struct SqlitePrefStore::Impl {
    Impl(std::string p, Log& l, SyncMode s) : path(std::move(p)), log(l), sync(s), table(&l) {}
    // The connection closes (folding the log into the file) before the lock lets go.
    ~Impl() { close(); }

    // Writable: the file is ours to write. ReadOnly: its values are read, but it opened
    // read-only; every change tries to open it for writing again. NotRead: it could not be
    // read, so this session's values (built on defaults) must never overwrite it. InUse:
    // another process holds it; its values are read as they stood, nothing is written.
    enum class Mode { Writable, ReadOnly, NotRead, InUse };
    enum class Opened { Ok, Damaged, Failed };
    // How a connection opens the file: for writing (created when missing), only for reading,
    // or for reading a file nobody else may change (no log, no locks: a read-only place).
    enum class OpenAs { Write, Read, ReadUnchanging };

    std::string path;
    Log& log;
    SyncMode sync;
    PrefTable table;
    SaveLock lock;
    Mode mode = Mode::NotRead;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    std::string setAside;
    std::vector<StoreReport> reports;
    SaveValuesCheck valuesCheck;
    std::vector<std::string> unreadable;  // keys of the last load whose cell was unreadable
    // What is in memory but maybe not on disk: every change is first noted here, and every
    // change writes all of it (so a value that failed is retried at the next change).
    std::set<std::string, std::less<>> pendingKeys;
    bool pendingClear = false;
    bool failing = false;  // the last write failed; told once per run of failures
    int lastRc = SQLITE_OK;
    int lastErrno = 0;
    // Why the last tryOpen could neither write nor read the save, as openForReading judged
    // it (accessFault); none when it did not get that far.
    std::optional<StoreFault> writeFault;
    std::string lastError;
    // Commits that changed the file, and how many there had been at the last backup copy
    // (none made yet this session: the file may hold changes the copies lack).
    std::uint64_t changes = 0;
    std::uint64_t changesAtBackup = 0;
    bool backedUp = false;
    // A file with no table of values while backup copies lie beside it: damage, not a new
    // save (set for the save's own opening only). noTable: the file opened had no table.
    bool missingTableIsDamage = false;
    bool noTable = false;
    // The session's values started from the defaults (a new, emptied or fresh file), not from
    // the player's file nor a copy of it. Its copies must not push out sound ones it did not
    // make, unless the player wiped the saved data (playerReset). ownCopies: how many of the
    // generations beside the file this session wrote; keptCopies: a sound copy it did not
    // make was found, so it writes none.
    bool builtOnDefaults = false;
    bool playerReset = false;
    int ownCopies = 0;
    bool keptCopies = false;

    void open(std::chrono::milliseconds lockPatience);
    Opened tryOpen(const std::string& file, std::string& why);
    Opened tryOpenOnce(const std::string& file, std::string& why, int& rc, OpenAs as);
    Opened openForReading(std::string& why);
    void readInUse();
    bool restoreMissing();
    bool prepareWrites(int& rc);
    bool loadRows(std::string& why, int& rc);
    void damaged(const std::string& why);
    bool restoreNewest(const std::string& damage, bool saveThere, int& rejected,
                       bool soundOnly = false);
    bool restore(int generation, int rejected, const std::string& damage, bool saveThere = true,
                 SaveValues least = SaveValues::Unconfirmed, SaveValues* verdict = nullptr);
    bool valuesDamaged();
    void startFresh(const std::string& why, int rejectedBackups = 0);
    void salvage();
    void notRead(const std::string& why, StoreFault fault);
    void close();
    StoreReport& report(StoreReport::Kind kind, StoreFault fault = StoreFault::Other) {
        StoreReport& r = reports.emplace_back();
        r.kind = kind;
        r.fault = fault;
        r.path = path;
        r.setAside = setAside;
        return r;
    }
    void noteError(int rc) {
        lastRc = rc;
        lastErrno = db ? sqlite3_system_errno(db) : 0;
        lastError = db ? sqlite3_errmsg(db) : "not open";
    }

    bool writeRow(std::string_view key, const PrefValue& value);
    bool eraseRow(std::string_view key);
    bool step(sqlite3_stmt* stmt);
    bool exec(const char* sql);
    bool reopenForWriting();
    bool commit(std::string_view key, const char* what);
    // Folds the log into the main file, without waiting for a reader of another process.
    void checkpoint();
};

}  // namespace lf
