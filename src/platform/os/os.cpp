#include "platform/os/os.hpp"

#include <SDL.h>

#include <ctime>

namespace lf {

LocalDate Os::now() const {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void Os::openUrl(const std::string& url) {
    openedUrls.push_back(url);
    // Only web addresses go to the system browser; anything else could name a local program.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return;
    SDL_OpenURL(url.c_str());
}

}  // namespace lf
