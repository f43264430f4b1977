// Telling a save file's faults apart: what its first bytes say before SQLite opens it, and
// the kind of fault behind a failed SQLite call.
#pragma once

#include <string>

#include "platform/store/store_report.hpp"

namespace lf {

enum class SaveHeader { New, Sound, NotSqlite, VersionDamaged, Unreadable };

// New: no file, or an empty one. Unreadable sets sysErrno.
SaveHeader readHeader(const std::string& path, int& sysErrno);

// A connection that could only read a file leaves its empty write-ahead log and shared-memory
// files behind with the file's read-only mode; once the file may be written again they would
// refuse every write. Removes them when they are not writable and the log holds nothing.
// Call with no connection of this process open on path.
void clearStaleSideFiles(const std::string& path);

// rc: a SQLite result code; sysErrno: the system's error behind it, or 0.
StoreFault faultOf(int rc, int sysErrno);

// Why the file at path cannot be opened for writing, asked of the system itself (SQLite's
// code may name a side file it could not make, as when a read-only mount reports the log it
// cannot create as missing): a missing folder, a read-only file system, a file or folder the
// system refuses to let us write, a disk with too little room for the log's index; else
// faultOf(rc, sysErrno).
StoreFault accessFault(const std::string& path, int rc, int sysErrno);

}  // namespace lf
