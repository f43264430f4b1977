// The common base of the five enemy kinds: the stat block, the damage entry EnemyHurt that
// every attacker calls, hurt reactions (flash, stun and knock-back, sound, floating numbers),
// burning, slowing, the lightning mark, the bookkeeping of a kill, and contact damage.
//
// Each kind calls the base steps from its own moments: BaseFirstFrame then its starting
// stats at onFirstFrame, BaseFrame first in onFrame, Enemy::Death first in its death ending.
// The kind's animator must have the bools `hurt` and `death`; its death clip switches the
// body collider off when it starts ("DisableCollider") and runs the kind's "Death" at its end.
#pragma once

#include <memory>

#include "core/hit_source.hpp"
#include "platform/scene/behaviour.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/math.hpp"

namespace lf {

enum class EnemyKind : int;
class Rigidbody2D;
class Collider2D;
class Animator;
class SpriteRenderer;
class Transform;
class PlayerController;
struct Template;
class GameObject;
class EnemyManagerPool;
template <class T>
class ReusePool;

class Enemy : public Behaviour {
public:
    // A pool among the run's pools, by its member.
    using KindPool = std::unique_ptr<ReusePool<GameObject*>> EnemyManagerPool::*;

    Rigidbody2D* rb = nullptr;
    Collider2D* coll = nullptr;
    Animator* anim = nullptr;
    SpriteRenderer* sr = nullptr;
    Transform* target = nullptr;
    const Template* damageNum = nullptr;
    int enemyTrait = 0;
    int enemyType = 1;
    float health = 0.f;
    float attackPower = 0.f;
    float defend = 0.f;
    float speed = 0.f;
    float exp = 0.f;
    int direction = 1;
    bool ishurt = false;
    bool ishurting = false;
    float hurtLength = 0.2f;
    float hurtCounter = 0.f;
    float timer1 = 0.f;
    float timer2 = 0.f;
    float harm = 0.f;
    bool isLessSpeed = false;
    float speedDeBuff = 0.f;
    int injuryType = 0;
    float injuryTypeTimer = 0.f;

    Enemy();

    // Damage from the player's side: playerAttack with injury type id (1 physical, 2 spell,
    // 3 burn, 4 slow, 5 reflect, 6 treasure weapon; any other id does nothing). source says
    // who dealt it, for the run's record: the health it takes off is credited to it, and the
    // kill when this hit is the one that fells the enemy (burn ticks credit the burn's source).
    void EnemyHurt(float playerAttack, int id, HitSource source = HitSource::Other);
    // The bookkeeping of a kill, run first by each kind's death ending.
    void Death();
    // The stats a spawner writes when it takes the enemy again from its pool; nothing for a
    // kind that is not pooled.
    virtual void ReuseStats() {}

    // Contact damage: a solid contact beginning with the player hurts it once.
    void onContactEnter(Collider2D& other) override;

    // The death animation is running (the animator's `death` bool).
    bool IsDying() const;

protected:
    void BaseFirstFrame();
    void BaseFrame();
    void IsHurt();
    void HurtShader();
    void IsHurting();
    void IsLessSpeed();
    void ResetColor();
    void SpeedDetection();
    void ReSpeed();
    void Boom();

    // Starting stats shared by every kind: health, attack and speed from the kind's base
    // values with the stage modifiers, experience as given, armour = defendBase plus the
    // stage's armour bonus.
    void WriteStartStats(float baseHealth, float baseAttack, float baseSpeed, float baseExp,
                         float defendBase);
    // The same from the run manager's values of the kind: its base stats, and armour drawn
    // whole from armourFrom to armourTo on top of the kind's grown armour (alone when `grown`
    // is false). Nothing without a run manager.
    void WriteKindStats(EnemyKind kind, int armourFrom, int armourTo, bool grown = true);
    // One of the kind has died: its live count and, where kept, its death count.
    void CountKindDeath(EnemyKind kind);
    // The death ending of a pooled kind: once per life (an enemy already back in its pool
    // has nothing more to pay), Death's bookkeeping, back to the kind's pool, the collider on
    // for the next life, the kind's counts.
    void PooledDeath(KindPool pool, EnemyKind kind);
    // A whole number drawn from a to b, both included.
    int DrawWhole(int a, int b);

    // Turns to the player: scale (+-1, 1) and direction.
    void FaceTarget();
    // Moves toward the player by at most `step` units this physics step, landing on the
    // player when nearer. The move goes through the body, so the crowd stays separated.
    void StepTowardsTarget(float step);
    // The player is still there (the transform taken at the first frame is alive).
    bool HasTarget() const;

    // A floating number at `at` showing amount in a style; nothing without a template.
    void ShowNumber(Vec2 at, float amount, int style);
    // The position of a hit's number: the enemy's, spread on both axes.
    Vec2 NumberSpot();

private:
    // Credits the health taken off since healthBefore to source, and remembers it as the
    // killer when this took the enemy from alive to 0 or less.
    void Credit(HitSource source, float healthBefore);

    ObjectRef targetRef_;
    HitSource burnSource_ = HitSource::Other;  // who set the enemy burning
    HitSource killSource_ = HitSource::Other;  // whose hit felled it; read by Death
};

}  // namespace lf
