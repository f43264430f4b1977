// The running program's build id: the hash the linker writes into every build, different
// whenever any of its code differs, so what was made by one build is never taken for another's.
#pragma once

#include <string>

namespace lf {

// Hex digits of the program's GNU build-id note; empty where the program carries none.
std::string programBuildId();

}  // namespace lf
