// Whether a save's write-ahead log holds committed changes SQLite will not take back in:
// SQLite drops every frame from the first one that fails its checksum on, without a word, so
// a damaged log undoes what was written since the last checkpoint. Read before SQLite opens
// the file (opening rebuilds the log's index, which says how much was already checkpointed).
#pragma once

#include <string>

namespace lf {

// True when the log beside savePath holds a committed transaction of its current generation
// that lies at or after a damaged frame (or the log's header is damaged while it holds
// frames), and that a sound index beside it does not count as already copied into the main
// file. False for no log, an empty one, a sound one, or a transaction cut short by a killed
// process (its commit frame was never written).
bool walLostCommits(const std::string& savePath);

}  // namespace lf
