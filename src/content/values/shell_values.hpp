// What the game's rules leave to us about moving between scenes and starting up: the fade,
// the frame rate, the start scene's loading bar.
#pragma once

namespace lf::shell_values {

// Seconds the fade takes to cover the screen before a scene change, and again to uncover
// the new scene after it.
constexpr float kFadeSeconds = 0.5f;
// The frame rate asked of the window at start-up.
constexpr int kTargetFrameRate = 120;
// The start scene's bar: how fast it fills (of 1 per scaled second: full in two seconds),
// and the full scale of its fill.
constexpr float kStartBarRate = 0.5f;
constexpr float kStartBarMax = 1.f;

}  // namespace lf::shell_values
