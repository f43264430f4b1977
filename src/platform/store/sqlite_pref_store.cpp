#include "platform/store/sqlite_pref_store.hpp"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>
#include <utility>

#include "platform/os/bit_cast.hpp"
#include "platform/os/log.hpp"
#include "platform/store/save_file_check.hpp"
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
    for (;;) {
        int rc = SQLITE_OK;
        Opened result = tryOpenOnce(file, why, rc);
        if (result == Opened::Ok) return result;
        noteError(rc);
        close();
        table.clear();
        if (!isBusy(rc) || std::chrono::steady_clock::now() >= giveUp) return result;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

SqlitePrefStore::Impl::Opened SqlitePrefStore::Impl::tryOpenOnce(const std::string& file,
                                                                 std::string& why, int& rc) {
    rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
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
    if (readOnly) {
        Statement has;
        if ((rc = sqlite3_prepare_v2(db, kHasTable, -1, &has.stmt, nullptr)) != SQLITE_OK)
            return fail(rc);
        rc = sqlite3_step(has.stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc);
        if (rc == SQLITE_DONE) {  // no table yet: nothing stored
            mode = Mode::ReadOnly;
            rc = SQLITE_OK;
            return Opened::Ok;
        }
    } else {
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
    if (readOnly && file == path) {
        failing = true;  // told here, not again at the first change
        log.error("store: " + path +
                  " opens read-only; its values are read, changes are kept in memory and "
                  "written once it can be written again");
        report(StoreReport::Kind::NotWritten, StoreFault::ReadOnly);
    }
    return Opened::Ok;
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
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
        auto* k = reinterpret_cast<const char*>(sqlite3_column_blob(select.stmt, 0));
        std::string key(k ? k : "", std::size_t(sqlite3_column_bytes(select.stmt, 0)));
        switch (sqlite3_column_int(select.stmt, 1)) {
            case int(PrefType::Int):
                table.set(key, std::int32_t(sqlite3_column_int(select.stmt, 2)));
                break;
            case int(PrefType::Float):
                if (sqlite3_column_type(select.stmt, 2) == SQLITE_INTEGER)
                    table.set(key,
                              bitCast<float>(std::int32_t(sqlite3_column_int(select.stmt, 2))));
                else if (sqlite3_column_type(select.stmt, 3) == SQLITE_NULL)
                    table.set(key, std::nanf(""));
                else
                    table.set(key, float(sqlite3_column_double(select.stmt, 3)));
                break;
            case int(PrefType::String): {
                auto* s = reinterpret_cast<const char*>(sqlite3_column_blob(select.stmt, 4));
                table.set(key, std::string(s ? s : "",
                                           std::size_t(sqlite3_column_bytes(select.stmt, 4))));
                break;
            }
            default:
                log.error("store: key " + key + " has an unknown type; ignored");
        }
    }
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
    if (mode == Mode::NotRead) return false;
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

SqlitePrefStore::SqlitePrefStore(std::string path, Log& log, SyncMode sync)
    : impl_(std::make_unique<Impl>(std::move(path), log, sync)) {
    impl_->open();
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
    return impl_->commit(first, "write");
}

bool SqlitePrefStore::deleteAll() {
    impl_->table.clear();
    // Every key is now gone from memory; what is left to write is the clearing itself.
    impl_->pendingKeys.clear();
    impl_->pendingClear = true;
    return impl_->commit("all keys", "delete");
}

bool SqlitePrefStore::flush() {
    if (!impl_->commit("the changed keys", "write")) return false;
    // Folding the log back into the main file keeps it short; it is not needed for safety.
    if (impl_->db && impl_->mode == Impl::Mode::Writable)
        sqlite3_wal_checkpoint_v2(impl_->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return impl_->mode != Impl::Mode::NotRead;
}

std::vector<PrefEntry> SqlitePrefStore::entries() const {
    return impl_->table.entries();
}

bool SqlitePrefStore::isPersistent() const {
    return impl_->mode != Impl::Mode::NotRead;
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
