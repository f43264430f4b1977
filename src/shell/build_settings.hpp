// Settings the game is built with rather than stored: the About panel's two addresses, given
// to CMake as LINGFU_CHAT_GROUP_URL and LINGFU_VIDEO_PAGE_URL (empty when left out).
#pragma once

namespace lf::build_settings {

const char* chatGroupUrl();
const char* videoPageUrl();

}  // namespace lf::build_settings
