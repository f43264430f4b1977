// The run's pools of enemy shots: the witch's fire and the bride's fire. Witches and brides
// take shots from them; the shots give themselves back. Single live instance.
#pragma once

#include <memory>

#include "enemies/enemy_manager_pool.hpp"

namespace lf {

class EnemyAttackPool : public Behaviour {
public:
    static EnemyAttackPool* instance;

    std::unique_ptr<ObjectPool> witchAttackPool;
    std::unique_ptr<ObjectPool> brideAttackPool;
    const Template* witchAttack = nullptr;
    const Template* brideAttack = nullptr;
    Transform* witchAttackParent = nullptr;
    Transform* brideAttackParent = nullptr;

    ~EnemyAttackPool() override;
    void onCreate() override;
    void onFirstFrame() override;
};

}  // namespace lf
