// Passing what the SQLite store reports about its file on to the player's notes.
#pragma once

#include "platform/app/app_loop.hpp"

namespace lf {

class SaveNotes;
class SqlitePrefStore;

// Posts config.describeStoreReport's line for every report store has made since the last
// call; does nothing without a store or a describer.
void relayStoreReports(SqlitePrefStore* store, SaveNotes& notes, const AppConfig& config);

}  // namespace lf
