// Reading the rows of a save's table of values: shared by the store's own load and by the
// check of a backup copy's values, so both read a row the same way.
#pragma once

#include <string>
#include <vector>

#include "platform/store/memory_pref_store.hpp"

struct sqlite3_stmt;

namespace lf {

class Log;
class PrefTable;

// One row of store_sql::kSelectAll into table. A row whose value cell does not hold its
// type's value (NULL, text under a number) is read as before (0, NaN, empty) and its key added
// to unreadable; a row of an unknown type is left out (logged) and added too.
void readSaveRow(sqlite3_stmt* row, PrefTable& table, std::vector<std::string>& unreadable,
                 Log* log);

// A store in memory holding entries.
MemoryPrefStore storeOf(const std::vector<PrefEntry>& entries);

struct SaveFileValues {
    bool ok = false;
    std::string why;
    MemoryPrefStore values;
    std::vector<std::string> unreadable;
};

// The values of the save file at file, opened read-only (a file checkSaveFile passed).
void readSaveFileValues(const std::string& file, SaveFileValues& out);

}  // namespace lf
