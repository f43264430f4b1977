/*
 * Holds what enemies share: finding their parts, per-frame upkeep, taking damage and paying out a
 * kill. EnemyHurt changes health and starts timed effects; BaseFrame plays those out and raises
 * the animator's death bool once health is gone. The rewards come separately, through Death or
 * PooledDeath, so losing the last health does not itself count as a kill. BaseFirstFrame has to
 * run before the other steps, since it fills in the body, collider, animator and target they work
 * with.
 */
#include "enemies/enemy.hpp"

#include <algorithm>

#include "content/values/enemy_values.hpp"
#include "core/damage_num.hpp"
#include "core/enemy_kinds.hpp"
#include "core/globalmanager.hpp"
#include "core/run_record.hpp"
#include "enemies/enemy_manager_pool.hpp"
#include "platform/anim/animator.hpp"
#include "platform/os/random.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "player/player_controller.hpp"
#include "progression/treasure_system.hpp"
#include "services/audio_cue.hpp"
#include "services/comfort_control.hpp"
#include "services/saved_data.hpp"
#include "skills/skill_use_control.hpp"

namespace lf {

// An enemy is also made bare, without the run's manager, pools, recorder, skills and treasures
// (its tests do): the lookups of them are guarded.

namespace ev = enemy_values;

Enemy::Enemy() {
    registerOperation("ReSpeed", [this] { ReSpeed(); });
    // The death clip's first moment: a dying enemy no longer blocks or touches anyone.
    registerOperation("DisableCollider", [this] {
        if (coll) coll->setEnabled(false);
    });
}

// ---- Base steps -----------------------------------------------------------------------

void Enemy::BaseFirstFrame() {
    GameObject& o = gameObject();
    rb = o.getComponent<Rigidbody2D>();
    coll = o.getComponent<Collider2D>();
    anim = o.getComponent<Animator>();
    sr = o.getComponentInChildren<SpriteRenderer>(true);
    // Cleared first, so an enemy started without a player has no target. The player is not looked
    // up again afterwards.
    target = nullptr;
    targetRef_ = {};
    if (PlayerController* p = Globalmanager::player) {
        target = &p->transform();
        targetRef_ = p->gameObject().ref();
    }
}

// Boom runs before the burn, so a burn tick that takes the last health raises the death bool one
// frame later.
void Enemy::BaseFrame() {
    SpeedDetection();
    ResetColor();
    Boom();
    IsHurting();
    IsLessSpeed();
    if (injuryTypeTimer > 0.f) {
        injuryTypeTimer -= time().deltaTime();
        if (injuryTypeTimer <= 0.f) injuryType = 0;
    }
}

// Any velocity counts as a knockback and is stopped after kKnockbackLength. Walking goes through
// StepTowardsTarget, which sets no velocity itself.
void Enemy::SpeedDetection() {
    if (!rb) return;
    Vec2 v = rb->velocity();
    if (v.x != 0.f || v.y != 0.f) invoke("ReSpeed", ev::kKnockbackLength);
}

void Enemy::ReSpeed() {
    if (rb) rb->setVelocity({0.f, 0.f});
}

// The hurt look ends on the first frame that finds the counter already run out; each new hit
// refills it through HurtShader.
void Enemy::ResetColor() {
    if (hurtCounter <= 0.f) {
        if (anim) anim->setBool("hurt", false);
        ishurt = false;
    } else {
        hurtCounter -= time().deltaTime();
    }
}

void Enemy::Boom() {
    if (health <= 0.f && anim) anim->setBool("death", true);
}

// Repeats the harm stored by the last burn hit. Enemy trait 1 was already halved there, so it is
// not applied again here.
void Enemy::IsHurting() {
    if (!ishurting) return;
    timer1 += time().deltaTime();
    if (timer1 < ev::kBurnTick) return;
    playCue(Cue::EnemyHurt);
    const float before = health;
    health -= harm;
    Credit(burnSource_, before);
    ShowNumber(transform().position(), harm, 2);
    timer1 = 0.f;
    HurtShader();
}

void Enemy::IsLessSpeed() {
    if (!isLessSpeed) return;
    timer2 += time().deltaTime();
    // Without the skill control the length is 0, so a slow ends on its first frame.
    float length = SkillUseControl::instance ? SkillUseControl::instance->bellEffectTime : 0.f;
    if (timer2 >= length) {
        speedDeBuff = 0.f;
        timer2 = 0.f;
        isLessSpeed = false;
    }
}

void Enemy::HurtShader() {
    if (anim) anim->setBool("hurt", true);
    hurtCounter = hurtLength;
}

// Knocks back sideways only, keeping the vertical speed. Trait 3 enemies stay put but still flash.
void Enemy::IsHurt() {
    ishurt = true;
    if (enemyTrait != 3 && rb && HasTarget()) {
        // Away from the player.
        float vx = target->position().x < transform().position().x ? ev::kKnockbackSpeed
                                                                   : -ev::kKnockbackSpeed;
        rb->setVelocity({vx, rb->velocity().y});
    }
    HurtShader();
}

// With an animator this turns true only once Boom has raised the bool, not at the moment health
// reaches 0.
bool Enemy::IsDying() const {
    return anim ? anim->getBool("death") : health <= 0.f;
}

// ---- Damage entry ---------------------------------------------------------------------

void Enemy::EnemyHurt(float playerAttack, int id, HitSource source) {
    // Kept from before the hit, so that Credit can tell how much health was really taken.
    const float before = health;
    switch (id) {
        case 1: {  // physical hit: armour, at least 1
            IsHurt();
            playCue(Cue::EnemyHurt);
            Vec2 at = NumberSpot();
            int treasure = SavedData(services()).getInt("Treasure");
            float base = enemyTrait == 2 ? playerAttack * 0.5f : playerAttack;
            if (treasure == 4 && enemyType == 2) base = base * 2.f;
            // Armour comes off after the multipliers. An attack of 10 on trait 2 is 5, doubled to
            // 10 by treasure 4 on type 2, and armour 3 leaves 7.
            float damage = base - defend;
            float shown;
            if (damage < 1.f) {
                health -= 1.f;
                shown = 1.f;
            } else {
                health -= damage;
                shown = damage;
            }
            ShowNumber(at, shown, 0);
            break;
        }
        case 2:
        case 5: {  // spell or reflect hit: no armour, no floor
            HurtShader();
            playCue(Cue::EnemyHurt);
            float damage = enemyTrait == 1 ? playerAttack * 0.5f : playerAttack;
            health -= damage;
            ShowNumber(NumberSpot(), damage, 2);
            break;
        }
        case 3: {  // burn: dealt now, then every tick while the fire keeps it burning
            ishurting = true;
            playCue(Cue::EnemyHurt);
            float damage = enemyTrait == 1 ? playerAttack * 0.5f : playerAttack;
            health -= damage;
            ShowNumber(NumberSpot(), damage, 2);
            HurtShader();
            // A later burn hit replaces both the strength and the source of the ticks; burns do
            // not add up.
            harm = damage;
            burnSource_ = source;
            break;
        }
        case 4:  // slow
            speedDeBuff = enemyTrait == 3 ? playerAttack / 10.f : playerAttack;
            isLessSpeed = true;
            // A new slow starts the full length over.
            timer2 = 0.f;
            break;
        case 6: {  // treasure weapon: the whole amount
            IsHurt();
            playCue(Cue::EnemyHurt);
            Vec2 at = NumberSpot();
            health -= playerAttack;
            ShowNumber(at, playerAttack, 7);
            break;
        }
        default:
            break;
    }
    Credit(source, before);
}

// Records only health that was there to lose: a hit of 12 on 5 health credits 5. The source is set
// by the felling hit alone, and a slow credits 0.
void Enemy::Credit(HitSource source, float healthBefore) {
    if (!(healthBefore > 0.f)) return;  // already felled: later hits only push health down
    if (health <= 0.f) killSource_ = source;
    if (RunRecorder* r = RunRecorder::instance)
        r->record.AddDamage(source, healthBefore - std::max(health, 0.f));
}

// ---- Kill bookkeeping -----------------------------------------------------------------

void Enemy::Death() {
    if (injuryType == 1 && SkillUseControl::instance)
        SkillUseControl::instance->additionalLightningPower += ev::kLightningKillBonus;
    Globalmanager* gm = Globalmanager::instance;
    if (gm) gm->killNumber += 1;
    // Whoever felled it; a death nobody's hit caused (a revive's shock) is Other.
    if (RunRecorder* r = RunRecorder::instance) r->record.AddKill(killSource_, gm ? gm->minute : 0);
    // Reset so that an enemy used again does not carry over its last killer.
    killSource_ = HitSource::Other;
    if (PlayerController* p = Globalmanager::player) {
        // With exp 10 and addExp 0.2 the gain is 12, or 7.2 under expReduction.
        float gain = exp * (1.f + p->addExp);
        if (gm && gm->expReduction) gain = gain * 0.6f;
        p->currentExp += gain;
    }
    int treasure = SavedData(services()).getInt("Treasure");
    if (treasure == 0 && TreasureSystem::instance)
        TreasureSystem::instance->attackPower_Treasure00 += 1.f;
}

// ---- Contact damage -------------------------------------------------------------------

void Enemy::onContactEnter(Collider2D& other) {
    if (!other.compareTag("Player")) return;
    PlayerController* p = other.gameObject().getComponent<PlayerController>();
    // The collider may sit on a different object from the controller, so its body's object is
    // tried too.
    if (!p && other.attachedRigidbody())
        p = other.attachedRigidbody()->gameObject().getComponent<PlayerController>();
    if (!p) return;
    float night = Globalmanager::instance ? Globalmanager::instance->enemy_NgihtAttack : 0.f;
    p->PlayerHurt(attackPower * (1.f + night));
}

// ---- Helpers --------------------------------------------------------------------------

void Enemy::WriteKindStats(EnemyKind kind, int armourFrom, int armourTo, bool grown) {
    Globalmanager* gm = Globalmanager::instance;
    if (!gm) return;
    const EnemyKindFields& k = enemyKind(kind);
    const float drawn = float(DrawWhole(armourFrom, armourTo));
    WriteStartStats(gm->*k.baseHealth, gm->*k.baseAttack, gm->*k.baseSpeed, gm->*k.baseExp,
                    grown ? gm->*k.growDefend + drawn : drawn);
}

void Enemy::PooledDeath(KindPool pool, EnemyKind kind) {
    // An inactive enemy is passed over: no reward, no release, no count.
    if (!gameObject().activeInHierarchy()) return;
    Enemy::Death();
    EnemyManagerPool* pools = EnemyManagerPool::instance;
    EnemyManagerPool::Release(pools ? (pools->*pool).get() : nullptr, gameObject());
    // Undoes DisableCollider from the death clip, so the enemy can be hit and touched when it is
    // used again.
    if (coll) coll->setEnabled(true);
    CountKindDeath(kind);
}

void Enemy::CountKindDeath(EnemyKind kind) {
    Globalmanager* gm = Globalmanager::instance;
    if (!gm) return;
    const EnemyKindFields& k = enemyKind(kind);
    // A kind may lack either counter; its member pointer is then null and skipped.
    if (k.num) gm->*k.num -= 1.f;
    if (k.deathNum) gm->*k.deathNum += 1;
}

void Enemy::WriteStartStats(float baseHealth, float baseAttack, float baseSpeed, float baseExp,
                            float defendBase) {
    SavedData saved(services());
    // The difficulty's modifiers add to the stage level's.
    difficulty_values::Effect d{};
    if (Globalmanager::instance) d = Globalmanager::instance->difficulty;
    // The modifiers are summed before multiplying: base 100 with 0.2 and 0.3 gives 150. Armour
    // takes them as flat amounts instead, and experience takes none.
    health = baseHealth * (1.f + saved.getFloat("D_EnemyHealth") + d.health);
    attackPower = baseAttack * (1.f + saved.getFloat("D_EnemyAttack") + d.attack);
    speed = baseSpeed * (1.f + saved.getFloat("D_EnemySpeed") + d.speed);
    exp = baseExp;
    defend = defendBase + saved.getFloat("D_EnemyDefend") + d.defend;
}

int Enemy::DrawWhole(int a, int b) {
    return random().range(a, b + 1);
}

// The reference is checked beside the pointer because target alone would not show that the
// player's object is gone.
bool Enemy::HasTarget() const {
    return target && targetRef_.get();
}

void Enemy::FaceTarget() {
    if (!HasTarget()) return;
    int s = target->position().x > transform().position().x ? 1 : -1;
    // Overwrites the whole scale, so a size other than 1 set on this object is lost. Level with
    // the player counts as facing left.
    transform().setLocalScale({float(s), 1.f});
    direction = s;
}

void Enemy::StepTowardsTarget(float step) {
    if (!HasTarget()) return;
    Vec2 from = transform().position();
    Vec2 to = target->position();
    Vec2 d = to - from;
    float dist = d.length();
    // Within one step it lands on the target instead of overshooting, which also keeps a zero
    // distance out of the division. From (0, 0) to (3, 4), a step of 1 gives (0.6, 0.8).
    Vec2 next = dist <= step || dist <= 0.f ? to : from + d * (step / dist);
    if (rb)
        rb->movePosition(next);
    else
        transform().setPosition(next);
}

Vec2 Enemy::NumberSpot() {
    float a = random().range(-ev::kDamageNumSpread, ev::kDamageNumSpread);
    float b = random().range(-ev::kDamageNumSpread, ev::kDamageNumSpread);
    return transform().position() + Vec2{a, b};
}

void Enemy::ShowNumber(Vec2 at, float amount, int style) {
    // Switched off, no number is taken from the pool at all (the spot was still drawn, so
    // the run's random draws do not depend on the setting).
    if (!damageNum || !ComfortControl::current().damageNumbers()) return;
    if (DamageNum* d = DamageNum::Spawn(scene(), *damageNum, at)) d->ShowUIDamage(amount, style);
}

}  // namespace lf
