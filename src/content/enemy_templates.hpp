// The enemies' prefab recipes: one template per kind, the witch's fire, the floating number
// and the drifting smoke. Placing them in a scene is enemy_wiring.hpp's job; the values come
// from content/values/enemy_values.hpp.
#pragma once

#include "platform/scene/scene.hpp"

namespace lf {

struct EnemyTemplates {
    Template zombie;
    Template stone;
    Template ghost;
    Template witch;
    Template witchFire;
    Template damageNum;  // also the player's and the pickups' floating number
    Template smoke;
};

// Built once; the templates refer to each other (every enemy to damageNum).
const EnemyTemplates& enemyTemplates();

}  // namespace lf
