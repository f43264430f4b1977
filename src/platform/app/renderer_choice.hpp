// Which SDL renderer the window draws with.
//
// The rule: LINGFU_RENDERER=software or =accelerated decides outright. Otherwise the
// accelerated renderer (with vsync) is tried first and kept, unless its OpenGL driver turns
// out to rasterise on the CPU (llvmpipe and its kin: what Xvfb and GPU-less machines give),
// in which case SDL's own software renderer is used, which draws this game's quads and text
// faster there than OpenGL emulated in software. When the preferred one cannot be made, the
// other is tried.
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
