// Every number of the enemies that the game's rules leave to the content: the per-kind
// parameters the run starts from, spawn intervals, sizes, speeds, reaction lengths, the
// witch's fire and the floating numbers (their physics layers: layers.hpp). One place, each
// value with what it means, so balancing a run means editing this file only.
#pragma once

#include "content/values/light_values.hpp"
#include "platform/scene/math.hpp"

namespace lf::enemy_values {

// ---- Per-kind parameters the run starts from (the run manager's scene values) -----------
// Every row names its fields: base health, attack, speed (units/s) and experience; health,
// attack and experience added every game minute, speed added every five game minutes; the
// live cap, the game second from which the kind spawns, and the armour bonus.
struct KindParameters {
    float baseHealth, baseAttack, baseSpeed, baseExp;
    float growHealth, growAttack, growSpeed, growExp;
    float numMax;          // live cap (the bride: brides per wave)
    float generatingNode;  // game second of the first spawn
    float growDefend;      // armour bonus of every new enemy of the kind at the start
};

// A run starts gently and grows into a fight: zombies come from the first second, a few at a
// time, quick on their feet (seven tenths of the player's walk) but soft and weak, so a
// newcomer learns to walk and swing before the crowd; their attack and health grow slowly.
// Witches from minute 4, ghosts at the first night (minute 5), stones and the first bride
// from minute 10. Every attack grows by a little a minute, so the first night is a step, not
// a wall; on the hardest difficulty the same zombies (faster still, doubled, armoured) end
// an unready player's run within a few minutes.
inline constexpr KindParameters kZombie{.baseHealth = 20.f,
                                        .baseAttack = 12.f,
                                        .baseSpeed = 1.75f,
                                        .baseExp = 10.f,
                                        .growHealth = 2.5f,
                                        .growAttack = 2.f,
                                        .growSpeed = 0.1f,
                                        .growExp = 1.f,
                                        .numMax = 70.f,
                                        .generatingNode = 0.f,
                                        .growDefend = 0.f};
inline constexpr KindParameters kWitch{.baseHealth = 40.f,
                                       .baseAttack = 15.f,
                                       .baseSpeed = 1.f,
                                       .baseExp = 50.f,
                                       .growHealth = 5.f,
                                       .growAttack = 1.5f,
                                       .growSpeed = 0.1f,
                                       .growExp = 5.f,
                                       .numMax = 10.f,
                                       .generatingNode = 240.f,
                                       .growDefend = 0.f};
inline constexpr KindParameters kGhost{.baseHealth = 20.f,
                                       .baseAttack = 15.f,
                                       .baseSpeed = 1.f,
                                       .baseExp = 30.f,
                                       .growHealth = 3.f,
                                       .growAttack = 1.5f,
                                       .growSpeed = 0.1f,
                                       .growExp = 3.f,
                                       .numMax = 10.f,
                                       .generatingNode = 300.f,
                                       .growDefend = 0.f};
inline constexpr KindParameters kStone{.baseHealth = 200.f,
                                       .baseAttack = 20.f,
                                       .baseSpeed = 1.f,
                                       .baseExp = 50.f,
                                       .growHealth = 10.f,
                                       .growAttack = 2.f,
                                       .growSpeed = 0.1f,
                                       .growExp = 5.f,
                                       .numMax = 10.f,
                                       .generatingNode = 600.f,
                                       .growDefend = 0.f};
inline constexpr KindParameters kBride{.baseHealth = 1000.f,
                                       .baseAttack = 50.f,
                                       .baseSpeed = 1.f,
                                       .baseExp = 1000.f,
                                       .growHealth = 500.f,
                                       .growAttack = 25.f,
                                       .growSpeed = 0.1f,
                                       .growExp = 500.f,
                                       .numMax = 1.f,
                                       .generatingNode = 600.f,
                                       .growDefend = 0.f};

// Divisor of every spawn interval at the start of a run (grows ×1.2 every five minutes).
constexpr float kEnemyGenerateSpeed = 1.f;

// ---- Spawn points ---------------------------------------------------------------------
// Base interval of each kind at one point, seconds; the interval actually waited is
// base / enemyGenerateSpeed + 1. With kEnemyPointCount points zombies arrive eight at a time
// every eleven seconds at the start (about 0.7 a second): a handful at first, some thirty
// walking the map after a minute, never near their cap while the player keeps fighting.
constexpr float kZombieTime = 10.f;
constexpr float kWitchTime = 12.f;
constexpr float kGhostTime = 8.f;
constexpr float kStoneTime = 16.f;
constexpr int kEnemyPointCount = 8;
// Points stand this far inside the map's edge, so a spawn (up to 2 units off the point)
// lands on the map.
constexpr float kEnemyPointInset = 2.5f;
// Seconds between two bride waves once their start second is reached.
constexpr float kBrideTime = 120.f;

// ---- Reactions shared by every kind ---------------------------------------------------
// Seconds one hurt flash and its stun last after a hit.
constexpr float kHurtLength = 0.25f;
// Red flashes shown within one hurt flash, and their tint.
constexpr int kHurtFlashes = 2;
constexpr Color kHurtTint{255, 86, 76, 255};
// Knock-back speed of a physical hit, units per second, away from the player (~0.2 s long).
constexpr float kKnockbackSpeed = 2.f;
// Seconds after a knock-back starts until the body is stopped again.
constexpr float kKnockbackLength = 0.2f;
// Seconds of the death clip: fade and shrink, then the kind's death ending.
constexpr float kDeathLength = 0.55f;
// Scale the body shrinks to by the end of the death clip.
constexpr float kDeathShrink = 0.35f;
// Burn: seconds between two burn ticks.
constexpr float kBurnTick = 0.5f;
// Lightning mark: seconds a marked enemy counts for the bolt bonus, and that bonus.
constexpr float kLightningMarkLength = 2.f;
constexpr float kLightningKillBonus = 5.f;

// ---- Bodies and looks -----------------------------------------------------------------
// Radius of each kind's solid body (units) and its centre above the feet. The stone is
// wider and heavier, so the crowd flows around it.
constexpr float kZombieRadius = 0.28f;
constexpr float kStoneRadius = 0.42f;
constexpr float kGhostRadius = 0.26f;
constexpr float kWitchRadius = 0.28f;
constexpr float kBodyLift = 0.28f;
// Mass in kilograms (0 lets the collider decide at density 1).
constexpr float kStoneMass = 2.5f;
// Walk cycle: seconds per frame of the hop strip, the bob height (units) and the
// squash-stretch amount (fraction of the height) at the bottom of a hop.
constexpr float kZombieHopFrame = 0.12f;
constexpr float kStoneStepFrame = 0.2f;
constexpr float kGhostFloatFrame = 0.16f;
constexpr float kWitchWalkFrame = 0.14f;
constexpr float kZombieBob = 0.09f;
constexpr float kStoneBob = 0.025f;
constexpr float kGhostBob = 0.06f;
constexpr float kWitchBob = 0.035f;
constexpr float kZombieSquash = 0.09f;
constexpr float kStoneSquash = 0.04f;
constexpr float kGhostSquash = 0.05f;
constexpr float kWitchSquash = 0.04f;
// The ghost is drawn see-through.
constexpr std::uint8_t kGhostAlpha = 200;
// Width of each kind's ground shadow against the shared shadow sprite.
constexpr float kZombieShadow = 1.f;
constexpr float kStoneShadow = 1.45f;
constexpr float kGhostShadow = 0.8f;
constexpr float kWitchShadow = 1.f;
// A ghost's light tread: its shadow is faint, and its figure hovers this high off the ground.
constexpr std::uint8_t kGhostShadowAlpha = 110;
constexpr float kGhostHover = 0.12f;
// Height of the hit spark above the feet.
constexpr float kSparkLift = 0.55f;

// ---- Ghost ----------------------------------------------------------------------------
// A ghost hides (speeds up ×1.3 and passes through the crowd) once per float cycle of
// kGhostCycle seconds, kGhostHideAt seconds into it, for kGhostHideTime seconds.
constexpr float kGhostHideTime = 1.2f;
constexpr float kGhostCycle = 5.f;
constexpr float kGhostHideAt = 3.f;
constexpr float kGhostStartAddSpeed = 1.f;
// Radius of the area in which a ghost makes the player's danger sign show.
constexpr float kGhostWarningRadius = 3.f;

// ---- Witch and her fire ---------------------------------------------------------------
// Radius of the witch's attack area (she stops and throws while the player is inside).
constexpr float kWitchAttackRadius = 5.f;
// Seconds between two throws.
constexpr float kWitchAttackSpeed = 3.f;
// The fire: flight speed (units/s, slower than the player's 2.5 so it can be outrun),
// radius of its hit area, seconds it flies before it goes back to its pool.
constexpr float kWitchFireSpeed = 2.2f;
constexpr float kWitchFireRadius = 0.22f;
constexpr float kWitchFireLifetime = 5.f;
// Drawn size of the fire against its painted size (it must read at phone size).
constexpr float kWitchFireLook = 1.35f;
// Speed the fire pushes the player away at, units per second.
constexpr float kWitchFirePush = 5.f;
// The witch's throw lifts the fire to her hand: seconds of the cast pose.
constexpr float kWitchCastPose = 0.3f;
// Height of the fire (its hit area and its look) above the ground: at her hand.
constexpr float kWitchFireLift = kBodyLift + 0.3f;
// The fire in her hand glows at night, and the thrown fire lights its way.
constexpr LightValues kWitchLight{1.1f, {255, 140, 200, 255}, 0.55f};
constexpr LightValues kWitchFireLight{1.4f, {255, 120, 210, 255}, 0.8f};

// ---- Floating numbers -----------------------------------------------------------------
// Seconds a number lives, its rise speed (units/s), its text height (pixels at 100 pixels
// per unit) and how far above the spot it was made for it is drawn (units).
constexpr float kDamageNumLife = 0.8f;
constexpr float kDamageNumUpSpeed = 1.2f;
constexpr float kDamageNumHeight = 30.f;
constexpr float kDamageNumLift = 0.9f;
// Fraction of its life after which a number starts to fade out.
constexpr float kDamageNumFadeFrom = 0.55f;
// Random spread of a hit's number around the enemy, units on each axis.
constexpr float kDamageNumSpread = 0.5f;

// ---- Smoke ----------------------------------------------------------------------------
// Drifting mist that moves between two markers: its speed in units per second.
constexpr float kSmokeSpeed = 0.4f;
// The puffs of one bank: where each sits from the bank's centre, and its opacity.
struct SmokePuff {
    Vec2 at;
    std::uint8_t alpha;
};
constexpr SmokePuff kSmokePuffs[] = {
    {{-0.7f, 0.1f}, 150}, {{0.3f, 0.35f}, 125}, {{0.9f, -0.05f}, 140}};

}  // namespace lf::enemy_values
