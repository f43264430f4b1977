/*
 * Builds the path by appending to SDL's folder, which already ends with a separator.
 */
#include "platform/store/save_path.hpp"

#include <SDL.h>

namespace lf {

std::string defaultSavePath() {
    char* folder = SDL_GetPrefPath("lingfu", "lingfu");
    if (!folder) return "lingfu.db";
    std::string path = std::string(folder) + "lingfu.db";
    SDL_free(folder);
    return path;
}

}  // namespace lf
