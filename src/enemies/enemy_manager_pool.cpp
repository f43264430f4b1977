/*
 * Builds the four enemy pools on creation and finds their parent objects by child name at the
 * first frame. Release is the shared way back, used by the enemies and also by attack objects
 * whose pools are held elsewhere.
 */
#include "enemies/enemy_manager_pool.hpp"

#include "platform/scene/scene.hpp"

namespace lf {

std::unique_ptr<ObjectPool> EnemyManagerPool::MakePool(Behaviour& owner,
                                                       const Template* const& templ,
                                                       Transform* const& parent) {
    // The template and parent are read when an object is made, so a parent found at the
    // first frame serves every object made after it.
    ObjectPool::Callbacks cb;
    // The lambda holds references to the owner and to the template and parent pointers themselves,
    // so all three must outlive the pool; passing a temporary pointer would leave it dangling.
    cb.create = [&owner, &templ, &parent]() -> GameObject* {
        Scene& s = owner.scene();
        GameObject* p = parent ? &parent->gameObject() : nullptr;
        Vec2 at = owner.transform().position();
        // With no template a bare object is made, so callers must expect to find no enemy
        // component on it.
        if (!templ) return &s.createObject("Empty", p);
        return &s.instantiate(*templ, at, p);
    };
    cb.onGet = [](GameObject*& o) { o->setActive(true); };
    cb.onRelease = [](GameObject*& o) { o->setActive(false); };
    cb.onDestroy = [](GameObject*& o) { o->destroy(); };
    return std::make_unique<ObjectPool>(std::move(cb), true, 100, 1000);
}

void EnemyManagerPool::onCreate() {
    // A copy that fails to claim the instance leaves its pools null.
    if (!claimInstance()) return;
    zombiePool = MakePool(*this, zombie, zombieParent);
    witchPool = MakePool(*this, witch, witchParent);
    ghostPool = MakePool(*this, ghost, ghostParent);
    stonePool = MakePool(*this, stone, stoneParent);
}

void EnemyManagerPool::onFirstFrame() {
    Transform& t = transform();
    zombieParent = t.find("ZombiePool");
    witchParent = t.find("WitchPool");
    ghostParent = t.find("GhostPool");
    stoneParent = t.find("StonePool");
}

void EnemyManagerPool::Release(ObjectPool* pool, GameObject& object) {
    if (pool)
        pool->release(&object);
    else
        object.destroy();
}

}  // namespace lf
