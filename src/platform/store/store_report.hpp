// What the SQLite store has to tell the player about its file: set aside, salvaged, restored
// from a backup, not readable, or not writable for now, with the cause sorted into a few kinds
// a message can name. The store logs the details for developers as well.
#pragma once

#include <string>

#include "platform/os/os.hpp"

namespace lf {

enum class StoreFault {
    Permission,  // the system refuses access to the file or its folder
    ReadOnly,    // the file or its file system only allows reading
    DiskFull,    // no room left (or the largest file allowed is reached)
    Locked,      // another program holds the file
    Missing,     // the folder of the file does not exist
    Io,          // the disk reports an error
    Other,
};

struct StoreReport {
    enum class Kind {
        SetAside,    // the file was damaged: moved to setAside, the store starts from the defaults
        Salvaged,    // damaged but readable: its values went into a fresh file, the old one to
                     // setAside
        NotRead,     // the file cannot be read: defaults this session, and nothing is written to it
        NotKept,     // damaged and it could not be moved aside: nothing of this session is kept
        NotWritten,  // values are read, changes cannot be written now: retried at every change
        Written,     // changes are written again
        Restored,    // damaged: moved to setAside, and the backup copy `backup` took its place;
                     // setAside empty: the file was missing or empty, nothing was set aside
        InUse,       // another game holds the file: its values are read, nothing is written
        LogDropped,  // the write-ahead log was damaged: what was written since the last
                     // checkpoint may be lost
    };
    Kind kind = Kind::SetAside;
    StoreFault fault = StoreFault::Other;
    std::string path;
    std::string setAside;
    // Restored: which backup copy came back (1 the newest, 2 the older one) and when it had
    // been written (local time).
    int backup = 0;
    LocalDate backupTime;
    // SetAside and Restored: how many backup copies were found damaged and passed over.
    int backupsRejected = 0;
};

}  // namespace lf
