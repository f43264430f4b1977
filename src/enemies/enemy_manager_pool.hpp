// The run's pools of the four common enemy kinds: spawn points take enemies from them, and
// each kind's death ending gives its object back, so waves cost no new objects once the
// pools have grown. Single live instance.
#pragma once

#include <memory>

#include "platform/pool/reuse_pool.hpp"
#include "platform/scene/scene_instance.hpp"

namespace lf {

class GameObject;
class Transform;
struct Template;

using ObjectPool = ReusePool<GameObject*>;

class EnemyManagerPool : public Behaviour,
                         public SceneInstance<EnemyManagerPool, SecondCopy::DestroyNewcomer> {
public:
    std::unique_ptr<ObjectPool> zombiePool;
    std::unique_ptr<ObjectPool> witchPool;
    std::unique_ptr<ObjectPool> ghostPool;
    std::unique_ptr<ObjectPool> stonePool;
    const Template* zombie = nullptr;
    const Template* witch = nullptr;
    const Template* ghost = nullptr;
    const Template* stone = nullptr;
    Transform* zombieParent = nullptr;
    Transform* witchParent = nullptr;
    Transform* ghostParent = nullptr;
    Transform* stoneParent = nullptr;

    void onCreate() override;
    void onFirstFrame() override;

    // Gives an object back to its pool, or removes it when there is no pool to take it.
    static void Release(ObjectPool* pool, GameObject& object);
    // A pool as the run's pools are built: create from the template at the owner's position
    // under *parent, activate on get, deactivate on release, destroy beyond the idle cap.
    static std::unique_ptr<ObjectPool> MakePool(Behaviour& owner, const Template* const& templ,
                                                Transform* const& parent);
};

}  // namespace lf
