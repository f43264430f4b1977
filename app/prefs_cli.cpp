#include "prefs_cli.hpp"

#include <iostream>

#include "platform/os/log.hpp"
#include "platform/store/save_path.hpp"
#include "platform/store/sqlite_pref_store.hpp"
#include "shell/anti_cheat_system.hpp"
#include "shell/prefs_command.hpp"

namespace lf {

int runPrefsCli(const std::vector<std::string>& args, const std::string& savePath) {
    Log log;
    SqlitePrefStore file(savePath.empty() ? defaultSavePath() : savePath, log);
    // A developer's change to the copper balance is the game's own: its checksum follows.
    WalletGuardStore store(file);
    return runPrefsCommand(args, store, std::cout, std::cerr);
}

}  // namespace lf
