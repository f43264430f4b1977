/*
 * Carries a bolt from search to strike. Movement keeps it on the player until onSensorEnter
 * reports an enemy, which pins the bolt to that enemy's position and starts the attack animation.
 * The animation drives the rest through the registered operations: Attack lets entries hurt,
 * OpenStrikeArea switches on the struck area, and DestroyLightning ends the bolt. onSensorEnter
 * thus serves both phases, told apart by isMove and isAttack.
 */
#include "skills/lightning_control.hpp"

#include "content/values/skill_values.hpp"
#include "enemies/enemy.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "player/player_controller.hpp"
#include "services/audio_cue.hpp"
#include "skills/skill_use_control.hpp"

namespace lf {

LightningControl::LightningControl() {
    registerOperation("Attack", [this] { Attack(); });
    // Entries hurt only while isAttack is set, so Attack must have run before entries into this
    // area are reported.
    registerOperation("OpenStrikeArea", [this] {
        if (strikeArea) strikeArea->setEnabled(true);
    });
    registerOperation("DestroyLightning", [this] { DestroyLightning(); });
}

void LightningControl::Spawned() {
    isAttack = false;
    isMove = true;
    if (checkBox) checkBox->setActive(true);
    if (strikeArea) strikeArea->setEnabled(false);
}

void LightningControl::Started() {
    rb = gameObject().getComponent<Rigidbody2D>();
    anim = gameObject().getComponent<Animator>();
    PlayerController* p = SkillUseControl::Player();
    targetObj = p ? &p->gameObject() : nullptr;
    targetRef_ = targetObj ? targetObj->ref() : ObjectRef{};
}

void LightningControl::onPhysicsStep() {
    Movement();
}

void LightningControl::Movement() {
    if (!isMove) return;
    // The raw pointer is only compared, never followed; with the player object gone the bolt stays
    // where it is.
    if (GameObject* t = targetRef_.get(); t && t == targetObj)
        transform().setPosition(t->transform().position());
}

void LightningControl::onSensorEnter(Collider2D& other) {
    Enemy* e = EnemyOf(other);
    if (!e) return;
    if (isMove) {
        if (checkBox) checkBox->setActive(false);
        isMove = false;
        transform().setPosition(e->transform().position());
        if (anim) anim->setBool("attack", true);
        playCue(Cue::Lighting);
    }
    if (isAttack) e->EnemyHurt(StrikeDamage(*e), 2, HitSource::Lightning);
}

// With power 100, health 200 and an additional power of 10: 100 at level 1, 150 at levels 2 and 3,
// 160 from level 4. From level 4 the call also changes the enemy, marking it before EnemyHurt
// runs, so it cannot serve as a mere preview.
float LightningControl::StrikeDamage(Enemy& e) {
    SkillUseControl* s = &SkillUseControl::required();
    const int level = s->lightningLevel;
    if (level <= 1) return s->lightningAttackPower;
    if (level <= 3) return s->lightningAttackPower + 0.25f * e.health;
    // Marked: an enemy that dies within the mark's time makes every later bolt stronger.
    e.injuryType = 1;
    e.injuryTypeTimer = skill_values::kLightningMark;
    return s->lightningAttackPower + 0.25f * e.health + s->additionalLightningPower;
}

void LightningControl::Attack() {
    isAttack = true;
}

void LightningControl::DestroyLightning() {
    // IconDescription reads this flag for skill 6, so the icon's countdown runs from here.
    SkillUseControl::required().startTimer7 = true;
    Vanish();
}

}  // namespace lf
