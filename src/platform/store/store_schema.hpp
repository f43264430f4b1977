// The one table of a save file, as SQL: shared by the store and by the check that tells a
// sound backup copy from a damaged one.
#pragma once

namespace lf::store_sql {

// WITHOUT ROWID: the key is the only lookup, so the table is its own index.
inline constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "ivalue INTEGER, fvalue REAL, svalue TEXT) WITHOUT ROWID";
inline constexpr const char* kHasTable =
    "SELECT 1 FROM sqlite_master WHERE type='table' AND name='prefs'";
inline constexpr const char* kSelectAll = "SELECT key, type, ivalue, fvalue, svalue FROM prefs";

}  // namespace lf::store_sql
