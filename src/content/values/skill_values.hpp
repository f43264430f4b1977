// Every number of the seven magic skills that the game's rules leave to the content: the
// skill record's starting values, the objects' sizes, reaches and animation lengths, the
// skill bar's look (their physics layers are in layers.hpp). One place, each value with
// what it means, so balancing the skills means editing this file only.
//
// The starting values match what the level-up cards announce: a sword of 20, one pendant
// of 10 per hit, fire of 10 every 0.5 s for 3 s, a bell of two waves slowing by 50 % for
// 1 s, one puppet, a bolt of 100 and a shield that blocks one hit. The cards then shorten
// some cool-downs by fixed amounts (the sword's and the fire's by 2, the jade's by 2, the
// shield's by 10 three times, the thunder's by 5), so every cool-down below stays positive
// after all of them.
#pragma once

#include "content/values/light_values.hpp"
#include "platform/scene/math.hpp"

namespace lf::skill_values {

// ---- Sword (skill 0) ------------------------------------------------------------------
constexpr float kSwordAttackPower = 20.f;  // the card: base damage 20
constexpr float kSwordSpeed = 7.f;         // units per second along its line
constexpr float kSwordFlyingTime = 4.f;    // seconds: about three sweeps of the line
constexpr float kNoSwordTime = 6.f;        // cool-down; 4 s after the level-3 card
constexpr float kSwordRange = 1.f;         // scale; 2 after the level-5 card (a giant sword)
constexpr int kSwordNum = 1;               // swords per volley; 2 after the level-4 card
// The turning points, to the right and left of where the sword is made: it sweeps a line
// wider than the screen's middle third, so a crowd on either side is cut.
constexpr float kSwordReach = 3.6f;
// Height of the flight line above the player's feet (the middle of an enemy's body).
constexpr float kSwordLift = 0.42f;
// The blade's hit box at scale 1 (units): long along the flight, tall enough to meet bodies.
constexpr Vec2 kSwordHitBox{1.05f, 0.42f};

// ---- Shield (skill 1) -----------------------------------------------------------------
// Seconds to gain one charge: 35, 25 and 15 s after the three cool-down cards.
constexpr float kNoShieldTime = 45.f;
constexpr int kShieldNum = 1;     // a charge is ready at the start of the run
constexpr int kShieldMaxNum = 1;  // the card: blocks one hit; 2 after the level-5 card
// The mirror's radius around the player (units) and its slow turn (degrees per second).
constexpr float kShieldRadius = 0.95f;
constexpr float kShieldSpin = 24.f;
// Height of the mirror's centre above the player's feet, and where the charge number sits
// (at the mirror's upper right, clear of the head and of a ringing bell).
constexpr float kShieldLift = 0.55f;
constexpr Vec2 kShieldTextAt{0.78f, 1.3f};
constexpr float kShieldTextHeight = 30.f;  // pixels at 100 per unit

// ---- Fire talisman (skill 2) ----------------------------------------------------------
constexpr float kFireAttackPower = 10.f;  // the card: 10 every 0.5 s (the enemies' burn tick)
constexpr float kFireSpeed = 5.5f;        // units per second, straight or homing
constexpr float kNoFireTime = 5.f;        // cool-down; 3 s after the level-3 card
constexpr float kFireNum = 1.f;           // talismans per volley; 3 after the level-5 card
// Offsets of a talisman from the player at the cast, drawn from -1.5 to 1.5 on each axis.
constexpr float kFireSpread = 1.5f;
// Seconds of straight flight before an unused talisman burns out, and of its burn area.
constexpr float kFireFlyLife = 5.f;
constexpr float kFireBurnLife = 3.f;  // the card: burns for 3 s
// Radii (units): the paper's solid body, the burn area once it bursts, the seek area that
// finds a target (a little more than half the screen's height).
constexpr float kFireBodyRadius = 0.22f;
constexpr float kFireBurnRadius = 1.25f;
constexpr float kFireSeekRadius = 3.4f;
// Height of the talisman above the ground (its colliders and its look).
constexpr float kFireLift = 0.35f;
// Seconds of the burst before the flames settle into their loop.
constexpr float kFireBurstLength = 0.35f;

// ---- Jade pendant (skill 3) -----------------------------------------------------------
constexpr float kJadeAttackPower = 10.f;  // the card: 10 per hit
constexpr float kJadeing = 4.f;           // seconds a pendant orbits before it fades
constexpr float kJadeSpeed = 3.2f;        // radians per second (about one turn in 2 s)
constexpr float kNoJadeTime = 6.f;        // cool-down; 4 s after the level-3 card, so from
                                          // then on a new ring comes as the old one fades
constexpr int kJadeNum = 1;               // pendants per cast; one more per card
constexpr float kJadePosition = 6.28f;    // the first pendant's angle after each cool-down
constexpr float kJadeRadius = 1.2f;       // orbit radius around the player's feet (units):
                                          // its hits reach the enemies pressing on the player
constexpr float kJadeLift = 0.45f;        // the orbit's centre above the feet
constexpr float kJadeHitRadius = 0.4f;
constexpr float kJadeFadeLength = 0.4f;  // seconds of the fade-out before the pendant goes

// ---- Soul bell (skill 4) --------------------------------------------------------------
constexpr float kBellEffectPower = 0.5f;  // the card: slows by 50 %; 0.99 at level 5
constexpr float kBelling = 2.f;           // seconds a bell rings: two waves (one per second)
constexpr float kNoBellTime = 6.f;        // cool-down from the cast
constexpr float kBellEffectTime = 1.f;    // the card: the slow lasts 1 s after the last wave
constexpr float kBellRange = 1.f;         // scale; 1.5 after the level-3 card
// One sound wave: its length, and when within it the wave's area is open. Closing the area
// between waves lets the next wave reach (and slow again) every enemy still inside it.
constexpr float kBellWaveLength = 1.f;
constexpr float kBellWaveOpen = 0.75f;
constexpr float kBellRadius = 2.6f;  // the wave's reach at scale 1 (units)
constexpr float kBellLift = 2.2f;    // where the bell hangs from, above the player's head

// ---- Wooden puppet (skill 5) ----------------------------------------------------------
constexpr float kPuppetAttack = 20.f;        // one strike, physical (armour counts)
constexpr float kPuppetSpeed = 3.4f;         // a little faster than a role walks
constexpr float kPuppetAttackTiming = 1.5f;  // the strike pause is this ÷ pet speed + 1 s
constexpr int kPuppetNum = 1;                // the card: one puppet; 2 after the level-5 card
// Offsets of a new puppet from the player, drawn from -1 to 1 on each axis.
constexpr float kPuppetSpread = 1.f;
// Radii (units): its solid body, the search area that finds an enemy, the area in which it
// stands beside the player, and the reach of a strike.
constexpr float kPuppetBodyRadius = 0.26f;
constexpr float kPuppetBodyLift = 0.28f;
constexpr float kPuppetSearchRadius = 4.f;
constexpr float kPuppetFollowRadius = 1.1f;
constexpr float kPuppetHitRadius = 0.75f;
// The strike: its length, and the moment its hitting area opens (the swing lands).
constexpr float kPuppetStrikeLength = 0.5f;
constexpr float kPuppetStrikeHit = 0.22f;

// ---- Thunder token (skill 6) ----------------------------------------------------------
constexpr float kLightningAttackPower = 100.f;  // the card: area damage 100
constexpr float kNoLightningTime = 12.f;        // cool-down from the bolt's end; 7 s at level 3
// Radii (units): the search area riding with the player, the struck area at the enemy.
constexpr float kLightningSearchRadius = 3.4f;
constexpr float kLightningStrikeRadius = 1.5f;
// The strike: its length, and when the bolt lands (it hurts from then on).
constexpr float kLightningStrikeLength = 0.6f;
constexpr float kLightningLand = 0.12f;
// Seconds a struck enemy stays marked at level 4 and above (its death then adds to the bonus).
constexpr float kLightningMark = 2.f;
// The token hovers this high over the player's head while it waits.
constexpr float kLightningHover = 1.7f;

// ---- Skill bar ------------------------------------------------------------------------
// Canvas units on the 1920x1080 reference: under the level medallion and the bars, top left.
constexpr Vec2 kBarAt{24.f, 208.f};
constexpr float kIconSize = 96.f;
constexpr float kIconGap = 12.f;
constexpr int kBarSlots = 5;  // a run holds at most five skills

// ---- Lights --------------------------------------------------------------------------
// What each skill object gives off at night: reach (units), colour, strength. The bell and
// the puppet carry none.
constexpr LightValues kSwordLight{0.9f, {255, 210, 130, 255}, 0.45f};
constexpr LightValues kShieldLight{1.6f, {255, 236, 180, 255}, 0.35f};
constexpr LightValues kFireLight{1.8f, {255, 150, 60, 255}, 0.7f};
constexpr LightValues kJadeLight{0.8f, {140, 255, 200, 255}, 0.5f};
constexpr LightValues kLightningLight{2.2f, {200, 170, 255, 255}, 0.6f};

}  // namespace lf::skill_values
