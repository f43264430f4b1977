/*
 * Sets a damaged save aside under a new name and makes copies whose header SQLite will accept. The
 * work is done by path alone with file system calls, never through SQLite, and the side files
 * follow their database: renamed with it, copied with it or deleted.
 */
#include "platform/store/save_file_recovery.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/os/os.hpp"

namespace lf {

namespace fs = std::filesystem;

namespace {
constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};
}

std::string damagedFileName(const std::string& path, const LocalDate& when) {
    char stamp[32];
    // The remainders keep each field to its width, so an ordinary stamp is 24 characters and fits
    // the buffer.
    std::snprintf(stamp, sizeof stamp, ".corrupt-%04d%02d%02d-%02d%02d%02d", when.year % 10000,
                  when.month % 100, when.day % 100, when.hour % 100, when.minute % 100,
                  when.second % 100);
    return path + stamp;
}

std::string moveDamagedFileAside(const std::string& path, std::string& error, bool keepInPlace) {
    std::string base = damagedFileName(path, Os().now());
    std::string target = base;
    std::error_code ec;
    // A leftover log also counts as taking the name, because renaming ours onto it would replace
    // it. With the base and "-1" both taken, the result ends in "-2".
    for (int n = 1; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n)
        target = base + "-" + std::to_string(n);

    bool linked = false;
    if (keepInPlace) {
        fs::create_hard_link(path, target, ec);
        linked = !ec;
        // A failed link is no error yet: the rename below is the fallback.
        ec.clear();
    }
    if (!linked) fs::rename(path, target, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    for (const char* suffix : kSideSuffixes) {
        std::string side = path + suffix;
        if (!fs::exists(side, ec)) continue;
        fs::rename(side, target + suffix, ec);
        // Losing a side file is better than leaving it to be replayed into the next database at
        // path.
        if (ec) fs::remove(side, ec);
        if (ec) {
            error = "could not move " + side + " aside: " + ec.message();
            // The main file has its new name by now, so callers must look at error as well as the
            // returned name.
            return target;
        }
    }
    return target;
}

bool mendedCopy(const std::string& path, const std::string& copy, std::string& error) {
    // Needed before copying: the log's copy below does not overwrite, and a stale log must not sit
    // beside the new copy.
    removeCopy(copy);
    std::error_code ec;
    fs::copy_file(path, copy, fs::copy_options::overwrite_existing, ec);
    const bool withLog = !ec && fs::exists(path + "-wal", ec);
    if (!ec && withLog) fs::copy_file(path + "-wal", copy + "-wal", ec);
    if (ec) {
        error = "could not copy it: " + ec.message();
        removeCopy(copy);
        return false;
    }
    // Version 2 reads the write-ahead log beside the copy; 1 is the plain journal.
    const char version = withLog ? 2 : 1;
    // Opening for both reading and writing keeps the contents; output alone would truncate the
    // copy.
    std::fstream f(copy, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(18);
    f.put(version).put(version);
    f.close();
    // Tested after close, so a failed open, seek, write or final flush all end up here.
    if (!f) {
        error = "could not mend the copy";
        removeCopy(copy);
        return false;
    }
    return true;
}

void removeCopy(const std::string& copy) {
    std::error_code ec;
    fs::remove(copy, ec);
    for (const char* suffix : kSideSuffixes) fs::remove(copy + suffix, ec);
}

}  // namespace lf

namespace lf {

bool removeSideFiles(const std::string& path, std::string& error) {
    for (const char* suffix : kSideSuffixes) {
        // Removing a file that is not there sets no error, so absent side files count as removed.
        std::error_code ec;
        fs::remove(path + suffix, ec);
        if (ec) {
            error = path + suffix + ": " + ec.message();
            return false;
        }
    }
    return true;
}

}  // namespace lf
