// The desktop window kept between starts: its last size and whether it filled the screen,
// in the saved data beside the comfort settings. The window loop reads it before the window
// opens and writes it as the player resizes the window or switches fullscreen.
#pragma once

#include <string>

#include "platform/app/window_control.hpp"

namespace lf {

class PrefStore;

// Unset or unusable values read as the window's defaults (1280x720, not fullscreen).
WindowPlacement readWindowPlacement(const PrefStore& store);
// Sizes out of the keys' range are not written; the fullscreen choice always is.
void writeWindowPlacement(PrefStore& store, const WindowPlacement& p);
// Whether a window of width x height fits the keys' range, and that range as text
// ("320x240 to 16384x16384").
bool windowSizeFits(int width, int height);
std::string windowSizeRange();

}  // namespace lf
