#include "platform/store/save_path.hpp"

#include <SDL.h>

namespace lf {

std::string defaultSavePath() {
#if defined(__EMSCRIPTEN__)
    return "/save/lingfu.db";  // the page keeps this folder in the browser (web/pre.js)
#else
    char* folder = SDL_GetPrefPath("lingfu", "lingfu");
    if (!folder) return "lingfu.db";
    std::string path = std::string(folder) + "lingfu.db";
    SDL_free(folder);
    return path;
#endif
}

}  // namespace lf
