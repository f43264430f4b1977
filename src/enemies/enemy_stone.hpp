// The stone golem: a slow, heavily armoured walker (physical hits are halved before armour).
#pragma once

#include "enemies/enemy_walker.hpp"

namespace lf {

class EnemyStone : public EnemyWalker {
public:
    EnemyStone();
};

}  // namespace lf
