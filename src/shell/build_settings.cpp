#include "shell/build_settings.hpp"

#ifndef LINGFU_CHAT_GROUP_URL
#define LINGFU_CHAT_GROUP_URL ""
#endif
#ifndef LINGFU_VIDEO_PAGE_URL
#define LINGFU_VIDEO_PAGE_URL ""
#endif

namespace lf::build_settings {

const char* chatGroupUrl() {
    return LINGFU_CHAT_GROUP_URL;
}

const char* videoPageUrl() {
    return LINGFU_VIDEO_PAGE_URL;
}

}  // namespace lf::build_settings
