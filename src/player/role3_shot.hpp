// What role 3's shot and its ghosts' shot share: flying straight in the shooter's facing
// until the search area finds an enemy, then homing on it; on touching an enemy the
// explosion, whose growing area hurts every enemy that enters it and heals the player by
// its life steal; back to the pool it came from once the explosion ends, or after its
// lifetime of straight flight. Both ways back go through one routine, so a reused shot
// always starts clean.
//
// Its animator has the bool `attacking` (the explosion clip, which runs Boom at its end).
#pragma once

#include "platform/pool/reuse_pool.hpp"
#include "platform/scene/behaviour.hpp"
#include "platform/scene/handle.hpp"

namespace lf {

class Animator;
class Enemy;
class GameObject;
class PointLight2D;
class Rigidbody2D;
class Transform;

class Role3Shot : public Behaviour {
public:
    Animator* anim = nullptr;
    Rigidbody2D* rb = nullptr;
    PointLight2D* attackLight = nullptr;  // the glow, sized by the player's attack range
    Collider2D* checkBox = nullptr;       // the search area; off while a target is held
    Collider2D* attackBox = nullptr;      // the solid body; off during the explosion
    ObjectRef targetObj;                  // the enemy chased, or none
    Transform* boom = nullptr;            // the explosion; its scale is its area
    float x_direction = 1.f;              // straight flight, set by the shooter
    bool isAttack = false;                // the explosion hurts
    bool isCheck = true;                  // searching
    bool isMove = true;                   // flying
    float attackPower = 0.f;              // set by the shooter
    float moveSpeed = 6.f;                // units per second
    float timer = 0.f;                    // seconds flown without a target
    float lifetime = 5.f;                 // straight flight before it goes back

    Role3Shot();

    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onContactEnter(Collider2D& other) override;
    void onSensorEnter(Collider2D& other) override;

    void DestroyFire();
    void CheckIstarget();
    void Movement();
    // Run by the explosion clip at its end.
    void Boom();

    // The glow's radius for an attack range (attackRange + 0.2, 3.2 from range 3 on).
    static float GlowRadius(float attackRange);

protected:
    // How the explosion hurts an enemy (the role's shot and a ghost's differ).
    virtual void Hurt(Enemy& enemy) = 0;
    // The pool this shot came from and goes back to.
    virtual ReusePool<GameObject*>* Pool() const = 0;

private:
    // Back to the pool, clean for the next use: no target, searching and flying, explosion
    // area cleared, both colliders on, the clip at rest.
    void ReturnToPool();
};

}  // namespace lf
