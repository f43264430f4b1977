// The player's attack objects as scene content: the counter-attack box (a body that follows
// the player, its area, the burst animation that opens the area and ends in Boom, and its
// golden shock-ring look), and the keeper of the player's shot pools with its two parents
// and role 3's two shot templates.
#pragma once

#include "platform/scene/scene.hpp"

namespace lf {

class PlayerAttackPool;

// Built once.
const Template& counterAttackBoxTemplate();

// The pool keeper on its own object "PlayerAttackPool" with the children "PlayerAttackPool"
// and "PlayerPetAttackPool" the shots are made under. Call inside the scene's build.
PlayerAttackPool& buildPlayerAttackPool(Scene& scene);

}  // namespace lf
