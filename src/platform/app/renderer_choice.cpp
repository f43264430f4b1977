/*
 * Picks the SDL renderer for the window: accelerated with vsync by default, software as the
 * fallback, or the order an environment variable asks for. An accelerated renderer chosen by
 * default is then checked for OpenGL running on the CPU, in which case vsync is turned off.
 */
#include "platform/app/renderer_choice.hpp"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/os/log.hpp"

namespace lf {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// The GL_RENDERER string of the renderer's context, empty when it is not OpenGL.
std::string glRendererName(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name) return {};
    // The prefix also matches SDL's OpenGL ES renderers, whose names begin the same way.
    if (std::strncmp(info.name, "opengl", 6) != 0) return {};
    // SDL made the renderer's context current when it created it.
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time, so this code needs no link to an OpenGL library.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return {};
    const unsigned char* name = getString(kGlRenderer);
    return name ? reinterpret_cast<const char*>(name) : std::string();
}

}  // namespace

std::optional<RendererKind> rendererKindFromSetting(std::string_view value) {
    if (value == "software") return RendererKind::Software;
    if (value == "accelerated") return RendererKind::Accelerated;
    return std::nullopt;
}

bool isCpuRasterizer(std::string_view name) {
    // Searches for a part of the name, since drivers add details around it. An empty name matches
    // nothing, so a renderer that is not OpenGL keeps its vsync.
    for (std::string_view cpu :
         {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader", "swrast", "lavapipe"})
        if (name.find(cpu) != std::string_view::npos) return true;
    return false;
}

SDL_Renderer* createWindowRenderer(SDL_Window* window, Log& log) {
    const char* setting = std::getenv("LINGFU_RENDERER");
    std::optional<RendererKind> forced;
    // An empty variable counts as unset, and an unknown value is logged and then ignored.
    if (setting && *setting) {
        forced = rendererKindFromSetting(setting);
        if (!forced)
            log.info(std::string("render: LINGFU_RENDERER wants software or accelerated, not '") +
                     setting + "'; choosing by the machine");
    }
    auto accelerated = [&] {
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    };
    auto software = [&] { return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE); };

    SDL_Renderer* r = nullptr;
    if (forced == RendererKind::Software) {
        r = software();
        // A forced kind is a preference: if it cannot be created, the other is tried.
        if (!r) r = accelerated();
    } else {
        r = accelerated();
        // A forced accelerated renderer skips the check and keeps vsync even on a CPU rasterizer.
        if (r && !forced) {
            std::string gl = glRendererName(r);
            if (isCpuRasterizer(gl) && SDL_RenderSetVSync(r, 0) == 0)
                log.info("render: OpenGL runs on the CPU here (" + gl +
                         "); vsync off, frames paced");
        }
        if (!r) r = software();
    }
    if (!r) {
        log.error(std::string("render: no renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    return r;
}

}  // namespace lf
