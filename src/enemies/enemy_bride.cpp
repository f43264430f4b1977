#include "enemies/enemy_bride.hpp"

#include <cmath>
#include <cstdio>
#include <vector>

#include "content/values/bride_values.hpp"
#include "content/values/layers.hpp"
#include "core/enemy_kinds.hpp"
#include "core/globalmanager.hpp"
#include "enemies/enemy_attack_pool.hpp"
#include "enemies/enemy_bride_attack.hpp"
#include "platform/anim/animator.hpp"
#include "platform/os/random.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_renderer.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "services/audio_cue.hpp"

namespace lf {

// An enemy is also made bare, without the run's manager, pools, recorder, skills and treasures
// (its tests do): the lookups of them are guarded.

namespace {

constexpr int kEnemyLayer = layers::kEnemy;

// Near-zero vectors give zero instead of a division by almost nothing; a dash begun right on top
// of the player therefore stays in place.
Vec2 unitOr0(Vec2 v) {
    float len = v.length();
    return len > 0.00001f ? v / len : Vec2{};
}

// Whole numbers, rounded halves away from zero, never below 0: a dying bride's health goes
// on falling under further hits, and the bar should read 0 then, not a negative number.
int wholeNonNegative(float v) {
    float r = std::round(v);
    return r > 0.f ? int(r) : 0;
}

// shown remembers the last number written, so the text is rebuilt only on a change. It starts at
// -1, which no displayed value can equal, so the first call does write.
void writeWhole(TextRenderer* t, int value, int& shown) {
    if (!t || value == shown) return;
    shown = value;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", value);
    t->text = buf;
}

}  // namespace

EnemyBride::EnemyBride() {
    registerOperation("Death", [this] { Death(); });
    registerOperation("StartDash", [this] { StartDash(); });
    registerOperation("EndFlicker", [this] { EndFlicker(); });
}

void EnemyBride::onFirstFrame() {
    BaseFirstFrame();
    enemyTrait = 3;
    enemyType = 2;
    WriteKindStats(EnemyKind::Bride, 5, 10);
    maxHealth = health;
    writeWhole(maxHealthText, wholeNonNegative(maxHealth), shownMax_);
    ShowHealth();
    ReserveFires();
}

int EnemyBride::FiresInFlight() const {
    if (fireNum <= 0 || noFireTime <= 0.f) return 0;
    // The rings thrown while the oldest still flies, and the next one.
    return fireNum * (int(std::ceil(bride_values::kFireLifetime / noFireTime)) + 1);
}

void EnemyBride::ReserveFires() {
    EnemyAttackPool* pools = EnemyAttackPool::instance;
    ObjectPool* pool = pools ? pools->brideAttackPool.get() : nullptr;
    if (!pool) return;
    // The brides of a wave share the pool: it holds what all of them can have in flight,
    // made now (as a bride comes) rather than one fire at a time during the fight.
    int wanted = FiresInFlight();
    if (Transform* parent = transform().parent())
        for (Transform* t : parent->children())
            if (auto* b = t->gameObject().getComponent<EnemyBride>(); b && b != this)
                if (!t->gameObject().isDestroyed()) wanted += b->FiresInFlight();
    if (pool->countAll() >= wanted) return;
    std::vector<GameObject*> made;
    made.reserve(std::size_t(wanted - pool->countAll() + pool->countInactive()));
    // The idle ones are taken first, then new ones are made until the pool holds enough.
    while (pool->countAll() < wanted) made.push_back(pool->get());
    // Back in reverse, so they are taken again in the order they were made.
    for (auto it = made.rbegin(); it != made.rend(); ++it) pool->release(*it);
}

void EnemyBride::onFrame() {
    BaseFrame();
    DashTimer();
    FireAttack();
    // The teleport timer runs only at half health or below, so the first teleport comes at least
    // noFlickerTime after she gets there.
    if (health <= maxHealth * 0.5f) Flicker();
    BerserkerMode();
    ShowHealth();
}

void EnemyBride::ShowHealth() {
    writeWhole(currentHealthText, wholeNonNegative(health), shownHealth_);
    if (health_image) health_image->size.x = health_imageWidth * HealthFill();
}

float EnemyBride::HealthFill() const {
    if (maxHealth <= 0.f) return 0.f;
    float f = health / maxHealth;
    return f < 0.f ? 0.f : f > 1.f ? 1.f : f;
}

void EnemyBride::DashTimer() {
    // The count stands still while isDashTimer is off, from the sensor's trigger until FinishDash,
    // and then goes on from where it stopped.
    if (isDashTimer) skillTimer1 += time().deltaTime();
    if (skillTimer1 > noDashTime) {
        if (dashCheckBox) dashCheckBox->setEnabled(true);
        skillTimer1 = 0.f;
    }
}

void EnemyBride::FireAttack() {
    skillTimer2 += time().deltaTime();
    if (skillTimer2 < noFireTime) return;
    EnemyAttackPool* pools = EnemyAttackPool::instance;
    if (fireNum > 0 && pools && pools->brideAttackPool) {
        const float step = progress / float(fireNum);
        const float night =
            Globalmanager::instance ? Globalmanager::instance->enemy_NgihtAttack : 0.f;
        for (int i = 0; i < fireNum; ++i) {
            GameObject* fire = pools->brideAttackPool->get();
            if (fire) {
                fire->transform().setPosition(transform().position());
                if (auto* a = fire->getComponent<EnemyBride_attack>()) {
                    a->attackDirection = unitOr0({std::cos(progress), std::sin(progress)});
                    a->attackPower = attackPower * (1.f + night);
                }
            }
            progress += step;
        }
        playCue(Cue::BrideFire);
    }
    skillTimer2 = 0.f;
    progress = 6.28f;
}

void EnemyBride::Flicker() {
    skillTimer3 += time().deltaTime();
    // A dying bride stays where she falls: a teleport would carry her death to the player.
    if (skillTimer3 < noFlickerTime || isDashing || IsDying()) return;
    if (anim && anim->getBool("dash")) return;
    if (!HasTarget()) return;
    if (anim) anim->setBool("flicker", true);
    float x = random().range(-5.f, 5.f);
    float y = random().range(-5.f, 5.f);
    transform().setPosition(target->position() + Vec2{x, y});
    skillTimer3 = 0.f;
    playCue(Cue::BrideFlicker);
}

void EnemyBride::EndFlicker() {
    if (anim) anim->setBool("flicker", false);
}

void EnemyBride::BerserkerMode() {
    if (isBerserker || health > maxHealth * 0.1f) return;
    attackPower *= 1.1f;
    defend *= 1.1f;
    speed *= 1.1f;
    noDashTime *= 0.5f;
    noFireTime *= 0.5f;
    noFlickerTime *= 0.5f;
    isBerserker = true;
    ReserveFires();  // her rings come twice as often now
}

void EnemyBride::onPhysicsStep() {
    if (IsDying()) return;
    // isDash is already set during the wind-up, so she stands still for it. A stun stops walking
    // but not a dash.
    if (!isDash && !ishurt) Movement();
    EnemyDash();
}

// The companion is her child and turns with her; only her canvas is flipped back, so the
// numbers on her bar stay readable.
void EnemyBride::Movement() {
    if (!HasTarget()) return;
    float s = target->position().x > transform().position().x ? 1.f : -1.f;
    transform().setLocalScale({s, 1.f});
    if (_canvas) _canvas->setLocalScale({0.02f * s, 0.02f});
    direction = int(s);
    // A slow acts here and not on the dash: speedDeBuff 0.05 leaves 95% of her walking speed.
    StepTowardsTarget(speed * (1.f - speedDeBuff) * time().deltaTime());
}

void EnemyBride::onSensorEnter(Collider2D& other) {
    if (!other.compareTag("Player")) return;
    if (dashCheckBox && !dashCheckBox->enabled()) return;
    if (anim) anim->setBool("dash", true);
    isDashTimer = false;
    isDash = true;
    if (dashCheckBox) dashCheckBox->setEnabled(false);
    playCue(Cue::BrideDash);
}

void EnemyBride::StartDash() {
    // Lowering the bool releases EnemyDash, which waits for it while isDash is set.
    if (anim) anim->setBool("dash", false);
}

void EnemyBride::EnemyDash() {
    if (!isDash || (anim && anim->getBool("dash"))) return;
    if (!isDashing) {
        // The direction is fixed at the first step, so the player can sidestep. Speed cancels out
        // of the length: speed * 10 for 0.6 / speed seconds is about 6 units.
        Vec2 to = HasTarget() ? target->position() - transform().position() : Vec2{};
        dash = unitOr0(to) * (speed * 10.f);
        isDashing = true;
        if (ghost) ghost->setActive(true);
        scene().physics().setLayerCollision(kEnemyLayer, kEnemyLayer, false);
        // One end per dash: the end is timed from the dash's first step.
        dashEnd_ = startSequence(EnemyDashEnd());
    }
    Vec2 next = transform().position() + dash * time().deltaTime();
    if (rb)
        rb->movePosition(next);
    else
        transform().setPosition(next);
}

TimedSequence EnemyBride::EnemyDashEnd() {
    // The wait is fixed from the speed at the dash's start. A speed of 0 gives no wait instead of
    // a division by zero.
    co_await waitSeconds(speed > 0.f ? dashingTime / speed : 0.f);
    dashEnd_ = 0;
    FinishDash();
}

void EnemyBride::FinishDash() {
    if (!isDashing && !isDash) return;
    // During a wind-up this bride has not switched collisions off yet, so there is nothing to
    // switch back on.
    if (isDashing) scene().physics().setLayerCollision(kEnemyLayer, kEnemyLayer, true);
    if (ghost && !ghost->isGone()) ghost->setActive(false);
    isDashing = false;
    isDashTimer = true;
    isDash = false;
}

void EnemyBride::onActiveChanged(bool active) {
    Behaviour::onActiveChanged(active);  // stops the dash's end with the rest
    if (!active && isDashing) {
        // Her dash's end will not come now: the crowd must not pass through itself for good.
        dashEnd_ = 0;
        FinishDash();
    }
}

void EnemyBride::onDestroy() {
    // The layer setting belongs to the scene's physics and outlives her. If onActiveChanged has
    // already finished the dash, isDashing is false and this does nothing.
    if (isDashing) FinishDash();
}

void EnemyBride::Death() {
    // destroy() marks the object, so a second call in the meantime cannot count the kill and the
    // growth twice.
    if (gameObject().isDestroyed()) return;
    Enemy::Death();
    if (Globalmanager* gm = Globalmanager::instance) gm->BrideGrowth();
    gameObject().destroy();
}

}  // namespace lf
