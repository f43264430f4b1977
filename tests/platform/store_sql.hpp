// One SQL statement run on a save file from outside the store, as another program or a
// damaged disk would change it: the file opened, the statement run, the file closed.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace lf::test {

inline void execSql(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

}  // namespace lf::test
