// The zombie: the common walker, hopping straight at the player and hurting it by contact.
#pragma once

#include "enemies/enemy_walker.hpp"

namespace lf {

class EnemyZombie : public EnemyWalker {
public:
    EnemyZombie();
};

}  // namespace lf
