// The game's scenes by number, for the window and headless loops, and the per-frame hook of
// the developer tools (autopilot, summary line).
#pragma once

#include "platform/app/app_loop.hpp"

namespace lf {

struct CommandLine;

// Scene numbers: 0 start-up, 1 main menu, 2 hub, 3 run. Until the start-up scene and the
// main menu exist, 0, 1 and -1 (none asked for) open the hub.
SceneFactory makeSceneFactory();

// The hook a command line asks for (the autopilot and --summary); empty when none.
FrameHook makeFrameHook(const CommandLine& cl);

}  // namespace lf
