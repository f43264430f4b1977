// The numbers of roles 2 to 4 that the game's rules leave to the content: their active
// skills' lengths and cool-downs, role 4's lightning burst, role 3's shots and ghosts, and
// the sizes of the images the skills show.
#pragma once

namespace lf::role_skill_values {

// ---- Role 2: the war spirit -----------------------------------------------------------
// Seconds the boost lasts (the role's description promises 15) and its cool-down after.
constexpr float kRole2SkillTime = 15.f;
constexpr float kRole2SkillCooldown = 20.f;
// The spirit at her back: how much larger than the role it is drawn, and how far behind.
constexpr float kRole2SpiritScale = 1.35f;
constexpr float kRole2SpiritBehind = 0.35f;

// ---- Role 4: the lightning burst ------------------------------------------------------
// Seconds the role stands calling the burst, and the cool-down after.
constexpr float kRole4SkillTime = 0.8f;
constexpr float kRole4SkillCooldown = 10.f;
// The burst's reach round the role (units) and the length of its clip (ends in DestroyObj).
constexpr float kBurstRadius = 3.f;
constexpr float kBurstLength = 0.7f;

// ---- Role 3: the big ghost, the small ghosts and the shots ------------------------------
// Seconds the big ghost stays (the role's description promises 20), the cool-down after.
constexpr float kRole3SkillTime = 20.f;
constexpr float kRole3SkillCooldown = 25.f;
// Base pause between a ghost's shots (seconds; the pause is this / petAttackSpeed + 1).
constexpr float kBigGhostAttackTiming = 1.f;
constexpr float kSmallGhostAttackTiming = 2.f;
// Radius of the area beside the player in which a ghost stops and waits.
constexpr float kGhostRestRadius = 1.1f;
// A shot: flight speed (units/s), search radius, solid radius, explosion radius at the end of
// its clip, the clip's length (ends in Boom), seconds of straight flight before it goes back.
constexpr float kShotSpeed = 6.f;
constexpr float kShotSearchRadius = 3.5f;
constexpr float kShotRadius = 0.16f;
constexpr float kShotBoomRadius = 1.1f;
constexpr float kShotBoomLength = 0.35f;
constexpr float kShotLifetime = 5.f;
// The shot's glow: radius attackRange + this, at most kShotGlowMax (from range 3 on).
constexpr float kShotGlowExtra = 0.2f;
constexpr float kShotGlowMax = 3.2f;
// Where shots and the big ghost appear: the role's hand, units from its feet.
constexpr float kAttackPositionX = 0.45f;
constexpr float kAttackPositionY = 0.75f;

}  // namespace lf::role_skill_values
