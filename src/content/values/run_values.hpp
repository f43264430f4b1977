// Every value of the run core that the game's rules leave to the content: the run manager's
// starting values, the lengths of the day-and-night looks, the announcement, the light the
// player carries, the trees, and the scenes the run leaves to. One place, each value with
// what it means; the run scene's builder (setRunValues) writes the run manager's share into
// a fresh manager.
#pragma once

namespace lf::run_values {

// ---- Run manager ------------------------------------------------------------------------
// Game seconds between two pickup-point steps (one point opens per step, four at most).
constexpr float kGoodsGeneratingTime = 60.f;
// Bag items and revives a run may use at stage levels 0 to 8 (levels 9 and 10 allow one):
// enough that a player can use each good bought in the shop once and still revive.
constexpr int kUseNum = 8;
// Auto-attack starts on, so a newcomer fights from the first second while learning to walk;
// the player's own choice (either options panel) is kept and starts every later run.
constexpr bool kAutoAttackAtStart = true;
// Day and night alternate and the clock runs at normal speed unless the game mode says
// otherwise (the modes set these at creation).
constexpr int kSceneTimeSetting = 0;
constexpr int kGameSpeed = 0;

// ---- Day and night ----------------------------------------------------------------------
// Scaled seconds of a sunset or a sunrise: the darkness fades in or out over them.
constexpr float kSkyFadeSeconds = 4.f;
// How dark a full night is outside the lights (the night overlay's alpha).
constexpr float kNightDarkness = 0.8f;
// The day-and-night announcement stays this many scaled seconds, fading in and out.
constexpr float kAnnouncementSeconds = 3.f;
// Radius (world units) of the light the player carries, and seconds it takes to open or close.
constexpr float kPlayerLightRadius = 4.2f;
constexpr float kPlayerLightFadeSeconds = 1.5f;

// ---- Trees ------------------------------------------------------------------------------
// A tree's canopy fades to this opacity while the player stands behind it, over this long.
constexpr float kTreeSeeThroughAlpha = 0.45f;
constexpr float kTreeFadeSeconds = 0.3f;

// ---- Leaving the run --------------------------------------------------------------------
// The run scene, loaded again on restart.
constexpr int kRunScene = 3;
// Where "back to the main menu" goes: the main menu (loaded at once, no fade).
constexpr int kBackToMenuScene = 1;

}  // namespace lf::run_values
