#include "prefs_cli.hpp"

#include <iostream>

#include "platform/os/log.hpp"
#include "platform/store/save_path.hpp"
#include "platform/store/sqlite_pref_store.hpp"
#include "shell/anti_cheat_system.hpp"
#include "tools/prefs_command.hpp"

namespace lf {

int runPrefsCli(const std::vector<std::string>& args, const std::string& savePath) {
    Log log;
    const std::string path = savePath.empty() ? defaultSavePath() : savePath;
    SqlitePrefStore file(path, log, SyncMode::Full, AntiCheatSystem::CheckSaveValues);
    // A developer's change to the copper balance is the game's own: its checksum follows.
    WalletGuardStore store(file);
    return runPrefsCommand(args, store, std::cout, std::cerr,
                           file.isPersistent() || file.inUse() ? std::string() : path,
                           file.inUse() ? path : std::string());
}

}  // namespace lf
