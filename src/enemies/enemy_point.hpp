// A spawn point: zombies, witches, ghosts (at night) and stones come out of it on their own
// timers, from their pools, while the run manager's start second and live cap of each kind
// allow. Every point shares the caps, so they hold over the whole map.
#pragma once

#include "enemies/enemy.hpp"
#include "platform/scene/behaviour.hpp"
#include "platform/scene/math.hpp"

namespace lf {

class Animator;
class GameObject;
template <class T>
class ReusePool;

class EnemyPoint : public Behaviour {
public:
    float timer1 = 0.f, timer2 = 0.f, timer3 = 0.f, timer4 = 0.f;  // zombie, witch, ghost, stone
    float zombieTime = 4.f, witchTime = 12.f, ghostTime = 8.f, stoneTime = 16.f;
    Vec2 randomPoint;  // offset of the last spawn from the point

    void onFrame() override;

    void GenerateZombie();
    void GenerateWitch();
    void GenerateGhost();
    void GenerateStone();

    // Night by the sky's state machine (its bool sun_up is false), as the run manager has it.
    bool IsNight();

private:
    // One kind's generate step: the timer and interval of the kind; returns the object
    // placed, or null while the interval has not passed yet.
    GameObject* Generate(float& timer, float interval, ReusePool<GameObject*>* pool);
    // A kind's spawn on its timer and its time between spawns (shortened by the run's spawn
    // speed): the enemy placed takes its reuse stats and counts as alive.
    void GenerateKind(EnemyKind kind, float& timer, float kindTime, Enemy::KindPool pool);
    GameObject* sky_ = nullptr;
    Animator* skyAnim_ = nullptr;
};

}  // namespace lf
