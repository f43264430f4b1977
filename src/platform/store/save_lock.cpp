#include "platform/store/save_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace lf {

std::string lockFileName(const std::string& savePath) {
    return savePath + ".lock";
}

SaveLock::Result SaveLock::acquire(const std::string& savePath,
                                   std::chrono::milliseconds patience) {
    release();
    const std::string file = lockFileName(savePath);
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    for (;;) {
        int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        // A lock file left by a killed game in a folder that has since become read-only
        // still locks: flock needs no write access.
        if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
            fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return Result::Unavailable;
        int rc;
        do {
            rc = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (rc != 0 && errno == EINTR);
        if (rc == 0) {
            // The holder before us may have removed the file as it let go: a lock on a file
            // no longer under the name guards nothing.
            struct stat mine {
            }, named{};
            if (::fstat(fd, &mine) == 0 && ::stat(file.c_str(), &named) == 0 &&
                mine.st_dev == named.st_dev && mine.st_ino == named.st_ino) {
                fd_ = fd;
                file_ = file;
                return Result::Held;
            }
            ::close(fd);
            continue;
        }
        const int err = errno;
        ::close(fd);
        // A file system without locks: every game would be refused, so none is.
        if (err != EWOULDBLOCK) return Result::Unavailable;
        if (std::chrono::steady_clock::now() >= giveUp) return Result::InUse;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void SaveLock::release() {
    if (fd_ < 0) return;
    // Removed while still held, so a process that opens it from now on makes a new one.
    ::unlink(file_.c_str());
    ::close(fd_);
    fd_ = -1;
    file_.clear();
}

}  // namespace lf
