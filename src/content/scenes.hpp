// The game's scenes by number, for the window and headless loops, and the per-frame hook of
// the developer tools (autopilot, summary line).
#pragma once

#include "platform/app/app_loop.hpp"
#include "shell/scene_numbers.hpp"

namespace lf {

struct CommandLine;

// Builds the scene of a number from shell/scene_numbers.hpp (scene_number::kFirst: the game's
// first). Until the start-up scene and the main menu exist, they and kFirst open the hub.
SceneFactory makeSceneFactory();

// The hook a command line asks for (the autopilot and --summary); empty when none. atEnd,
// when given, is set to what must run once the loop has ended (the summary line, if the
// hook has not printed it). exitStatus, when given, is set to 1 when the hook gives up (a
// campaign that cannot reach a run) and left alone otherwise.
FrameHook makeFrameHook(const CommandLine& cl, std::function<void()>* atEnd = nullptr,
                        int* exitStatus = nullptr);

}  // namespace lf
