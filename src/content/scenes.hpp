// The game's scenes by number, for the window and headless loops.
#pragma once

#include "platform/app/app_loop.hpp"
#include "shell/scene_numbers.hpp"

namespace lf {

// Builds the scene of a number from shell/scene_numbers.hpp (scene_number::kFirst: the game's
// first). Until the start-up scene and the main menu exist, they and kFirst open the hub.
SceneFactory makeSceneFactory();

}  // namespace lf
