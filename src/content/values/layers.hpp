// Every physics layer of the run in one place. The player's body and the enemies' bodies are
// 6 and 7; everything else has a layer of its own, so that switching the 6-7 pair off (the
// player's blink) or 7-7 (a hiding ghost) silences nothing but those bodies' contacts: a
// witch keeps aiming at a blinking player, fire flying at it still hits (its own lockout
// decides the damage), and the skill objects keep cutting. Each layer has this one name.
#pragma once

namespace lf::layers {

constexpr int kDefault = 0;        // scenery without physics meaning
constexpr int kPlayer = 6;         // the player's body
constexpr int kEnemy = 7;          // enemy bodies
constexpr int kEnemySensor = 8;    // witch attack area, ghost warning area: meet the player only
constexpr int kEnemyShot = 9;      // the witch's (and the bride's) fire: meets the player only
constexpr int kPlayerAttack = 10;  // the roles' swing areas, the counter-attack box, role shots
constexpr int kSkill = 11;         // skill objects (swords, fire, jade, bell, puppets, bolts):
                                   // meet enemy bodies only, never the player
constexpr int kPuppetRest = 16;    // the puppet's "beside the player" area: meets the player only
constexpr int kPickup = 12;        // pickups on the map: meet the player only
constexpr int kTreeSensor = 20;    // tree canopies that fade when the player walks behind them
constexpr int kSolidScenery = 21;  // tree trunks and the map's fences: hold players and enemies

}  // namespace lf::layers
