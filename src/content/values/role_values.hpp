// The roles' numbers that the game's rules leave to the content: the hurt blink, the start
// level, the active skills' lengths, the body and the swing, the danger sign's height.
#pragma once

namespace lf::role_values {
// Hurt blink: three red-white flashes over one second, which is also the contact
// invulnerability: long enough to step out of a crowd, short enough that crowds matter.
constexpr int kFlashes = 3;
constexpr float kBlinkDuration = 1.f;
constexpr int kStartLevel = 1;
// Role 1's dash: seconds of effect, then seconds of cool-down (the other roles' skills are
// in role_skill_values.hpp).
constexpr float kRole1DashTime = 0.3f;  // 8 units/s for 0.3 s: about 2.4 units
constexpr float kRole1DashCooldown = 4.f;
// The body: a circle at the feet, the size of a figure's footprint.
constexpr float kBodyRadius = 0.28f;
constexpr float kBodyLift = 0.25f;
// The swing's reach in front of role 1 at attack range 1.
constexpr float kSwingRadius = 1.1f;
constexpr float kSwingReach = 0.7f;
// Height of the danger sign above the feet, world units.
constexpr float kDangerSignHeight = 1.55f;
}  // namespace lf::role_values
