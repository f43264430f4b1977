// The PrefStore of the real game: one SQLite file (write-ahead log, one connection), read
// once at open into memory; every write is committed before it returns, so a value whose
// write has returned survives the process being killed at any moment.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/store/pref_store.hpp"
#include "platform/store/save_values_check.hpp"
#include "platform/store/store_report.hpp"

namespace lf {

class Log;

// How hard a commit waits for the disk. Both survive a killed process (the log is in the
// operating system's hands once the write returns); Full also survives losing power.
enum class SyncMode { Full, Normal };

class SqlitePrefStore : public PrefStore {
public:
    // Opens (or creates) the store at path; log must outlive the store. What it finds:
    //   - a file that is not a sound store (not SQLite, truncated, corrupt, another schema)
    //     is moved aside (see save_file_recovery.hpp) and replaced by the newest backup copy
    //     that passes its check (writeBackup); with none, the store starts empty;
    //   - a file whose header alone is damaged (its version bytes) is salvaged: its values
    //     go into a fresh file at path and the damaged one is moved aside;
    //   - a file it may only read (permissions, a read-only folder or file system, a disk
    //     too full for the log) is read and left in place; changes stay in memory and every
    //     later change tries to write them all;
    //   - a file it cannot read at all (permissions, missing folder, held by another process
    //     for longer than a few seconds) is left alone: the store runs in memory only and
    //     never writes to it, since what this session holds was not built on its values.
    //   - a file that is missing, empty or has no table of values while a backup copy lies
    //     beside it has lost the player's values: the newest copy that passes its check
    //     takes its place (none passing: it starts new);
    //   - a file another process holds (its lock, see save_lock.hpp, held for longer than a
    //     few seconds) is read as it stands and never written: inUse().
    // A second process opening or creating the same file at the same moment is waited for.
    // Each of these is logged (but the file in use, which the caller tells as it sees fit),
    // and reported once for the player (takeReports).
    // valuesCheck (may be empty): the game's check of the values. A file it finds Damaged is
    // replaced, as a damaged file is, by the newest backup copy whose values are Sound (with
    // none, it is read as it is). A copy that takes the place of a damaged, missing or empty
    // save is the newest whose values are Sound, else the newest merely Unconfirmed; one whose
    // values are Damaged never does.
    // lockPatience: how long to wait for another process that holds the file (one just
    // quitting lets go in a moment) before taking it as in use.
    SqlitePrefStore(std::string path, Log& log, SyncMode sync = SyncMode::Full,
                    SaveValuesCheck valuesCheck = {},
                    std::chrono::milliseconds lockPatience = std::chrono::seconds(2));
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    float getFloat(std::string_view key, float defaultValue = 0) const override;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const override;
    bool hasKey(std::string_view key) const override;
    const PrefValue* find(std::string_view key) const override;

    bool setInt(std::string_view key, std::int32_t value) override;
    bool setFloat(std::string_view key, float value) override;
    bool setString(std::string_view key, std::string_view value) override;
    bool deleteKey(std::string_view key) override;
    bool deleteAll() override;
    // One transaction: a failed batch is kept in memory and retried as a whole with the next
    // change or flush(). A batch written is folded from the log into the main file at once,
    // as flush() does.
    bool applyBatch(const PrefBatch& batch) override;
    bool flush() override;
    std::vector<PrefEntry> entries() const override;

    // Writes a backup copy of the file now (see backup_files.hpp: two generations beside it,
    // FILE.bak1 the newest), unless nothing was committed since the last copy this session.
    // A damaged file found at open is replaced by the newest copy that passes its check.
    // False when no copy could be made: the store is not writable, or copying failed (logged).
    bool writeBackup();

    // False when no file backs the store (it could not be read, or another process holds
    // it): every write then fails.
    bool isPersistent() const;
    // Another process held the file at open: its values were read, nothing is written.
    bool inUse() const;
    // True while changes reach the file (false while it is read-only or not read).
    bool writable() const;
    // Where a damaged file found at open was moved; empty when none was.
    const std::string& setAsidePath() const;
    const std::string& path() const;
    // What happened to the file since the last call, oldest first.
    std::vector<StoreReport> takeReports();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace lf
