#include "platform/store/save_file_check.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace lf {

StoreFault faultOf(int rc, int sysErrno) {
    switch (sysErrno) {
        case EACCES:
        case EPERM:
            return StoreFault::Permission;
        case EROFS:
            return StoreFault::ReadOnly;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return StoreFault::DiskFull;
        default:
            break;
    }
    switch (rc & 0xff) {
        case SQLITE_READONLY:
            return StoreFault::ReadOnly;
        case SQLITE_FULL:
            return StoreFault::DiskFull;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return StoreFault::Locked;
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return StoreFault::Permission;
        case SQLITE_CANTOPEN:
            return sysErrno == ENOENT || sysErrno == ENOTDIR ? StoreFault::Missing
                                                             : StoreFault::Other;
        case SQLITE_IOERR:
            return StoreFault::Io;
        default:
            return StoreFault::Other;
    }
}

StoreFault accessFault(const std::string& path, int rc, int sysErrno) {
    std::error_code ec;
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    if (!std::filesystem::is_directory(folder, ec)) return StoreFault::Missing;
    struct statvfs fs {};
    const bool known = ::statvfs(folder.c_str(), &fs) == 0;
    if (known && (fs.f_flag & ST_RDONLY)) return StoreFault::ReadOnly;
    if (::access(path.c_str(), F_OK) == 0) {
        if (::access(path.c_str(), R_OK) != 0) return StoreFault::Permission;
        if (::access(path.c_str(), W_OK) != 0)
            return errno == EACCES || errno == EROFS ? StoreFault::ReadOnly
                                                     : StoreFault::Permission;
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return errno == EROFS ? StoreFault::ReadOnly : StoreFault::Permission;
    // The log's index alone takes 32 KiB.
    constexpr unsigned long long kRoomNeeded = 64 * 1024;
    if (known && (unsigned long long)fs.f_bavail * fs.f_frsize < kRoomNeeded)
        return StoreFault::DiskFull;
    return faultOf(rc, sysErrno);
}

// An empty or missing file is what a process killed while creating the store leaves (SQLite
// writes the first page before any write can return, so nothing was lost): it opens as new.
// Bytes 18 and 19 are the format's write and read versions, 1 or 2; any other write version
// makes SQLite open the file read-only, although the values in it are sound. A main file
// that is not SQLite's is damaged even when a log beside it could stand in for its pages:
// that log belongs to some other file.
SaveHeader readHeader(const std::string& path, int& sysErrno) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return SaveHeader::New;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        sysErrno = errno;
        return sysErrno == ENOENT ? SaveHeader::New : SaveHeader::Unreadable;
    }
    unsigned char h[20] = {};
    ssize_t got = 0;
    while (got < ssize_t(sizeof h)) {
        ssize_t n = ::read(fd, h + got, sizeof h - std::size_t(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            sysErrno = errno;
            ::close(fd);
            return SaveHeader::Unreadable;
        }
        if (n == 0) break;
        got += n;
    }
    ::close(fd);
    if (got == 0) return SaveHeader::New;
    if (got < ssize_t(sizeof h) || std::memcmp(h, "SQLite format 3", 16) != 0)
        return SaveHeader::NotSqlite;
    auto version = [](unsigned char v) { return v == 1 || v == 2; };
    return version(h[18]) && version(h[19]) ? SaveHeader::Sound : SaveHeader::VersionDamaged;
}

void clearStaleSideFiles(const std::string& path) {
    const std::string wal = path + "-wal", shm = path + "-shm";
    std::error_code ec;
    auto locked = [](const std::string& f) {
        return ::access(f.c_str(), F_OK) == 0 && ::access(f.c_str(), W_OK) != 0;
    };
    const bool walExists = std::filesystem::exists(wal, ec);
    const bool walEmpty = !walExists || std::filesystem::file_size(wal, ec) == 0;
    if (ec || !walEmpty || ::access(path.c_str(), W_OK) != 0) return;
    if (!locked(wal) && !locked(shm)) return;
    std::filesystem::remove(wal, ec);
    std::filesystem::remove(shm, ec);
}

}  // namespace lf
