/*
 * Turns the rows of a save's table into typed values, one row at a time, and loads a whole file
 * that way over a read-only connection. Rows pass through a PrefTable and then into a memory
 * store, which is handed over only when the last row has been read. A value of the wrong kind does
 * not stop the load; its key is listed as unreadable instead.
 */
#include "platform/store/save_rows.hpp"

#include <sqlite3.h>

#include <cmath>

#include "platform/os/bit_cast.hpp"
#include "platform/os/log.hpp"
#include "platform/store/pref_table.hpp"
#include "platform/store/store_schema.hpp"

namespace lf {

void readSaveRow(sqlite3_stmt* row, PrefTable& table, std::vector<std::string>& unreadable,
                 Log* log) {
    // SQLite gives a null pointer for an empty blob, hence the fallback to "".
    auto* k = reinterpret_cast<const char*>(sqlite3_column_blob(row, 0));
    std::string key(k ? k : "", std::size_t(sqlite3_column_bytes(row, 0)));
    // Types are taken before any value is read, since a converting read can leave the reported
    // type undefined.
    const int ivalue = sqlite3_column_type(row, 2), fvalue = sqlite3_column_type(row, 3);
    switch (sqlite3_column_int(row, 1)) {
        case int(PrefType::Int):
            // The key is reported, yet SQLite's conversion is still stored: text "12abc" becomes
            // 12, NULL becomes 0.
            if (ivalue != SQLITE_INTEGER) unreadable.push_back(key);
            table.set(key, std::int32_t(sqlite3_column_int(row, 2)));
            break;
        case int(PrefType::Float):
            // An integer here holds the float's bit pattern, not its amount: 1065353216 is 1.0.
            if (ivalue == SQLITE_INTEGER) {
                table.set(key, bitCast<float>(std::int32_t(sqlite3_column_int(row, 2))));
            } else if (fvalue == SQLITE_NULL) {
                unreadable.push_back(key);
                // As NaN, the key still exists as a float, and reading it as an int gives the
                // caller's default.
                table.set(key, std::nanf(""));
            } else {
                if (fvalue != SQLITE_FLOAT) unreadable.push_back(key);
                table.set(key, float(sqlite3_column_double(row, 3)));
            }
            break;
        case int(PrefType::String): {
            if (sqlite3_column_type(row, 4) == SQLITE_NULL) unreadable.push_back(key);
            auto* s = reinterpret_cast<const char*>(sqlite3_column_blob(row, 4));
            table.set(key, std::string(s ? s : "", std::size_t(sqlite3_column_bytes(row, 4))));
            break;
        }
        default:
            unreadable.push_back(key);
            if (log) log->error("store: key " + key + " has an unknown type; ignored");
    }
}

MemoryPrefStore storeOf(const std::vector<PrefEntry>& entries) {
    MemoryPrefStore store;
    for (const PrefEntry& e : entries) {
        // Exactly one of the three pointers is non-null, so each entry is written once with its
        // own type.
        if (auto* i = std::get_if<std::int32_t>(&e.value)) store.setInt(e.key, *i);
        if (auto* f = std::get_if<float>(&e.value)) store.setFloat(e.key, *f);
        if (auto* s = std::get_if<std::string>(&e.value)) store.setString(e.key, *s);
    }
    return store;
}

void readSaveFileValues(const std::string& file, SaveFileValues& out) {
    sqlite3* db = nullptr;
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, store_sql::kSelectAll, -1, &rows, nullptr) != SQLITE_OK) {
        out.why = db ? sqlite3_errmsg(db) : "cannot open";
    } else {
        PrefTable table;
        int rc;
        // Any end other than SQLITE_DONE is a failure; keys already listed as unreadable stay in
        // out.
        while ((rc = sqlite3_step(rows)) == SQLITE_ROW)
            readSaveRow(rows, table, out.unreadable, nullptr);
        if (rc == SQLITE_DONE) {
            out.values = storeOf(table.entries());
            out.ok = true;
        } else {
            out.why = sqlite3_errmsg(db);
        }
    }
    // Runs on every path, as both calls accept null and a failed open can still leave a handle.
    // The statement goes first, or the close would be refused as busy.
    sqlite3_finalize(rows);
    sqlite3_close(db);
}

}  // namespace lf
