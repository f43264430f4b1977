#include "platform/store/sqlite_pref_store.hpp"

#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "platform/os/log.hpp"
#include "platform/store/pref_table.hpp"
#include "platform/store/save_file_recovery.hpp"

namespace lf {

namespace {

// WITHOUT ROWID: the key is the only lookup, so the table is its own index.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "ivalue INTEGER, fvalue REAL, svalue TEXT) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, type, ivalue, fvalue, svalue FROM prefs";
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO prefs(key, type, ivalue, fvalue, svalue) VALUES(?1, ?2, ?3, ?4, ?5)";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

enum class Opened { Ok, Damaged, Failed };

// Codes that say the bytes are not a sound database, as opposed to a file that could not be
// reached (busy, permissions, I/O), which must never be moved aside.
bool isDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

}  // namespace

struct SqlitePrefStore::Impl {
    Impl(std::string p, Log& l, SyncMode s) : path(std::move(p)), log(l), sync(s), table(&l) {}
    ~Impl() { close(); }

    std::string path;
    Log& log;
    SyncMode sync;
    PrefTable table;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    std::string setAside;
    // What is in memory but maybe not on disk, after failed writes: flush() retries it.
    std::set<std::string, std::less<>> pendingKeys;
    bool pendingClear = false;
    bool failing = false;  // the last write failed; logged once per run of failures

    void open();
    Opened tryOpen(std::string& why);
    bool loadRows(std::string& why, int& rc);
    void close();
    std::string error() const { return db ? sqlite3_errmsg(db) : "cannot open"; }

    bool writeRow(std::string_view key, const PrefValue& value);
    bool eraseRow(std::string_view key);
    bool eraseAllRows();
    bool step(sqlite3_stmt* stmt);
    bool exec(const char* sql);
    bool retryPending();
    bool afterWrite(bool ok, std::string_view key, const char* what);
};

void SqlitePrefStore::Impl::open() {
    std::string why;
    Opened result = tryOpen(why);
    if (result == Opened::Damaged) {
        close();
        table.clear();
        std::string moveError;
        setAside = moveDamagedFileAside(path, moveError);
        if (setAside.empty()) {
            log.error("store: " + path + " is damaged (" + why +
                      ") and could not be moved aside (" + moveError +
                      "); keeping saved data in memory only");
            return;
        }
        log.error("store: " + path + " is damaged (" + why + "); moved it to " + setAside +
                  " and starting from the defaults");
        if (!moveError.empty()) {
            log.error("store: " + moveError + "; keeping saved data in memory only");
            return;
        }
        result = tryOpen(why);
    }
    if (result != Opened::Ok) {
        close();
        table.clear();
        log.error("store: cannot open " + path + " (" + why +
                  "); keeping saved data in memory only");
    }
}

Opened SqlitePrefStore::Impl::tryOpen(std::string& why) {
    std::error_code ec;
    // An empty file is what a process killed while creating the store leaves: SQLite writes the
    // first page before any write can return, so nothing was lost and the file opens as new.
    // A main file that is not SQLite's is damaged even when a log beside it could stand in
    // for its pages: that log belongs to some other file.
    if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) > 0 &&
        !ec) {
        std::ifstream in(path, std::ios::binary);
        char header[16] = {};
        in.read(header, sizeof header);
        if (in.gcount() < std::streamsize(sizeof header) ||
            std::memcmp(header, "SQLite format 3", 16) != 0) {
            why = "not a SQLite file";
            return Opened::Damaged;
        }
    }
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code) {
        why = error();
        return isDamage(code) ? Opened::Damaged : Opened::Failed;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);

    if ((rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc);
    const char* syncPragma =
        sync == SyncMode::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
    if ((rc = sqlite3_exec(db, syncPragma, nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc);

    {
        Statement check;
        if ((rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check.stmt, nullptr)) !=
            SQLITE_OK)
            return fail(rc);
        rc = sqlite3_step(check.stmt);
        if (rc != SQLITE_ROW) return fail(rc);
        auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
        if (!verdict || std::string_view(verdict) != "ok") {
            why = std::string("quick_check: ") + (verdict ? verdict : "no answer");
            return Opened::Damaged;
        }
    }

    if ((rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc);
    // A table "prefs" of another shape fails here: the file is not one of ours.
    for (auto [sql, stmt] :
         {std::pair{kUpsert, &upsert}, {kDelete, &remove}, {kDeleteAll, &removeAll}}) {
        if ((rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr)) !=
            SQLITE_OK) {
            why = error();
            return (rc & 0xff) == SQLITE_ERROR || isDamage(rc) ? Opened::Damaged : Opened::Failed;
        }
    }
    if (!loadRows(why, rc))
        return isDamage(rc) || (rc & 0xff) == SQLITE_ERROR ? Opened::Damaged : Opened::Failed;
    return Opened::Ok;
}

bool SqlitePrefStore::Impl::loadRows(std::string& why, int& rc) {
    Statement select;
    if ((rc = sqlite3_prepare_v2(db, kSelectAll, -1, &select.stmt, nullptr)) != SQLITE_OK) {
        why = error();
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
                    table.set(key, std::bit_cast<float>(
                                       std::int32_t(sqlite3_column_int(select.stmt, 2))));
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
        why = error();
        return false;
    }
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
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE;
}

bool SqlitePrefStore::Impl::exec(const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqlitePrefStore::Impl::writeRow(std::string_view key, const PrefValue& value) {
    if (!db) return false;
    sqlite3_bind_text(upsert, 1, key.data(), int(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, int(prefTypeOf(value)));
    sqlite3_bind_null(upsert, 3);
    sqlite3_bind_null(upsert, 4);
    sqlite3_bind_null(upsert, 5);
    if (auto* i = std::get_if<std::int32_t>(&value)) sqlite3_bind_int(upsert, 3, *i);
    if (auto* f = std::get_if<float>(&value)) {
        // The bits keep -0 and NaN, which SQLite's REAL does not; the number is for readers.
        sqlite3_bind_int(upsert, 3, std::bit_cast<std::int32_t>(*f));
        if (!std::isnan(*f)) sqlite3_bind_double(upsert, 4, double(*f));
    }
    if (auto* s = std::get_if<std::string>(&value))
        sqlite3_bind_text(upsert, 5, s->data(), int(s->size()), SQLITE_STATIC);
    bool ok = step(upsert);
    sqlite3_clear_bindings(upsert);  // the bound text belongs to the caller
    return ok;
}

bool SqlitePrefStore::Impl::eraseRow(std::string_view key) {
    if (!db) return false;
    sqlite3_bind_text(remove, 1, key.data(), int(key.size()), SQLITE_STATIC);
    bool ok = step(remove);
    sqlite3_clear_bindings(remove);
    return ok;
}

bool SqlitePrefStore::Impl::eraseAllRows() {
    return db && step(removeAll);
}

bool SqlitePrefStore::Impl::afterWrite(bool ok, std::string_view key, const char* what) {
    if (ok) {
        if (auto it = pendingKeys.find(key); it != pendingKeys.end()) pendingKeys.erase(it);
        if (failing) log.info("store: writes to " + path + " work again");
        failing = false;
        return true;
    }
    pendingKeys.emplace(key);
    if (!failing && db)
        log.error("store: could not " + std::string(what) + " " + std::string(key) + " in " + path +
                  " (" + error() + "); kept in memory for now");
    failing = true;
    return false;
}

bool SqlitePrefStore::Impl::retryPending() {
    if (!db) return false;
    if (pendingKeys.empty() && !pendingClear) return true;
    if (!exec("BEGIN IMMEDIATE")) return false;
    bool ok = true;
    if (pendingClear) {
        // The rows the failed clearing left are stale, including those of keys written
        // since: write back the whole table.
        ok = eraseAllRows();
        for (auto& e : table.entries()) ok = ok && writeRow(e.key, e.value);
    } else {
        for (auto it = pendingKeys.begin(); ok && it != pendingKeys.end(); ++it) {
            const PrefValue* v = table.find(*it);
            ok = v ? writeRow(*it, *v) : eraseRow(*it);
        }
    }
    if (ok && exec("COMMIT")) {
        pendingKeys.clear();
        pendingClear = false;
        if (failing) log.info("store: writes to " + path + " work again");
        failing = false;
        return true;
    }
    exec("ROLLBACK");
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

bool SqlitePrefStore::setInt(std::string_view key, std::int32_t value) {
    impl_->table.set(key, value);
    return impl_->afterWrite(impl_->writeRow(key, value), key, "write");
}

bool SqlitePrefStore::setFloat(std::string_view key, float value) {
    impl_->table.set(key, value);
    return impl_->afterWrite(impl_->writeRow(key, value), key, "write");
}

bool SqlitePrefStore::setString(std::string_view key, std::string_view value) {
    PrefValue v{std::string(value)};
    bool ok = impl_->writeRow(key, v);
    impl_->table.set(key, std::move(v));
    return impl_->afterWrite(ok, key, "write");
}

bool SqlitePrefStore::deleteKey(std::string_view key) {
    impl_->table.erase(key);
    return impl_->afterWrite(impl_->eraseRow(key), key, "delete");
}

bool SqlitePrefStore::applyBatch(const PrefBatch& batch) {
    Impl& m = *impl_;
    for (const std::string& k : batch.deletes) m.table.erase(k);
    for (const PrefEntry& e : batch.writes) m.table.set(e.key, e.value);
    bool ok = m.db && m.exec("BEGIN IMMEDIATE");
    if (ok) {
        for (const std::string& k : batch.deletes) ok = ok && m.eraseRow(k);
        for (const PrefEntry& e : batch.writes) ok = ok && m.writeRow(e.key, e.value);
        ok = ok && m.exec("COMMIT");
        if (!ok) m.exec("ROLLBACK");
    }
    // On failure every key of the batch is pending, and flush() retries them in one
    // transaction (a pending key that is absent from memory is deleted there).
    bool result = true;
    for (const std::string& k : batch.deletes) result = m.afterWrite(ok, k, "delete") && result;
    for (const PrefEntry& e : batch.writes) result = m.afterWrite(ok, e.key, "write") && result;
    return result;
}

bool SqlitePrefStore::deleteAll() {
    impl_->table.clear();
    // Every key is now gone from memory; what is left to retry is the clearing itself.
    impl_->pendingKeys.clear();
    if (impl_->eraseAllRows()) {
        impl_->pendingClear = false;
        return true;
    }
    impl_->pendingClear = true;
    if (impl_->db)
        impl_->log.error("store: could not delete all keys in " + impl_->path + " (" +
                         impl_->error() + "); kept in memory for now");
    return false;
}

bool SqlitePrefStore::flush() {
    if (!impl_->retryPending()) return false;
    // Folding the log back into the main file keeps it short; it is not needed for safety.
    sqlite3_wal_checkpoint_v2(impl_->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return true;
}

std::vector<PrefEntry> SqlitePrefStore::entries() const {
    return impl_->table.entries();
}

bool SqlitePrefStore::isPersistent() const {
    return impl_->db != nullptr;
}

const std::string& SqlitePrefStore::setAsidePath() const {
    return impl_->setAside;
}

const std::string& SqlitePrefStore::path() const {
    return impl_->path;
}

}  // namespace lf
