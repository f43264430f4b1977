// Entry of "lingfu prefs ...": opens the store and runs the prefs command on it.
#pragma once

#include <string>
#include <vector>

namespace lf {

// args: the words after "prefs" without --save FILE; savePath: that FILE, or empty for the
// default save path. Returns the exit status of the command.
int runPrefsCli(const std::vector<std::string>& args, const std::string& savePath);

}  // namespace lf
