#include "shell/build_settings.hpp"

// The values come from the build (CMakeLists.txt sets them for this file alone).
#if !defined(LINGFU_ADV_APP_ID) || !defined(LINGFU_ADV_APP_KEY) || \
    !defined(LINGFU_ADV_PLACEMENT) || !defined(LINGFU_WALLET_KEY)
#error "build settings missing: configure with CMake"
#endif

namespace lf::build_settings {

const char* advertAppId() {
    return LINGFU_ADV_APP_ID;
}
const char* advertAppKey() {
    return LINGFU_ADV_APP_KEY;
}
const char* advertPlacement() {
    return LINGFU_ADV_PLACEMENT;
}
const char* walletKey() {
    return LINGFU_WALLET_KEY;
}

}  // namespace lf::build_settings
