// Passing what the SQLite store reports about its file on to the player's notes, and making
// the backup copies the game asks for once the frame that asked has ended.
#pragma once

#include "platform/app/app_loop.hpp"
#include "platform/store/save_backups.hpp"

namespace lf {

class SaveNotes;
class SqlitePrefStore;

// Posts config.describeStoreReport's line for every report store has made since the last
// call; does nothing without a store or a describer.
void relayStoreReports(SqlitePrefStore* store, SaveNotes& notes, const AppConfig& config);

// The loops' SaveBackups (Services::backups) for a save file: requests are held until the
// loop calls frameEnded, after every write of the frame.
class BackupAtFrameEnd : public SaveBackups {
public:
    explicit BackupAtFrameEnd(SqlitePrefStore& store) : store_(store) {}
    void requestBackup() override { asked_ = true; }
    void frameEnded();

private:
    SqlitePrefStore& store_;
    bool asked_ = false;
};

}  // namespace lf
