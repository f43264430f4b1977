/*
 * Turns macros set by the build into plain functions, so that callers need no macros of their own.
 * The three advertising settings and the wallet key stop compilation when undefined, while the two
 * addresses fall back to empty text.
 */
#include "shell/build_settings.hpp"

// The values come from the build (CMakeLists.txt sets them for this file alone).
#if !defined(LINGFU_ADV_APP_ID) || !defined(LINGFU_ADV_APP_KEY) || \
    !defined(LINGFU_ADV_PLACEMENT) || !defined(LINGFU_WALLET_KEY)
#error "build settings missing: configure with CMake"
#endif
#ifndef LINGFU_CHAT_GROUP_URL
#define LINGFU_CHAT_GROUP_URL ""
#endif
#ifndef LINGFU_VIDEO_PAGE_URL
#define LINGFU_VIDEO_PAGE_URL ""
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
const char* chatGroupUrl() {
    return LINGFU_CHAT_GROUP_URL;
}
const char* videoPageUrl() {
    return LINGFU_VIDEO_PAGE_URL;
}

}  // namespace lf::build_settings
