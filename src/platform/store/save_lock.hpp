// One game at a time on a save file: an exclusive lock on a small file beside it, which the
// system drops the moment the holding process ends (however it ends, kill -9 included).
#pragma once

#include <chrono>
#include <string>

namespace lf {

// path + ".lock": never renamed, replaced or read, so the save may be set aside or restored
// under it while the lock holds.
std::string lockFileName(const std::string& savePath);

class SaveLock {
public:
    enum class Result {
        Held,         // this process holds the save
        InUse,        // another process holds it (it did for all of the patience)
        Unavailable,  // no lock can be had: no lock file can be made or opened (a missing or
                      // read-only folder, where the save cannot be written either), or the
                      // file system has no locks; the store goes on without one
    };

    SaveLock() = default;
    ~SaveLock() { release(); }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // Takes the lock for savePath, trying again for up to patience while another process
    // holds it (a game that is just quitting lets go in a moment).
    Result acquire(const std::string& savePath, std::chrono::milliseconds patience);
    bool held() const { return fd_ >= 0; }
    // Lets go, removing the lock file (nobody waiting can then hold a lock on a removed file:
    // acquire checks that the file it locked is still the one under the name).
    void release();

private:
    int fd_ = -1;
    std::string file_;
};

}  // namespace lf
