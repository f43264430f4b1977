/*
 * Moves a pendant around the player by advancing an angle each frame and placing it with cosine
 * and sine. Radius, speed, lifetime and damage are read from SkillUseControl at the moment of use,
 * so a change there reaches pendants already out. When the time is up only an animator trigger is
 * set; the object goes once the animation calls Destroy. Started places the pendant by the angle
 * Spawned took, so Spawned has to run first.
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
    progress = SkillUseControl::instance ? SkillUseControl::instance->jadePosition : 0.f;
    timer = 0.f;
}

void JadeControl::Started() {
    center = SkillUseControl::instance ? SkillUseControl::instance->playerPos : nullptr;
    box = gameObject().getComponent<Collider2D>();
    anim = gameObject().getComponent<Animator>();
    // Onto the orbit at once, so the pendant never sweeps through the player's middle.
    SkillUseControl* s = SkillUseControl::instance;
    if (center && s && SkillUseControl::Player()) {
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
    SkillUseControl* s = SkillUseControl::instance;
    if (!s) return;
    PlayerController* p = SkillUseControl::Player();
    float w = s->jadeSpeed;
    // Above level 4 the orbit keeps up with a faster player: a speed of 5 adds 1 radian per
    // second.
    if (s->jadeLevel > 4 && p) w += 0.2f * p->speed;
    progress += time().deltaTime() * w;
    // Keeps the angle within one turn, 6.30 becoming about 0.017; one subtraction is enough while
    // a frame advances less than a full turn.
    if (progress >= kFullTurn) progress -= kFullTurn;
    if (!center || !p) return;
    Vec2 c = center->position();
    transform().setPosition(
        {c.x + s->jadeRadius * std::cos(progress), c.y + s->jadeRadius * std::sin(progress)});
}

void JadeControl::Jadeing() {
    timer += time().deltaTime();
    // Without a scheduler the lifetime is 0, so the fade starts at once.
    float life = SkillUseControl::instance ? SkillUseControl::instance->jadeing : 0.f;
    if (timer >= life && anim) anim->setTrigger("JadeOut");
}

void JadeControl::Destroy() {
    Vanish();
}

void JadeControl::onSensorEnter(Collider2D& other) {
    Enemy* e = EnemyOf(other);
    SkillUseControl* s = SkillUseControl::instance;
    if (!e || !s) return;
    PlayerController* p = SkillUseControl::Player();
    e->EnemyHurt(s->jadeAttackPower + (p ? p->magicPower : 0.f), 2, HitSource::Jade);
}

}  // namespace lf
