// The run's pools of the player's shots: role 3's homing shots and the shots of its ghosts.
// Role 3's attack and the ghosts take shots from them; each shot gives itself back, so a long
// run makes no new shots once the pools have grown. Single live instance.
#pragma once

#include <memory>

#include "platform/pool/reuse_pool.hpp"
#include "platform/scene/scene_instance.hpp"

namespace lf {

class GameObject;
class Transform;
struct Template;

class PlayerAttackPool : public Behaviour,
                         public SceneInstance<PlayerAttackPool, SecondCopy::DisableNewcomer> {
public:
    using Pool = ReusePool<GameObject*>;

    std::unique_ptr<Pool> playerAttackPool;
    std::unique_ptr<Pool> playerPetAttackPool;
    const Template* playerAttack = nullptr;
    const Template* playerPetAttack = nullptr;
    // Where the shots are made: the keeper's children "PlayerAttackPool" and
    // "PlayerPetAttackPool" (found at the first frame).
    Transform* playerParent = nullptr;
    Transform* playerPetParent = nullptr;

    void onCreate() override;
    void onFirstFrame() override;

    // The callbacks of playerAttackPool (1) and playerPetAttackPool (2). A missing template
    // makes nothing: get then hands out null.
    GameObject* createFunc1();
    void actionOnGet1(GameObject* o);
    void actionOnRelease1(GameObject* o);
    void actionOnDestroy1(GameObject* o);
    GameObject* createFunc2();
    void actionOnGet2(GameObject* o);
    void actionOnRelease2(GameObject* o);
    void actionOnDestroy2(GameObject* o);

private:
    GameObject* Create(const Template* t, Transform* parent);
};

}  // namespace lf
