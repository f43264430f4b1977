// Which SDL renderer the window draws with.
//
// The rule: LINGFU_RENDERER=software or =accelerated decides outright. Otherwise the
// accelerated renderer is used. With a real GPU it waits for vsync. When its OpenGL driver
// rasterises on the CPU (llvmpipe and its kin: what Xvfb and GPU-less machines give) vsync
// is turned off, since there it only sleeps, and the frame pacer keeps the frame rate.
// Measured under Xvfb (1280x720, textured sprites): llvmpipe drew 300 sprites with the night
// overlay in 5 ms (17.5 ms on 2 cores) where SDL's software renderer took 49 ms (62 ms), so
// the software renderer is only the fallback when no accelerated one can be made.
#pragma once

#include <optional>
#include <string_view>

struct SDL_Window;
struct SDL_Renderer;

namespace lf {

class Log;

enum class RendererKind { Software, Accelerated };

// The value of LINGFU_RENDERER: "software" or "accelerated"; anything else (or unset)
// leaves the choice to the rule.
std::optional<RendererKind> rendererKindFromSetting(std::string_view value);

// True for the names OpenGL drivers that rasterise on the CPU report as GL_RENDERER.
bool isCpuRasterizer(std::string_view glRendererName);

// Creates the window's renderer by the rule above; null (logged) when none can be made.
SDL_Renderer* createWindowRenderer(SDL_Window* window, Log& log);

}  // namespace lf
