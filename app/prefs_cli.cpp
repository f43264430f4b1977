#include "prefs_cli.hpp"

#include <algorithm>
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
    // Another game holds the save: it may be read as it stands, never written under it (with
    // --force neither: that overrides the key table, not another game's hold).
    auto command =
        std::find_if(args.begin(), args.end(), [](const std::string& a) { return a != "--force"; });
    if (file.inUse() && command != args.end() && (*command == "set" || *command == "delete")) {
        std::cerr << "prefs: " << path
                  << " is in use by another lingfu; nothing written (quit that game first)\n";
        return 1;
    }
    // A developer's change to the copper balance is the game's own: its checksum follows.
    WalletGuardStore store(file);
    return runPrefsCommand(args, store, std::cout, std::cerr,
                           file.isPersistent() || file.inUse() ? std::string() : path);
}

}  // namespace lf
