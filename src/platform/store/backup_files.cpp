#include "platform/store/backup_files.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/os/os.hpp"
#include "platform/store/save_file_recovery.hpp"
#include "platform/store/store_schema.hpp"

namespace lf {

namespace {

namespace fs = std::filesystem;

// Temporary names: what a process killed half-way leaves behind under them is never read as
// a backup, and is removed before the next copy is made.
constexpr const char* kFreshSuffix = ".bak-new";
constexpr const char* kRestoreSuffix = ".restore";

struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close(db); }
    std::string error() const { return db ? sqlite3_errmsg(db) : "cannot open"; }
};

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

std::string systemError(const std::string& what, const std::string& file) {
    return what + " " + file + ": " + std::strerror(errno);
}

std::string folderOf(const std::string& path) {
    std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// Waits until what was written to file (a folder: the names in it) is on the disk.
bool syncToDisk(const std::string& file, bool folder, std::string& why) {
    int fd = ::open(file.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDWR) | O_CLOEXEC);
    if (fd < 0) {
        why = systemError("cannot open", file);
        return false;
    }
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) why = systemError("cannot sync", file);
    ::close(fd);
    return rc == 0;
}

// SQLite's copy keeps the source's header, whose bytes 18 and 19 mark a file kept with a
// write-ahead log. The copy has no log (every page is in the file), so it is marked as a
// plain file: opening it to check it, or once restored, then finds nothing to look for
// beside it.
bool markAsPlainFile(const std::string& file, std::string& why) {
    int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        why = systemError("cannot open", file);
        return false;
    }
    const unsigned char plain[2] = {1, 1};
    const bool ok = ::pwrite(fd, plain, sizeof plain, 18) == ssize_t(sizeof plain);
    if (!ok) why = systemError("cannot mark", file);
    ::close(fd);
    return ok;
}

// A backup copy is a SQLite file marked plain; anything else is not one of ours.
bool plainSqliteHeader(const std::string& file, std::string& why) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = systemError("cannot open", file);
        return false;
    }
    unsigned char h[20] = {};
    const ssize_t got = ::pread(fd, h, sizeof h, 0);
    ::close(fd);
    if (got != ssize_t(sizeof h) || std::memcmp(h, "SQLite format 3", 16) != 0) {
        why = "not a SQLite file";
        return false;
    }
    if (h[18] != 1 || h[19] != 1) {
        why = "not a plain SQLite file";
        return false;
    }
    return true;
}

// Copies from to a new file to, synced; on failure errno says why (the standard library's
// copy reports a full disk as an I/O error).
bool copySynced(const std::string& from, const std::string& to, std::string& why) {
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        why = systemError("cannot read", from);
        return false;
    }
    int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) {
        why = systemError("cannot create", to);
        int err = errno;
        ::close(in);
        errno = err;
        return false;
    }
    char buffer[16384];
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = systemError("cannot read", from);
            ok = false;
            break;
        }
        if (n == 0) break;
        for (ssize_t done = 0; done < n;) {
            ssize_t w = ::write(out, buffer + done, std::size_t(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) {
                why = systemError("cannot write", to);
                ok = false;
                break;
            }
            done += w;
        }
        if (!ok) break;
    }
    if (ok && ::fsync(out) != 0) {
        why = systemError("cannot sync", to);
        ok = false;
    }
    int err = errno;
    ::close(in);
    ::close(out);
    errno = err;
    return ok;
}

bool copyOnce(sqlite3* source, const std::string& file, std::string& why) {
    Connection dest;
    if (sqlite3_open_v2(file.c_str(), &dest.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        why = dest.error();
        return false;
    }
    // No journal and no syncing while the copy is made: until it is synced, checked and
    // renamed it is nobody's save, and a copy cut short is simply made again.
    if (sqlite3_exec(dest.db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr,
                     nullptr) != SQLITE_OK) {
        why = dest.error();
        return false;
    }
    sqlite3_backup* copy = sqlite3_backup_init(dest.db, "main", source, "main");
    if (!copy) {
        why = dest.error();
        return false;
    }
    const int stepped = sqlite3_backup_step(copy, -1);
    const int finished = sqlite3_backup_finish(copy);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK) {
        why = std::string("copy: ") + sqlite3_errstr(stepped != SQLITE_DONE ? stepped : finished);
        return false;
    }
    return true;
}

}  // namespace

std::string backupFileName(const std::string& path, int generation) {
    return path + ".bak" + std::to_string(generation);
}

SaveFileCheck checkSaveFile(const std::string& file) {
    SaveFileCheck c;
    if (!plainSqliteHeader(file, c.why)) return c;
    Connection conn;
    if (sqlite3_open_v2(file.c_str(), &conn.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        c.why = conn.error();
        return c;
    }
    {
        // The full check, as the save gets at every start.
        Statement check;
        if (sqlite3_prepare_v2(conn.db, "PRAGMA integrity_check", -1, &check.stmt, nullptr) !=
                SQLITE_OK ||
            sqlite3_step(check.stmt) != SQLITE_ROW) {
            c.why = conn.error();
            return c;
        }
        auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
        if (!verdict || std::string_view(verdict) != "ok") {
            c.why = std::string("integrity_check: ") + (verdict ? verdict : "no answer");
            return c;
        }
    }
    {
        Statement has;
        if (sqlite3_prepare_v2(conn.db, store_sql::kHasTable, -1, &has.stmt, nullptr) !=
                SQLITE_OK ||
            sqlite3_step(has.stmt) != SQLITE_ROW) {
            c.why = "no table of values";
            return c;
        }
    }
    Statement rows;
    if (sqlite3_prepare_v2(conn.db, store_sql::kSelectAll, -1, &rows.stmt, nullptr) != SQLITE_OK) {
        c.why = conn.error();
        return c;
    }
    int rc;
    while ((rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) ++c.rows;
    if (rc != SQLITE_DONE) {
        c.why = conn.error();
        c.rows = 0;
        return c;
    }
    c.ok = true;
    return c;
}

bool writeBackup(sqlite3* source, const std::string& path, std::string& why) {
    const std::string fresh = path + kFreshSuffix;
    removeCopy(fresh);
    auto fail = [&] {
        removeCopy(fresh);
        return false;
    };
    if (!copyOnce(source, fresh, why) || !markAsPlainFile(fresh, why) ||
        !syncToDisk(fresh, false, why))
        return fail();
    SaveFileCheck check = checkSaveFile(fresh);
    if (!check.ok) {
        why = "the copy fails its check (" + check.why + ")";
        return fail();
    }
    const std::string newest = backupFileName(path, 1), older = backupFileName(path, 2);
    std::error_code ec;
    if (fs::exists(newest, ec) && checkSaveFile(newest).ok) {
        fs::rename(newest, older, ec);
        if (ec) {
            why = "cannot keep " + newest + " as " + older + ": " + ec.message();
            return fail();
        }
    }
    fs::rename(fresh, newest, ec);
    if (ec) {
        why = "cannot rename the copy to " + newest + ": " + ec.message();
        return fail();
    }
    // The renames are what makes the copies count: they too must reach the disk.
    return syncToDisk(folderOf(path), true, why);
}

bool fileWriteTime(const std::string& file, LocalDate& when) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return false;
    std::tm tm{};
    if (!localtime_r(&st.st_mtime, &tm)) return false;
    when = {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    return true;
}

StagedCopy stageRestore(const std::string& backup, const std::string& path) {
    StagedCopy out;
    const std::string staged = path + kRestoreSuffix;
    removeCopy(staged);
    // A copy that cannot even be read is as good as damaged; failing to write beside the
    // save is another matter (the folder's fault, not the copy's).
    if (::access(backup.c_str(), R_OK) != 0) {
        out.why = systemError("cannot read", backup);
        return out;
    }
    auto cannotWrite = [&](const std::string& why) {
        out.why = why;
        out.sysErrno = errno ? errno : EIO;
        removeCopy(staged);
        return out;
    };
    std::string why;
    errno = 0;
    if (!copySynced(backup, staged, why)) return cannotWrite(why);
    // A copy someone opened as a store since it was made is marked for a log again; with no
    // log beside it every page is in the file, and the copy may be marked plain once more.
    std::error_code ec;
    if (!fs::exists(backup + "-wal", ec) &&
        !(markAsPlainFile(staged, why) && syncToDisk(staged, false, why)))
        return cannotWrite(why);
    // What is checked is the copy that will take the save's place.
    SaveFileCheck check = checkSaveFile(staged);
    if (!check.ok) {
        out.why = check.why;
        removeCopy(staged);
        return out;
    }
    out.file = staged;
    return out;
}

bool commitRestore(const std::string& staged, const std::string& path, std::string& why) {
    std::error_code ec;
    fs::rename(staged, path, ec);
    if (ec) {
        why = "cannot put the copy in place: " + ec.message();
        removeCopy(staged);
        return false;
    }
    return syncToDisk(folderOf(path), true, why);
}

}  // namespace lf
