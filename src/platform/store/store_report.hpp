// What the SQLite store has to tell the player about its file: set aside, salvaged, not
// readable, or not writable for now, with the cause sorted into a few kinds a message can
// name. The store logs the details for developers as well.
#pragma once

#include <string>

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
    };
    Kind kind;
    StoreFault fault = StoreFault::Other;
    std::string path;
    std::string setAside;
};

}  // namespace lf
