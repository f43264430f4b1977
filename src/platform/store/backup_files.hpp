// The backup copies beside a save file: FILE.bak1 (the newest) and FILE.bak2 (the one before),
// each written under a temporary name, synced to the disk, checked and only then renamed into
// place, so a name of a backup only ever holds a whole, checked copy. Also the check itself,
// and putting a copy back in place of a damaged save.
#pragma once

#include <cstddef>
#include <string>

struct sqlite3;

namespace lf {

struct LocalDate;

// path + ".bak1" for generation 1 (the newest), ".bak2" for 2.
std::string backupFileName(const std::string& path, int generation);

struct SaveFileCheck {
    bool ok = false;
    std::string why;       // what is wrong when not ok
    std::size_t rows = 0;  // values held, when ok
};

// Opens file read-only and checks it as a save: a SQLite file whose pages pass SQLite's
// integrity check and whose table of values reads to the end. Creates nothing beside it.
SaveFileCheck checkSaveFile(const std::string& file);

// Copies the database open on source into a new generation 1 beside path. The old
// generation 1 becomes generation 2 only when it passes its check: a damaged newest copy is
// replaced, never pushed over a sound older one. False with why set when the copy could not
// be made or failed its check; the backups on disk are then as they were.
bool writeBackup(sqlite3* source, const std::string& path, std::string& why);

// The local time at which file was last written; false when it cannot be read.
bool fileWriteTime(const std::string& file, LocalDate& when);

// A backup copied to a temporary name beside the save, synced and checked. file is empty
// when it could not be (nothing is left behind then): why says what failed, and sysErrno is
// set when the fault lies in writing beside the save (a full disk, a read-only folder)
// rather than in the backup, which may then be sound.
struct StagedCopy {
    std::string file;
    std::string why;
    int sysErrno = 0;
};
StagedCopy stageRestore(const std::string& backup, const std::string& path);
// Renames staged over path (one step: the save is never missing) and syncs the folder.
bool commitRestore(const std::string& staged, const std::string& path, std::string& why);

}  // namespace lf
