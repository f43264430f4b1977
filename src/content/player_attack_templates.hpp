// The player's attack objects as scene content: the counter-attack box (a body that follows
// the player, its area, the burst animation that opens the area and ends in Boom, and its
// golden shock-ring look), and the keeper of the player's shot pools with its two parents
// and role 3's two shot templates.
#pragma once

#include "platform/scene/scene.hpp"

namespace lf {

class PlayerAttackPool;

namespace player_attack_values {
// The burst reaches the crowd pressing on the player, not the whole screen.
constexpr float kCounterRadius = 1.7f;
constexpr float kCounterLift = 0.35f;        // the area's centre above the feet
constexpr float kCounterBurstLength = 0.4f;  // seconds the area is open after a hit
constexpr float kRingSpriteRadius = 1.2f;    // units the ring sprite covers at scale 1
}  // namespace player_attack_values

// Built once.
const Template& counterAttackBoxTemplate();

// The pool keeper on its own object "PlayerAttackPool" with the children "PlayerAttackPool"
// and "PlayerPetAttackPool" the shots are made under. Call inside the scene's build.
PlayerAttackPool& buildPlayerAttackPool(Scene& scene);

}  // namespace lf
