/*
 * Moves a pendant round the player by angle and hurts the enemies it enters. Spawned takes the
 * starting angle and zeroes the age; Started needs that angle to place the pendant on its orbit.
 * After the spawning frame, onFrame advances the angle and then the age. Once the age reaches
 * jadeing, the JadeOut trigger starts the fade, whose animation calls the Destroy operation.
 */
#include "skills/jade_control.hpp"

#include <cmath>

#include "enemies/enemy.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/time/time.hpp"
#include "player/player_controller.hpp"
#include "skills/skill_use_control.hpp"

namespace lf {

namespace {
constexpr float kFullTurn = 6.28318530718f;
}

JadeControl::JadeControl() {
    registerOperation("Destroy", [this] { Destroy(); });
}

void JadeControl::Spawned() {
    // The angle the cast hands this pendant.
    progress = SkillUseControl::required().jadePosition;
    timer = 0.f;
}

void JadeControl::Started() {
    SkillUseControl* s = &SkillUseControl::required();
    center = s->playerPos;
    box = gameObject().getComponent<Collider2D>();
    anim = gameObject().getComponent<Animator>();
    // Onto the orbit at once, so the pendant never sweeps through the player's middle.
    if (center && SkillUseControl::Player()) {
        Vec2 c = center->position();
        transform().setPosition(
            {c.x + s->jadeRadius * std::cos(progress), c.y + s->jadeRadius * std::sin(progress)});
    }
}

void JadeControl::onFrame() {
    if (SpawnedThisFrame()) return;
    Movement();
    Jadeing();
}

void JadeControl::Movement() {
    SkillUseControl* s = &SkillUseControl::required();
    PlayerController* p = SkillUseControl::Player();
    float w = s->jadeSpeed;
    // Above level 4 the turn rate grows with the player's speed: a speed of 5 adds 1 radian per
    // second.
    if (s->jadeLevel > 4 && p) w += 0.2f * p->speed;
    progress += time().deltaTime() * w;
    // Keeps the angle small: 6.30 becomes about 0.017. One subtraction is enough as long as a
    // frame turns less than a full circle.
    if (progress >= kFullTurn) progress -= kFullTurn;
    if (!center || !p) return;
    Vec2 c = center->position();
    transform().setPosition(
        {c.x + s->jadeRadius * std::cos(progress), c.y + s->jadeRadius * std::sin(progress)});
}

void JadeControl::Jadeing() {
    timer += time().deltaTime();
    float life = SkillUseControl::required().jadeing;
    if (timer >= life && anim) anim->setTrigger("JadeOut");
}

void JadeControl::Destroy() {
    Vanish();
}

void JadeControl::onSensorEnter(Collider2D& other) {
    Enemy* e = EnemyOf(other);
    if (!e) return;
    PlayerController* p = SkillUseControl::Player();
    // Damage falls on entry only, so an enemy is hurt again once the pendant has left it and come
    // back.
    e->EnemyHurt(SkillUseControl::required().jadeAttackPower + (p ? p->magicPower : 0.f), 2,
                 HitSource::Jade);
}

}  // namespace lf
