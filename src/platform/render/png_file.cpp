/*
 * Passes images between files and 0xRRGGBBAA arrays through temporary SDL surfaces, which are
 * freed before returning.
 */
#include "platform/render/png_file.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace lf {

bool savePngRgba(const std::string& path, int width, int height, const std::uint32_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return false;
    // SDL only reads the pixels here; the surface does not own them.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(rgba), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA8888);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool loadPngRgba(const std::string& path, int& width, int& height,
                 std::vector<std::uint32_t>& rgba) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return false;
    // Converting gives one 32-bit value per pixel whatever the file held, palettes and missing
    // alpha included. The caller's width, height and pixels stay untouched until this has
    // succeeded.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return false;
    width = s->w;
    height = s->h;
    rgba.resize(std::size_t(width) * std::size_t(height));
    SDL_LockSurface(s);
    // Copied row by row because a surface's pitch may exceed width * 4, while the output has no
    // padding between rows.
    for (int y = 0; y < height; ++y)
        std::memcpy(
            rgba.data() + std::size_t(y) * std::size_t(width),
            static_cast<const std::uint8_t*>(s->pixels) + std::size_t(y) * std::size_t(s->pitch),
            std::size_t(width) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

}  // namespace lf
