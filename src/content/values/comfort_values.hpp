// The steps of the comfort settings, by step number (the stored value): what each step
// means to the game. The first entry of a setting is step 0.
#pragma once

namespace lf::comfort_values {

// Frames a second the window is held to: battery saver, smooth, the game's own rate.
constexpr float kFrameRates[] = {30.f, 60.f, 120.f};
// The joystick's reach (and ring) as a share of its usual size: small, usual, large.
constexpr float kStickSizes[] = {0.8f, 1.f, 1.25f};
// How strongly the joystick is drawn, a share of its usual opacity: faint, half, full.
constexpr float kStickOpacities[] = {0.45f, 0.7f, 1.f};
// How strongly the run's flashes show (hurt blinks, hit flashes, lightning and bursts and
// the light they throw): none, soft, full.
constexpr float kFlashStrengths[] = {0.f, 0.4f, 1.f};
// With flashes off or soft, a strike's own picture still shows at least this share of its
// opacity, so the player sees where it landed.
constexpr float kFlashPictureFloor = 0.3f;
// The interface's text: its usual size and the larger one (a label grows only as far as
// its own rect has room, never below the usual size).
constexpr float kTextScales[] = {1.f, 1.25f};

}  // namespace lf::comfort_values
