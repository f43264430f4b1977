/*
 * Builds two pools of shots and supplies the callbacks that make, wake, put to sleep and destroy
 * their objects. A shot is instantiated from its template at the keeper's position, under the
 * parent found at the first frame, and is switched on and off as it leaves and returns. The pools
 * are built in onCreate, so they exist before the parents are known.
 */
#include "player/player_attack_pool.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"

namespace lf {

void PlayerAttackPool::onCreate() {
    // A second keeper steps aside (its object stays) and still builds its pools.
    claimInstance();
    // The callbacks capture this, so the pool must not be used after its keeper is gone.
    playerAttackPool =
        std::make_unique<Pool>(Pool::Callbacks{[this] { return createFunc1(); },
                                               [this](GameObject*& o) { actionOnGet1(o); },
                                               [this](GameObject*& o) { actionOnRelease1(o); },
                                               [this](GameObject*& o) { actionOnDestroy1(o); }},
                               true, 100, 1000);
    playerPetAttackPool =
        std::make_unique<Pool>(Pool::Callbacks{[this] { return createFunc2(); },
                                               [this](GameObject*& o) { actionOnGet2(o); },
                                               [this](GameObject*& o) { actionOnRelease2(o); },
                                               [this](GameObject*& o) { actionOnDestroy2(o); }},
                               true, 100, 1000);
}

// createFunc1 and createFunc2 read these pointers at each call, so a shot made before this step
// gets no parent.
void PlayerAttackPool::onFirstFrame() {
    playerParent = transform().find("PlayerAttackPool");
    playerPetParent = transform().find("PlayerPetAttackPool");
}

GameObject* PlayerAttackPool::Create(const Template* t, Transform* parent) {
    if (!t) return nullptr;
    return &scene().instantiate(*t, transform().position(),
                                parent ? &parent->gameObject() : nullptr);
}

GameObject* PlayerAttackPool::createFunc1() {
    return Create(playerAttack, playerParent);
}
GameObject* PlayerAttackPool::createFunc2() {
    return Create(playerPetAttack, playerPetParent);
}

// The null checks here and in the two callbacks below are needed because Create returns null
// without a template, and that null passes through the pool like a shot.
void PlayerAttackPool::actionOnGet1(GameObject* o) {
    if (o) o->setActive(true);
}
void PlayerAttackPool::actionOnRelease1(GameObject* o) {
    if (o) o->setActive(false);
}
void PlayerAttackPool::actionOnDestroy1(GameObject* o) {
    if (o) o->destroy();
}
void PlayerAttackPool::actionOnGet2(GameObject* o) {
    actionOnGet1(o);
}
void PlayerAttackPool::actionOnRelease2(GameObject* o) {
    actionOnRelease1(o);
}
void PlayerAttackPool::actionOnDestroy2(GameObject* o) {
    actionOnDestroy1(o);
}

}  // namespace lf
