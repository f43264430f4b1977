// The settings this build was made with (CMake cache values, see CMakeLists.txt): the
// advertising network's identifiers and the key of the copper balance's checksum.
#pragma once

namespace lf::build_settings {

const char* advertAppId();
const char* advertAppKey();
const char* advertPlacement();
const char* walletKey();

}  // namespace lf::build_settings
