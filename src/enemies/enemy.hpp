// The common base of the five enemy kinds: the stat block, the damage entry EnemyHurt that
// every attacker calls, hurt reactions (flash, stun and knock-back, sound, floating numbers),
// burning, slowing, the lightning mark, the bookkeeping of a kill, and contact damage.
#pragma once

#include "platform/scene/behaviour.hpp"
#include "platform/scene/math.hpp"

namespace lf {

class Rigidbody2D;
class Collider2D;
class Animator;
class SpriteRenderer;
class Transform;
struct Template;

class Enemy : public Behaviour {
public:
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

    // Damage from the player's side: playerAttack with injury type id (1 physical, 2 spell,
    // 3 burn, 4 slow, 5 reflect, 6 treasure weapon; any other id does nothing).
    void EnemyHurt(float playerAttack, int id);
    // The bookkeeping of a kill, run first by each kind's death ending.
    void Death();

    void onContactEnter(Collider2D& other) override;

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
};

}  // namespace lf
