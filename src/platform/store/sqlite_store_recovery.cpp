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
#include "platform/store/wal_check.hpp"

namespace lf {

namespace {

bool anyCopyBeside(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(backupFileName(path, 1), ec) ||
           std::filesystem::exists(backupFileName(path, 2), ec);
}

}  // namespace

void SqlitePrefStore::Impl::open(std::chrono::milliseconds lockPatience) {
    if (lock.acquire(path, lockPatience) == SaveLock::Result::InUse) {
        readInUse();
        return;
    }
    std::string why;
    int sysErrno = 0;
    const bool copies = anyCopyBeside(path);
    bool lostCommits = false;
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
            // Missing or emptied beside copies of it: the player's progress is in the copies.
            if (copies && restoreMissing()) return;
            clearStaleSideFiles(path);
            break;
        case SaveHeader::Sound:
            missingTableIsDamage = copies;
            lostCommits = walLostCommits(path);
            clearStaleSideFiles(path);
            break;
    }
    Opened opened = tryOpen(path, why);
    missingTableIsDamage = false;
    switch (opened) {
        case Opened::Ok:
            if (noTable) builtOnDefaults = true;
            // A copy can take the file's place only where the file may be written; once one
            // has, what the file's own log dropped no longer matters.
            if (mode == Mode::Writable && valuesCheck &&
                valuesCheck(storeOf(table.entries()), unreadable) == SaveValues::Damaged &&
                valuesDamaged())
                return;
            if (lostCommits) {
                log.error("store: the write-ahead log of " + path +
                          " is damaged; SQLite dropped changes written since the last checkpoint");
                report(StoreReport::Kind::LogDropped);
            }
            return;
        case Opened::Damaged:
            damaged(why);
            return;
        case Opened::Failed:
            notRead(why, writeFault ? *writeFault : accessFault(path, lastRc, lastErrno));
            return;
    }
}

// A damaged file is replaced by the newest backup copy that serves (restoreNewest); only
// when none does does the store start from the defaults. Either way the damaged file is kept
// aside.
void SqlitePrefStore::Impl::damaged(const std::string& why) {
    close();
    table.clear();
    mode = Mode::NotRead;
    missingTableIsDamage = false;
    int rejected = 0;
    if (restoreNewest(why, /*saveThere=*/true, rejected)) return;
    startFresh(why, rejected);
}

// The copy that takes the place of a lost or damaged save: the newest that passes its check
// and, given the game's check of values, whose values are Sound; with no Sound copy, the
// newest whose values are merely Unconfirmed (an edited balance, which the game tells) rather
// than none (unless soundOnly). A copy whose values are Damaged never serves. rejected: how
// many copies newer than the one restored did not serve (all of them when false is returned).
bool SqlitePrefStore::Impl::restoreNewest(const std::string& damage, bool saveThere, int& rejected,
                                          bool soundOnly) {
    rejected = 0;
    struct Passed {
        int generation, newerRejected;
    };
    std::vector<Passed> unconfirmed;
    for (int generation : {1, 2}) {
        std::error_code ec;
        if (!std::filesystem::exists(backupFileName(path, generation), ec)) continue;
        SaveValues verdict = SaveValues::Sound;
        if (restore(generation, rejected, damage, saveThere, SaveValues::Sound, &verdict))
            return true;
        if (verdict == SaveValues::Unconfirmed && !soundOnly)
            unconfirmed.push_back({generation, rejected});
        ++rejected;
    }
    for (const Passed& p : unconfirmed)
        if (restore(p.generation, p.newerRejected, damage, saveThere, SaveValues::Unconfirmed))
            return true;
    return false;
}

// A file whose values the game finds damaged (a wallet row that cannot be read) is replaced
// by the newest backup copy whose values are sound; with none it is read as it is. True when
// a copy took its place (or the attempt was reported).
bool SqlitePrefStore::Impl::valuesDamaged() {
    const std::string why = "a value the game needs cannot be read";
    close();
    table.clear();
    mode = Mode::NotRead;
    int rejected = 0;
    if (restoreNewest(why, /*saveThere=*/true, rejected, /*soundOnly=*/true)) return true;
    log.error("store: " + path + " holds " + why +
              ", and no backup copy holds it sound; read "
              "as it is");
    std::string again;
    if (tryOpen(path, again) != Opened::Ok) notRead(again, faultOf(lastRc, lastErrno));
    return false;
}

// A save missing or empty (nothing to set aside) beside copies: the newest copy that serves
// (restoreNewest) takes its place. False when none does: the save starts new, as a player's
// first.
bool SqlitePrefStore::Impl::restoreMissing() {
    int rejected = 0;
    if (restoreNewest("missing or empty", /*saveThere=*/false, rejected)) return true;
    log.error("store: " + path + " is missing or empty and no copy beside it serves; " +
              "starting from the defaults");
    return false;
}

// True once the backup copy of generation is in place and open (or the attempt has been
// reported); false, with nothing changed, when the copy does not pass its check, or the
// game's check of its values finds them worse than least (Sound, or Unconfirmed: never
// Damaged). verdict (may be null): the game's verdict on the copy's values, when asked.
bool SqlitePrefStore::Impl::restore(int generation, int rejected, const std::string& damage,
                                    bool saveThere, SaveValues least, SaveValues* verdict) {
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
        const SaveValues found =
            values.ok ? valuesCheck(values.values, values.unreadable) : SaveValues::Damaged;
        if (verdict) *verdict = found;
        if (found == SaveValues::Damaged ||
            (least == SaveValues::Sound && found != SaveValues::Sound)) {
            log.error("store: the backup " + backup +
                      (found == SaveValues::Unconfirmed
                           ? " is passed over (its values are not confirmed)"
                           : " cannot serve (its values do not check)"));
            removeCopy(staged);
            return false;
        }
    }
    std::string why;
    LocalDate written;
    fileWriteTime(backup, written);
    std::string moveError;
    if (saveThere) {
        setAside = moveDamagedFileAside(path, moveError, /*keepInPlace=*/true);
    } else if (!removeSideFiles(path, moveError)) {
        // A log left beside an empty save would be read into the copy once it is in place.
        moveError = "could not remove the log beside it: " + moveError;
    }
    if ((saveThere && setAside.empty()) || !moveError.empty()) {
        removeCopy(staged);
        log.error("store: " + path + " could not be moved aside (" + moveError +
                  "); keeping saved data in memory only");
        report(StoreReport::Kind::NotKept);
        return true;
    }
    if (!commitRestore(staged, path, why)) {
        log.error("store: the backup " + backup + " could not take the place of " + path + " (" +
                  why + ")");
        if (saveThere)
            startFresh(damage, rejected);
        else
            notRead(why, StoreFault::Io);  // the copies stay for the next start
        return true;
    }
    std::string openWhy;
    if (tryOpen(path, openWhy) != Opened::Ok) {
        notRead(openWhy, faultOf(lastRc, lastErrno));
        return true;
    }
    if (saveThere)
        log.error("store: " + path + " is damaged (" + damage + "); moved it to " + setAside +
                  " and restored the backup " + backup + " (" + std::to_string(table.size()) +
                  " keys)");
    else
        log.error("store: " + path + " is " + damage + "; restored the backup " + backup + " (" +
                  std::to_string(table.size()) + " keys)");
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
    builtOnDefaults = true;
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
    // A session that started from the defaults by no wish of the player's (its file was
    // emptied, or set aside with no copy put in its place) must not push sound copies it did
    // not make out of the backups: they may be all that is left of the player's progress.
    if (m.builtOnDefaults && !m.playerReset) {
        // Found once, the kept copy stays the session's answer: no backup is written after it.
        if (m.keptCopies) return false;
        for (int generation = m.ownCopies + 1; generation <= 2; ++generation) {
            const std::string copy = backupFileName(m.path, generation);
            std::error_code ec;
            if (!std::filesystem::exists(copy, ec) || !checkSaveFile(copy).ok) continue;
            m.log.error("store: " + m.path +
                        " started from the defaults; its backups were made before and are "
                        "kept as they are");
            m.keptCopies = true;
            return false;
        }
    }
    const auto start = std::chrono::steady_clock::now();
    std::string why;
    if (!lf::writeBackup(m.db, m.path, why)) {
        m.log.error("store: could not write a backup of " + m.path + " (" + why +
                    "); the copies there are kept as they were");
        return false;
    }
    m.ownCopies = m.ownCopies >= 1 ? 2 : 1;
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
