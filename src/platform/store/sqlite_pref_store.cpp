#include "platform/store/sqlite_pref_store.hpp"

#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/os/bit_cast.hpp"
#include "platform/os/log.hpp"
#include "platform/store/save_file_check.hpp"
#include "platform/store/save_rows.hpp"
#include "platform/store/save_sync.hpp"
#include "platform/store/sqlite_store_impl.hpp"
#include "platform/store/store_schema.hpp"

namespace lf {

namespace {

using store_sql::kCreateTable;
using store_sql::kHasTable;
using store_sql::kSelectAll;
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO prefs(key, type, ivalue, fvalue, svalue) VALUES(?1, ?2, ?3, ?4, ?5)";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

// How long opening keeps trying while another process holds the file (it may be creating it
// at the same moment: switching a new file to the write-ahead log can fail at once with
// "locked" instead of waiting on the busy timeout).
constexpr auto kBusyPatience = std::chrono::seconds(5);
constexpr int kBusyTimeoutMs = 2000;

// Codes that say the bytes are not a sound database, as opposed to a file that could not be
// reached (busy, permissions, I/O), which must never be moved aside.
bool isDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

bool isBusy(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

}  // namespace

SqlitePrefStore::Impl::Opened SqlitePrefStore::Impl::tryOpen(const std::string& file,
                                                             std::string& why) {
    const auto giveUp = std::chrono::steady_clock::now() + kBusyPatience;
    writeFault.reset();
    for (;;) {
        int rc = SQLITE_OK;
        Opened result = tryOpenOnce(file, why, rc, OpenAs::Write);
        if (result == Opened::Ok) return result;
        noteError(rc);
        close();
        table.clear();
        if (isBusy(rc) && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        // A sound save the system lets us only read (a read-only folder or file system, a
        // disk too full for the log) is read all the same.
        if (result == Opened::Failed && file == path && !isBusy(rc)) return openForReading(why);
        return result;
    }
}

namespace {

// A file: address for SQLite, with the characters that would end or change the name escaped.
std::string fileUri(const std::string& path, const char* query) {
    std::error_code ec;
    std::string absolute = std::filesystem::absolute(path, ec).string();
    if (ec) absolute = path;
    std::string uri = "file://";
    for (unsigned char c : absolute) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += char(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        }
    }
    return uri + "?" + query;
}

}  // namespace

SqlitePrefStore::Impl::Opened SqlitePrefStore::Impl::openForReading(std::string& why) {
    const int writeRc = lastRc, writeErrno = lastErrno;
    const std::string writeWhy = why;
    const StoreFault fault = accessFault(path, writeRc, writeErrno);
    std::error_code ec;
    // Reading as unchanging ignores any log beside the file: only when there is none to read.
    const bool noLog = !std::filesystem::exists(path + "-wal", ec) ||
                       std::filesystem::file_size(path + "-wal", ec) == 0;
    for (OpenAs as : {OpenAs::Read, OpenAs::ReadUnchanging}) {
        if (as == OpenAs::ReadUnchanging && !noLog) break;
        int rc = SQLITE_OK;
        std::string readWhy;
        Opened result = tryOpenOnce(path, readWhy, rc, as);
        if (result == Opened::Ok) {
            if (mode == Mode::ReadOnly && !failing) {
                failing = true;  // told here, not again at the first change
                log.error("store: " + path + " cannot be opened for writing (" + writeWhy +
                          "); its values are read, changes are kept in memory and written once "
                          "it can be written again");
                report(StoreReport::Kind::NotWritten, fault);
            }
            return result;
        }
        close();
        table.clear();
        if (result == Opened::Damaged) {
            why = readWhy;
            return result;
        }
    }
    // What is told is why writing failed, not what the last way of reading said.
    lastRc = writeRc;
    lastErrno = writeErrno;
    why = writeWhy;
    writeFault = fault;
    return Opened::Failed;
}

SqlitePrefStore::Impl::Opened SqlitePrefStore::Impl::tryOpenOnce(const std::string& file,
                                                                 std::string& why, int& rc,
                                                                 OpenAs as) {
    if (as == OpenAs::Write)
        rc =
            sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    else if (as == OpenAs::Read)
        rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    else
        rc = sqlite3_open_v2(fileUri(file, "immutable=1").c_str(), &db,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    auto fail = [&](int code) {
        rc = code;
        why = db ? sqlite3_errmsg(db) : "cannot open";
        return isDamage(code) ? Opened::Damaged : Opened::Failed;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // A file the system lets us only read opens read-only: its values are read all the same,
    // and nothing may be created in it.
    const bool readOnly = sqlite3_db_readonly(db, "main") == 1;

    if (!readOnly) {
        if ((rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr)) !=
            SQLITE_OK)
            return fail(rc);
        const char* syncPragma =
            sync == SyncMode::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
        if ((rc = sqlite3_exec(db, syncPragma, nullptr, nullptr, nullptr)) != SQLITE_OK)
            return fail(rc);
    }
    {
        // Every page, at every start: on a player's save of 20 KiB the full check costs about
        // what the quick one does (0.07 ms against 0.05, beside the connection's 0.55 ms), and
        // under 1 ms at 18 times that size (bench/save_bench.cpp), so the full one it is.
        Statement check;
        if ((rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check.stmt, nullptr)) !=
            SQLITE_OK)
            return fail(rc);
        rc = sqlite3_step(check.stmt);
        if (rc != SQLITE_ROW) return fail(rc);
        auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
        if (!verdict || std::string_view(verdict) != "ok") {
            why = std::string("integrity_check: ") + (verdict ? verdict : "no answer");
            return Opened::Damaged;
        }
    }
    {
        Statement has;
        if ((rc = sqlite3_prepare_v2(db, kHasTable, -1, &has.stmt, nullptr)) != SQLITE_OK)
            return fail(rc);
        rc = sqlite3_step(has.stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc);
        const bool hasTable = rc == SQLITE_ROW;
        rc = SQLITE_OK;
        if (!hasTable && file == path) {
            // A save emptied of its table beside copies of it lost the player's values.
            if (missingTableIsDamage) {
                why = "no table of values";
                return Opened::Damaged;
            }
            noTable = true;
        }
        if (!hasTable && readOnly) {  // nothing stored
            mode = Mode::ReadOnly;
            return Opened::Ok;
        }
    }
    if (!readOnly) {
        if ((rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK)
            return fail(rc);
        // A table "prefs" of another shape fails here: the file is not one of ours.
        if (!prepareWrites(rc)) {
            Opened r = fail(rc);
            return (rc & 0xff) == SQLITE_ERROR ? Opened::Damaged : r;
        }
    }
    if (!loadRows(why, rc))
        return isDamage(rc) || (rc & 0xff) == SQLITE_ERROR ? Opened::Damaged : Opened::Failed;
    mode = readOnly ? Mode::ReadOnly : Mode::Writable;
    if (readOnly && file == path && as == OpenAs::Write) {
        failing = true;  // told here, not again at the first change
        log.error("store: " + path +
                  " opens read-only; its values are read, changes are kept in memory and "
                  "written once it can be written again");
        report(StoreReport::Kind::NotWritten, accessFault(path, SQLITE_READONLY, 0));
    }
    return Opened::Ok;
}

// Another game holds the file: its values are read as they stand (its log and index are the
// holder's, and reading changes neither), and the connection closes at once.
void SqlitePrefStore::Impl::readInUse() {
    mode = Mode::InUse;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::string why;
    bool read = rc == SQLITE_OK;
    if (read) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        Statement has;
        read = sqlite3_prepare_v2(db, kHasTable, -1, &has.stmt, nullptr) == SQLITE_OK &&
               (rc = sqlite3_step(has.stmt)) == SQLITE_ROW;
        read = read && loadRows(why, rc);
    }
    if (!read) table.clear();
    close();
    report(StoreReport::Kind::InUse);
}

bool SqlitePrefStore::Impl::prepareWrites(int& rc) {
    for (auto [sql, stmt] :
         {std::pair{kUpsert, &upsert}, {kDelete, &remove}, {kDeleteAll, &removeAll}}) {
        if ((rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr)) !=
            SQLITE_OK)
            return false;
    }
    return true;
}

bool SqlitePrefStore::Impl::loadRows(std::string& why, int& rc) {
    Statement select;
    if ((rc = sqlite3_prepare_v2(db, kSelectAll, -1, &select.stmt, nullptr)) != SQLITE_OK) {
        why = sqlite3_errmsg(db);
        return false;
    }
    unreadable.clear();
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW)
        readSaveRow(select.stmt, table, unreadable, &log);
    if (rc != SQLITE_DONE) {
        why = sqlite3_errmsg(db);
        return false;
    }
    rc = SQLITE_OK;
    return true;
}

void SqlitePrefStore::Impl::close() {
    for (sqlite3_stmt** s : {&upsert, &remove, &removeAll}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    sqlite3_close(db);
    db = nullptr;
}

bool SqlitePrefStore::Impl::step(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) noteError(rc);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE;
}

bool SqlitePrefStore::Impl::exec(const char* sql) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) noteError(rc);
    return rc == SQLITE_OK;
}

bool SqlitePrefStore::Impl::writeRow(std::string_view key, const PrefValue& value) {
    sqlite3_bind_text(upsert, 1, key.data(), int(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, int(prefTypeOf(value)));
    sqlite3_bind_null(upsert, 3);
    sqlite3_bind_null(upsert, 4);
    sqlite3_bind_null(upsert, 5);
    if (auto* i = std::get_if<std::int32_t>(&value)) sqlite3_bind_int(upsert, 3, *i);
    if (auto* f = std::get_if<float>(&value)) {
        // The bits keep -0 and NaN, which SQLite's REAL does not; the number is for readers.
        sqlite3_bind_int(upsert, 3, bitCast<std::int32_t>(*f));
        if (!std::isnan(*f)) sqlite3_bind_double(upsert, 4, double(*f));
    }
    if (auto* s = std::get_if<std::string>(&value))
        sqlite3_bind_text(upsert, 5, s->data(), int(s->size()), SQLITE_STATIC);
    bool ok = step(upsert);
    sqlite3_clear_bindings(upsert);  // the bound text belongs to the caller
    return ok;
}

bool SqlitePrefStore::Impl::eraseRow(std::string_view key) {
    sqlite3_bind_text(remove, 1, key.data(), int(key.size()), SQLITE_STATIC);
    bool ok = step(remove);
    sqlite3_clear_bindings(remove);
    return ok;
}

// A file that opened read-only is tried again for writing once the system allows it (asked
// first, which costs one call, not an open).
bool SqlitePrefStore::Impl::reopenForWriting() {
    // A save read where no lock could be had: another game may have taken it since.
    if (!lock.held() &&
        lock.acquire(path, std::chrono::milliseconds(0)) == SaveLock::Result::InUse) {
        lastRc = SQLITE_BUSY;
        lastErrno = 0;
        lastError = "in use by another process";
        return false;
    }
    if (::access(path.c_str(), W_OK) != 0) {
        lastRc = SQLITE_READONLY;
        lastErrno = errno;
        lastError = std::strerror(errno);
        return false;
    }
    close();
    clearStaleSideFiles(path);
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        if (sqlite3_db_readonly(db, "main") == 1) rc = SQLITE_READONLY;
    }
    const char* syncPragma =
        sync == SyncMode::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
    if (rc == SQLITE_OK && exec("PRAGMA journal_mode=WAL") && exec(syncPragma) &&
        exec(kCreateTable) && prepareWrites(rc)) {
        mode = Mode::Writable;
        // Keys never changed in this session may be missing from a file that had no table.
        for (auto& e : table.entries()) pendingKeys.insert(e.key);
        return true;
    }
    noteError(rc == SQLITE_OK ? lastRc : rc);
    close();
    // Reading goes on from memory; the next change tries again.
    return false;
}

bool SqlitePrefStore::Impl::commit(std::string_view key, const char* what) {
    if (pendingKeys.empty() && !pendingClear) return true;
    if (mode == Mode::NotRead || mode == Mode::InUse) return false;
    bool ok = mode == Mode::Writable || reopenForWriting();
    if (ok) {
        const bool single = !pendingClear && pendingKeys.size() == 1;
        if (single) {
            const std::string& k = *pendingKeys.begin();
            const PrefValue* v = table.find(k);
            ok = v ? writeRow(k, *v) : eraseRow(k);
        } else {
            ok = exec("BEGIN IMMEDIATE");
            if (ok && pendingClear) {
                // The rows a failed clearing left are stale, including those of keys written
                // since: write back the whole table.
                ok = step(removeAll);
                for (auto& e : table.entries()) ok = ok && writeRow(e.key, e.value);
            } else {
                for (auto it = pendingKeys.begin(); ok && it != pendingKeys.end(); ++it) {
                    const PrefValue* v = table.find(*it);
                    ok = v ? writeRow(*it, *v) : eraseRow(*it);
                }
            }
            ok = ok && exec("COMMIT");
            if (!ok) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    if (ok) {
        pendingKeys.clear();
        pendingClear = false;
        ++changes;
        saveCommitted();
        if (failing) {
            log.info("store: writes to " + path + " work again");
            report(StoreReport::Kind::Written);
        }
        failing = false;
        return true;
    }
    if (!failing) {
        log.error("store: could not " + std::string(what) + " " + std::string(key) + " in " + path +
                  " (" + lastError +
                  (lastErrno ? std::string(": ") + std::strerror(lastErrno) : std::string()) +
                  "); kept in memory, tried again at the next change");
        report(StoreReport::Kind::NotWritten, faultOf(lastRc, lastErrno));
    }
    failing = true;
    return false;
}

void SqlitePrefStore::Impl::checkpoint() {
    if (!db || mode != Mode::Writable) return;
    // Truncating the log once it is folded in leaves nothing of it to damage; a reader of
    // another process (lingfu prefs) makes it a plain checkpoint instead of a wait.
    sqlite3_busy_timeout(db, 0);
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
}

SqlitePrefStore::SqlitePrefStore(std::string path, Log& log, SyncMode sync,
                                 SaveValuesCheck valuesCheck,
                                 std::chrono::milliseconds lockPatience)
    : impl_(std::make_unique<Impl>(std::move(path), log, sync)) {
    impl_->valuesCheck = std::move(valuesCheck);
    impl_->open(lockPatience);
}

SqlitePrefStore::~SqlitePrefStore() = default;

std::int32_t SqlitePrefStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    return impl_->table.getInt(key, defaultValue);
}

float SqlitePrefStore::getFloat(std::string_view key, float defaultValue) const {
    return impl_->table.getFloat(key, defaultValue);
}

std::string SqlitePrefStore::getString(std::string_view key, std::string_view defaultValue) const {
    return impl_->table.getString(key, defaultValue);
}

bool SqlitePrefStore::hasKey(std::string_view key) const {
    return impl_->table.has(key);
}

const PrefValue* SqlitePrefStore::find(std::string_view key) const {
    return impl_->table.find(key);
}

bool SqlitePrefStore::setInt(std::string_view key, std::int32_t value) {
    impl_->table.set(key, value);
    impl_->pendingKeys.emplace(key);
    return impl_->commit(key, "write");
}

bool SqlitePrefStore::setFloat(std::string_view key, float value) {
    impl_->table.set(key, value);
    impl_->pendingKeys.emplace(key);
    return impl_->commit(key, "write");
}

bool SqlitePrefStore::setString(std::string_view key, std::string_view value) {
    impl_->table.set(key, std::string(value));
    impl_->pendingKeys.emplace(key);
    return impl_->commit(key, "write");
}

bool SqlitePrefStore::deleteKey(std::string_view key) {
    impl_->table.erase(key);
    impl_->pendingKeys.emplace(key);
    return impl_->commit(key, "delete");
}

bool SqlitePrefStore::applyBatch(const PrefBatch& batch) {
    // All of them pending at once: the commit writes (and deletes) them in one transaction,
    // and on failure retries them together at the next change.
    for (const std::string& k : batch.deletes) {
        impl_->table.erase(k);
        impl_->pendingKeys.emplace(k);
    }
    for (const PrefEntry& e : batch.writes) {
        impl_->table.set(e.key, e.value);
        impl_->pendingKeys.emplace(e.key);
    }
    std::string_view first = !batch.deletes.empty()  ? std::string_view(batch.deletes.front())
                             : !batch.writes.empty() ? std::string_view(batch.writes.front().key)
                                                     : std::string_view("nothing");
    // A batch is a moment that matters (a run settled, a purchase): folded into the main
    // file at once, it no longer hangs on the log.
    if (!impl_->commit(first, "write")) return false;
    impl_->checkpoint();
    return true;
}

bool SqlitePrefStore::deleteAll() {
    impl_->playerReset = true;
    impl_->table.clear();
    // Every key is now gone from memory; what is left to write is the clearing itself.
    impl_->pendingKeys.clear();
    impl_->pendingClear = true;
    return impl_->commit("all keys", "delete");
}

bool SqlitePrefStore::flush() {
    if (!impl_->commit("the changed keys", "write")) return false;
    // Folding the log back into the main file keeps it short, and leaves nothing that a
    // damaged log could take with it.
    impl_->checkpoint();
    return impl_->mode != Impl::Mode::NotRead && impl_->mode != Impl::Mode::InUse;
}

std::vector<PrefEntry> SqlitePrefStore::entries() const {
    return impl_->table.entries();
}

bool SqlitePrefStore::isPersistent() const {
    return impl_->mode != Impl::Mode::NotRead && impl_->mode != Impl::Mode::InUse;
}

bool SqlitePrefStore::inUse() const {
    return impl_->mode == Impl::Mode::InUse;
}

bool SqlitePrefStore::writable() const {
    return impl_->mode == Impl::Mode::Writable;
}

const std::string& SqlitePrefStore::setAsidePath() const {
    return impl_->setAside;
}

const std::string& SqlitePrefStore::path() const {
    return impl_->path;
}

std::vector<StoreReport> SqlitePrefStore::takeReports() {
    return std::exchange(impl_->reports, {});
}

}  // namespace lf
