// The SQLite store's opening: what it does with a file it finds damaged, and the backup
// copies it keeps against that.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/os/log.hpp"
#include "platform/store/backup_files.hpp"
#include "platform/store/save_file_check.hpp"
#include "platform/store/save_file_recovery.hpp"
#include "platform/store/save_rows.hpp"
#include "platform/store/sqlite_pref_store.hpp"
#include "platform/store/sqlite_store_impl.hpp"

namespace lf {

void SqlitePrefStore::Impl::open() {
    std::string why;
    int sysErrno = 0;
    switch (readHeader(path, sysErrno)) {
        case SaveHeader::Unreadable:
            notRead(std::strerror(sysErrno), faultOf(SQLITE_CANTOPEN, sysErrno));
            return;
        case SaveHeader::NotSqlite:
            damaged("not a SQLite file");
            return;
        case SaveHeader::VersionDamaged:
            salvage();
            return;
        case SaveHeader::New:
        case SaveHeader::Sound:
            clearStaleSideFiles(path);
            break;
    }
    switch (tryOpen(path, why)) {
        case Opened::Ok:
            // A copy can take the file's place only where the file may be written.
            if (mode == Mode::Writable && valuesCheck &&
                valuesCheck(storeOf(table.entries()), unreadable) == SaveValues::Damaged)
                valuesDamaged();
            return;
        case Opened::Damaged:
            damaged(why);
            return;
        case Opened::Failed:
            notRead(why, faultOf(lastRc, lastErrno));
            return;
    }
}

// A damaged file is replaced by the newest backup copy that passes its check, the older one
// when the newest does not; only when neither serves does the store start from the defaults.
// Either way the damaged file is kept aside.
void SqlitePrefStore::Impl::damaged(const std::string& why) {
    close();
    table.clear();
    mode = Mode::NotRead;
    int rejected = 0;
    for (int generation : {1, 2}) {
        std::error_code ec;
        if (!std::filesystem::exists(backupFileName(path, generation), ec)) continue;
        if (restore(generation, rejected, why)) return;
        ++rejected;
    }
    startFresh(why, rejected);
}

// A file whose values the game finds damaged (a wallet row that cannot be read) is replaced
// by the newest backup copy whose values are sound; with none it is read as it is.
void SqlitePrefStore::Impl::valuesDamaged() {
    const std::string why = "a value the game needs cannot be read";
    close();
    table.clear();
    mode = Mode::NotRead;
    int rejected = 0;
    for (int generation : {1, 2}) {
        std::error_code ec;
        if (!std::filesystem::exists(backupFileName(path, generation), ec)) continue;
        if (restore(generation, rejected, why, /*soundValuesOnly=*/true)) return;
        ++rejected;
    }
    log.error("store: " + path + " holds " + why +
              ", and no backup copy holds it sound; read "
              "as it is");
    std::string again;
    if (tryOpen(path, again) != Opened::Ok) notRead(again, faultOf(lastRc, lastErrno));
}

// True once the backup copy of generation is in place and open (or the attempt has been
// reported); false, with nothing changed, when the copy does not pass its check (nor the
// game's check of its values: never Damaged, and Sound when soundValuesOnly).
bool SqlitePrefStore::Impl::restore(int generation, int rejected, const std::string& damage,
                                    bool soundValuesOnly) {
    const std::string backup = backupFileName(path, generation);
    StagedCopy copy = stageRestore(backup, path);
    if (copy.file.empty() && copy.sysErrno != 0) {
        // A sound copy may be there: starting afresh now would, in time, push it out of the
        // backups. The damaged save stays as it is, and the next start tries again.
        notRead(path + " is damaged and its backup " + backup + " cannot be copied beside it (" +
                    copy.why + ")",
                faultOf(SQLITE_IOERR, copy.sysErrno));
        return true;
    }
    if (copy.file.empty()) {
        log.error("store: the backup " + backup + " cannot serve (" + copy.why + ")");
        return false;
    }
    const std::string& staged = copy.file;
    if (valuesCheck) {
        SaveFileValues values;
        readSaveFileValues(staged, values);
        const SaveValues verdict =
            values.ok ? valuesCheck(values.values, values.unreadable) : SaveValues::Damaged;
        if (verdict == SaveValues::Damaged || (soundValuesOnly && verdict != SaveValues::Sound)) {
            log.error("store: the backup " + backup + " cannot serve (its values do not check)");
            removeCopy(staged);
            return false;
        }
    }
    std::string why;
    LocalDate written;
    fileWriteTime(backup, written);
    std::string moveError;
    setAside = moveDamagedFileAside(path, moveError, /*keepInPlace=*/true);
    if (setAside.empty() || !moveError.empty()) {
        removeCopy(staged);
        log.error("store: " + path + " could not be moved aside (" + moveError +
                  "); keeping saved data in memory only");
        report(StoreReport::Kind::NotKept);
        return true;
    }
    if (!commitRestore(staged, path, why)) {
        log.error("store: the backup " + backup + " could not take the place of " + path + " (" +
                  why + ")");
        startFresh(damage, rejected);
        return true;
    }
    std::string openWhy;
    if (tryOpen(path, openWhy) != Opened::Ok) {
        notRead(openWhy, faultOf(lastRc, lastErrno));
        return true;
    }
    log.error("store: " + path + " is damaged (" + damage + "); moved it to " + setAside +
              " and restored the backup " + backup + " (" + std::to_string(table.size()) +
              " keys)");
    StoreReport& r = report(StoreReport::Kind::Restored);
    r.backup = generation;
    r.backupTime = written;
    r.backupsRejected = rejected;
    return true;
}

void SqlitePrefStore::Impl::notRead(const std::string& why, StoreFault fault) {
    close();
    table.clear();
    mode = Mode::NotRead;
    log.error("store: cannot open " + path + " (" + why +
              "); keeping saved data in memory only, and writing nothing to the file");
    report(StoreReport::Kind::NotRead, fault);
}

// Sets the damaged file aside and opens a fresh one in its place.
void SqlitePrefStore::Impl::startFresh(const std::string& why, int rejectedBackups) {
    close();
    table.clear();
    mode = Mode::NotRead;
    std::string moveError;
    setAside = moveDamagedFileAside(path, moveError);
    if (setAside.empty()) {
        log.error("store: " + path + " is damaged (" + why + ") and could not be moved aside (" +
                  moveError + "); keeping saved data in memory only");
        report(StoreReport::Kind::NotKept);
        return;
    }
    log.error("store: " + path + " is damaged (" + why + "); moved it to " + setAside +
              " and starting from the defaults");
    if (!moveError.empty()) {
        log.error("store: " + moveError + "; keeping saved data in memory only");
        report(StoreReport::Kind::NotKept);
        return;
    }
    std::string again;
    if (tryOpen(path, again) != Opened::Ok) {
        notRead(again, faultOf(lastRc, lastErrno));
        return;
    }
    report(StoreReport::Kind::SetAside).backupsRejected = rejectedBackups;
}

// The values of a file whose header alone is damaged are read from a mended copy, then the
// file is set aside and a fresh one written with them.
void SqlitePrefStore::Impl::salvage() {
    const std::string copy = path + ".salvage";
    std::string copyError;
    std::string why = "damaged header";
    bool read = false;
    if (mendedCopy(path, copy, copyError)) {
        std::string copyWhy;
        read = tryOpen(copy, copyWhy) == Opened::Ok && mode == Mode::Writable;
        if (!read) why = "damaged header; " + copyWhy;
    } else {
        why = "damaged header; " + copyError;
    }
    close();
    removeCopy(copy);
    if (!read) {
        damaged(why);
        return;
    }
    std::vector<PrefEntry> values = table.entries();
    std::string moveError;
    setAside = moveDamagedFileAside(path, moveError);
    if (setAside.empty() || !moveError.empty()) {
        mode = Mode::NotRead;
        log.error("store: " + path + " has a damaged header and could not be moved aside (" +
                  moveError + "); keeping its values in memory only");
        report(StoreReport::Kind::NotKept);
        return;
    }
    std::string freshWhy;
    if (tryOpen(path, freshWhy) != Opened::Ok) {
        notRead(freshWhy, faultOf(lastRc, lastErrno));
        return;
    }
    for (auto& e : values) {
        table.set(e.key, e.value);
        pendingKeys.insert(e.key);
    }
    log.error("store: " + path + " had a damaged header; its values (" +
              std::to_string(values.size()) +
              " keys) go into a fresh file, the old one was moved to " + setAside);
    if (!commit("the salvaged values", "write")) return;
    report(StoreReport::Kind::Salvaged);
}

bool SqlitePrefStore::writeBackup() {
    Impl& m = *impl_;
    if (m.mode != Impl::Mode::Writable || !m.db) return false;
    // What memory holds beyond the file goes in first; while it cannot, neither can a copy.
    if (!m.commit("the changed keys", "write")) return false;
    if (m.backedUp && m.changes == m.changesAtBackup) return true;
    const auto start = std::chrono::steady_clock::now();
    std::string why;
    if (!lf::writeBackup(m.db, m.path, why)) {
        m.log.error("store: could not write a backup of " + m.path + " (" + why +
                    "); the copies there are kept as they were");
        return false;
    }
    const auto ms = std::chrono::duration_cast<std::chrono::microseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count() /
                    1000.0;
    char took[32];
    std::snprintf(took, sizeof took, "%.1f ms", ms);
    m.log.info("store: backed up " + m.path + " to " + backupFileName(m.path, 1) + " (" + took +
               ")");
    m.backedUp = true;
    m.changesAtBackup = m.changes;
    return true;
}

}  // namespace lf
