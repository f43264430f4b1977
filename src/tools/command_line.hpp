// The developer command line of the lingfu executable (a player never needs it).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/scene_numbers.hpp"

namespace lf {

struct CommandLine {
    enum class Mode { Window, Headless, Prefs, Help, Version, WriteIcon };
    Mode mode = Mode::Window;

    std::string
        savePath;  // empty: the player's own save (window) or a fresh one in memory (headless)
    std::optional<long> frames;
    float dt = 1.f / 60.f;  // headless frame delta
    std::string screenshotPath;
    // --window WxH (0: as remembered) and --fullscreen, for this start; a screenshot takes
    // them too.
    int windowWidth = 0;
    int windowHeight = 0;
    bool fullscreen = false;

    int scene = scene_number::kFirst;
    std::string bot;  // "", "kite" or "idle"
    // Every scene's seed, so a run replays; none: each launch draws its own from the system.
    std::optional<std::uint64_t> seed;
    std::optional<float> minutes;
    std::string loop = "continue";  // what the autopilot answers at the twenty-minute prompt
    bool summary = false;
    // The campaign: this many runs played through the menus, from the start scene.
    std::optional<int> runs;
    std::optional<int> role;  // 1 to 4: the role to play this run, whatever is stored
    bool undying = false;     // the autopilot's player cannot die: the run lasts its length
    bool rssLog = false;      // resident memory on stderr as each game minute begins

    std::string iconPath;  // --write-icon: the PNG to paint the game's icon into
    int iconSize = 256;
    bool startupReport = false;  // print where start-up's time goes
    bool stateLines = false;     // a JSON line whenever the screen's state changes (StateLines)
    // Where made art is kept between starts: unset, the player's cache folder; empty (from
    // --no-cache), nowhere.
    std::optional<std::string> cacheDir;

    std::vector<std::string> prefsArgs;  // what follows "prefs"

    std::string error;  // set when the command line is wrong: print it with usage, exit 2
};

CommandLine parseCommandLine(const std::vector<std::string>& args);
std::string usageText();

// The keys to hold for this run only: the --role asked for, unlocked (none without --role).
std::vector<std::pair<std::string, std::int32_t>> rolePins(const CommandLine& c);

}  // namespace lf
