// The settings this build was made with (CMake cache values, see CMakeLists.txt): the
// advertising network's identifiers, the key of the copper balance's checksum and the About
// panel's two addresses (empty when left out).
#pragma once

namespace lf::build_settings {

const char* advertAppId();
const char* advertAppKey();
const char* advertPlacement();
const char* walletKey();
const char* chatGroupUrl();
const char* videoPageUrl();

}  // namespace lf::build_settings
