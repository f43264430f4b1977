// Moving a damaged save file out of the way so that a fresh one can start at its path,
// keeping the old bytes for whoever wants to rescue them.
#pragma once

#include <string>

namespace lf {

struct LocalDate;

// The name a damaged file gets: "<path>.corrupt-YYYYmmdd-HHMMSS" at the given local time.
std::string damagedFileName(const std::string& path, const LocalDate& when);

// Renames path and its SQLite side files (-wal, -shm, -journal) to damagedFileName(path, now),
// adding "-1", "-2" ... when that name is taken. The side files must go too: left behind, a
// write-ahead log of the damaged file would be replayed into the fresh database. Returns the
// new name of path, or an empty string when path stays where it was. error is set in both
// that case and when a side file could be neither moved nor removed: then no fresh
// database may be opened at path.
// keepInPlace (for a file about to be replaced by a rename): the damaged bytes get their new
// name as a second link and path stays until the replacement lands, so no moment leaves the
// save missing; where the file system has no links it is renamed as usual.
std::string moveDamagedFileAside(const std::string& path, std::string& error,
                                 bool keepInPlace = false);

// Copies path (and its write-ahead log, if any) to copy and mends the copy's format version
// bytes, so SQLite reads the values of a file whose header alone is damaged. False, with
// error set, when the copy cannot be made.
bool mendedCopy(const std::string& path, const std::string& copy, std::string& error);
// Removes copy and its side files.
void removeCopy(const std::string& copy);
// Removes the SQLite side files of path (what SQLite itself does with a log beside an empty
// database); false, with error set, when one stays.
bool removeSideFiles(const std::string& path, std::string& error);

}  // namespace lf
