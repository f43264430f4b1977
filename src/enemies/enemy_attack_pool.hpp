// The run's pools of enemy shots: the witch's fire and the bride's fire. Witches and brides
// take shots from them; the shots give themselves back. Single live instance.
#pragma once

#include <memory>

#include "enemies/enemy_manager_pool.hpp"
#include "platform/scene/scene_instance.hpp"

namespace lf {

class EnemyAttackPool : public Behaviour,
                        public SceneInstance<EnemyAttackPool, SecondCopy::DestroyNewcomer> {
public:
    std::unique_ptr<ObjectPool> witchAttackPool;
    std::unique_ptr<ObjectPool> brideAttackPool;
    const Template* witchAttack = nullptr;
    const Template* brideAttack = nullptr;
    Transform* witchAttackParent = nullptr;
    Transform* brideAttackParent = nullptr;

    void onCreate() override;
    void onFirstFrame() override;
};

}  // namespace lf
