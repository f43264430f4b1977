/*
 * Turns store reports into player notes, and merges a frame's backup requests into one write.
 */
#include "platform/app/store_relay.hpp"

#include "platform/store/save_notes.hpp"
#include "platform/store/sqlite_pref_store.hpp"

namespace lf {

void relayStoreReports(SqlitePrefStore* store, SaveNotes& notes, const AppConfig& config) {
    // Leaving before takeReports keeps the reports in the store.
    if (!store || !config.describeStoreReport) return;
    for (const StoreReport& r : store->takeReports()) notes.post(config.describeStoreReport(r));
}

void BackupAtFrameEnd::frameEnded() {
    if (!asked_) return;
    asked_ = false;
    store_.writeBackup();
}

}  // namespace lf
