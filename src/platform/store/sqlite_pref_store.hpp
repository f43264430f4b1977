// The PrefStore of the real game: one SQLite file (write-ahead log, one connection), read
// once at open into memory; every write is committed before it returns, so a value whose
// write has returned survives the process being killed at any moment.
#pragma once

#include <memory>
#include <string>

#include "platform/store/pref_store.hpp"

namespace lf {

class Log;

// How hard a commit waits for the disk. Both survive a killed process (the log is in the
// operating system's hands once the write returns); Full also survives losing power.
enum class SyncMode { Full, Normal };

class SqlitePrefStore : public PrefStore {
public:
    // Opens (or creates) the store at path. A file there that is not a sound store (not
    // SQLite, truncated, corrupt, empty, another schema) is moved aside (see
    // save_file_recovery.hpp) and the store starts empty; a file that cannot be opened at all
    // (missing folder, permissions, locked) is left alone and the store runs in memory only.
    // Either is written to log, which must outlive the store.
    SqlitePrefStore(std::string path, Log& log, SyncMode sync = SyncMode::Full);
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    float getFloat(std::string_view key, float defaultValue = 0) const override;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const override;
    bool hasKey(std::string_view key) const override;

    bool setInt(std::string_view key, std::int32_t value) override;
    bool setFloat(std::string_view key, float value) override;
    bool setString(std::string_view key, std::string_view value) override;
    bool deleteKey(std::string_view key) override;
    bool deleteAll() override;
    // One transaction: a failed batch is kept in memory and retried as a whole by flush().
    bool applyBatch(const PrefBatch& batch) override;
    bool flush() override;
    std::vector<PrefEntry> entries() const override;

    // False when no file backs the store (it could not be opened): every write then fails.
    bool isPersistent() const;
    // Where a damaged file found at open was moved; empty when none was.
    const std::string& setAsidePath() const;
    const std::string& path() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace lf
