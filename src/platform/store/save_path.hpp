// Where the game keeps its saved data when no --save FILE is given.
#pragma once

#include <string>

namespace lf {

// SDL's per-user data folder for the game (created if missing) + "lingfu.db"; when the
// system has none, "lingfu.db" in the working folder.
std::string defaultSavePath();

}  // namespace lf
