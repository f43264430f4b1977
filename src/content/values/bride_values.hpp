// The bride's numbers that the game's rules leave to the content: her body and areas, her
// dash, fire ring and teleport timings, her fire, and the look of her health bar. Her
// health, attack, speed and experience come from the run manager's bride parameters.
#pragma once

namespace lf::bride_values {

// ---- Body and areas -------------------------------------------------------------------
// Radius of her solid body (units; larger than any walker) and its centre above the feet.
constexpr float kRadius = 0.46f;
constexpr float kBodyLift = 0.42f;
// The dash-check area: a player coming this close (units) makes her wind up a dash.
constexpr float kDashCheckRadius = 3.2f;

// ---- Dash -----------------------------------------------------------------------------
// A dash lasts dashingTime / speed seconds at 10 x speed, so it covers 10 x dashingTime
// units whatever her speed: 6 units, twice the check radius, so standing still is hit and
// a sidestep during the wind-up is not.
constexpr float kDashingTime = 0.6f;
// Seconds after a dash before the check area is armed again.
constexpr float kNoDashTime = 4.f;
// Seconds of the wind-up (she crouches, the veil lifts) before the dash sets off.
constexpr float kWindUpLength = 0.7f;

// ---- Fire ring ------------------------------------------------------------------------
// Fires per ring, the first ring's starting angle (radians) and seconds between rings.
constexpr int kFireNum = 8;
constexpr float kStartProgress = 6.28f;
constexpr float kNoFireTime = 5.f;
// Her fire: flight speed (units/s, below the player's 2.5), hit radius, push on a hit.
constexpr float kFireSpeed = 2.f;
constexpr float kFireRadius = 0.24f;
constexpr float kFireLifetime = 5.f;
constexpr float kFirePush = 5.f;
// Drawn size of a fire against its painted size.
constexpr float kFireLook = 1.2f;

// ---- Teleport -------------------------------------------------------------------------
// Seconds between two teleports once she is at half health, and the length of the
// vanish-and-appear clip that ends in EndFlicker.
constexpr float kNoFlickerTime = 6.f;
constexpr float kFlickerLength = 0.45f;

// ---- Death ----------------------------------------------------------------------------
// Seconds of her death clip (fade and shrink) before the death ending destroys her.
constexpr float kDeathLength = 1.2f;

// ---- Health bar -----------------------------------------------------------------------
// The bar's canvas sits this high above her feet at a scale of 0.02 (50 canvas units per
// world unit); the bar is kBarWidth x kBarHeight canvas units.
constexpr float kBarLift = 2.05f;
constexpr float kBarWidth = 110.f;
constexpr float kBarHeight = 11.f;
// Text height of the health numbers (pixels at 100 per unit).
constexpr float kBarTextHeight = 22.f;

}  // namespace lf::bride_values
