// Base of the objects the skill scheduler makes (swords, the shield, talismans, pendants,
// bells, puppets, bolts). They come from pools, so an object may start many lives: each one
// begins with Spawned (what a fresh object does as it is made) and Started (its first-frame
// step), whether the object was just made or taken again from its pool, and ends with Vanish.
#pragma once

#include <cstdint>

#include "platform/scene/behaviour.hpp"

namespace lf {

class Collider2D;
class Enemy;
class SkillObjectPool;
struct Template;

class SkillObject : public Behaviour {
public:
    void onCreate() final;
    void onFirstFrame() final;

    // Ends this life: back to the scheduler's pool, or destroyed when there is none.
    void Vanish();

    // The template this object was made from (set by its pool).
    const Template* origin = nullptr;

    // The enemy a collider belongs to, when it is tagged Enemy.
    static Enemy* EnemyOf(Collider2D& other);

protected:
    // A life begins: reset what the last life left and read what the cast hands over.
    virtual void Spawned() {}
    // The life's first-frame step (the object stands at its place).
    virtual void Started() {}
    // True on the frame the life began: an object taken again from its pool then skips its
    // frame step, as a freshly made one does.
    bool SpawnedThisFrame() const;

private:
    friend class SkillObjectPool;
    void BeginLife();
    std::uint64_t spawnFrame_ = 0;
};

}  // namespace lf
