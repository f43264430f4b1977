/*
 * Runs seven skill steps each frame in a fixed order. Most cast when the skill is learned and its
 * ready flag is set, clear the flag and start a timer, which countDown runs until the flag may be
 * set again. The shield builds charges instead, the puppet goes by a head count, and the lightning
 * timer is started by the bolt. Objects come and go through Spawn and Recycle, which find a pool
 * by the address of its template.
 */
#include "skills/skill_use_control.hpp"

#include "core/globalmanager.hpp"
#include "core/skill_icon_control.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/time/time.hpp"
#include "player/player_controller.hpp"
#include "services/audio_cue.hpp"
#include "skills/skill_fields.hpp"
#include "skills/skill_object_pool.hpp"

namespace lf {

// Defined here because the header only declares SkillObjectPool, and destroying a unique_ptr to it
// needs the complete type.
SkillUseControl::SkillUseControl() = default;
SkillUseControl::~SkillUseControl() = default;

void SkillUseControl::onCreate() {
    claimInstance();
}

void SkillUseControl::onFirstFrame() {
    FindPlayer();
}

void SkillUseControl::FindPlayer() {
    playerPos = nullptr;
    playerRef_ = {};
    if (PlayerController* p = Globalmanager::player) {
        playerPos = &p->transform();
        playerRef_ = p->gameObject().ref();
    }
}

PlayerController* SkillUseControl::Player() {
    return Globalmanager::player;
}

Vec2 SkillUseControl::CastPoint() {
    // playerRef_ tells whether the player object still exists. It is asked before the raw
    // playerPos is used, and a lost player is looked up again, so a replaced one is picked up at
    // the next cast.
    if (!playerRef_.get()) FindPlayer();
    return playerRef_.get() && playerPos ? playerPos->position() : transform().position();
}

void SkillUseControl::onFrame() {
    if (!isInstance()) return;  // a second scheduler, on its way out
    FlySword();
    Shield();
    Fire();
    Jade();
    Bell();
    Puppet();
    Lightning();
}

int* SkillUseControl::LevelField(int skillNum) {
    const SkillFields* f = skillFields(skillNum);
    return f ? &(this->*f->level) : nullptr;
}

int SkillUseControl::LevelOf(int skillNum) const {
    // The cast only lets this share LevelField's lookup; the level is read, not changed.
    const int* level = const_cast<SkillUseControl*>(this)->LevelField(skillNum);
    return level ? *level : 0;
}

bool SkillUseControl::IsLearned(int skillNum) const {
    // Without the skill bar (a bare scene of skills) nothing counts as learned.
    SkillIconControl* icons = SkillIconControl::instance;
    return icons && icons->Has(skillNum) && LevelOf(skillNum) > 0;
}

// ---- Objects ----------------------------------------------------------------------------

SkillObjectPool& SkillUseControl::PoolOf(const Template& t) {
    for (auto& p : pools_)
        if (&p->origin() == &t) return *p;
    // Held by pointer so that a pool keeps its address when the vector grows: its callbacks
    // capture this, and callers hold references to it.
    pools_.push_back(std::make_unique<SkillObjectPool>(scene(), t));
    return *pools_.back();
}

GameObject* SkillUseControl::Spawn(const Template* t, Vec2 at) {
    if (!t) return nullptr;
    // The object's Spawned step has run by the time Get returns, so whatever it reads from the
    // scheduler must be set before this call.
    return &PoolOf(*t).Get(at);
}

bool SkillUseControl::Recycle(GameObject& o, const Template* origin) {
    if (!origin) return false;
    for (auto& p : pools_)
        if (&p->origin() == origin) return p->Release(o);
    return false;
}

// ---- The cool-down pattern ------------------------------------------------------------------

namespace {

// Counts one cool-down; true on the frame it completes (the caller then resets its skill).
bool countDown(bool& counting, float& timer, float coolDown, float dt, float* iconTime) {
    if (!counting) return false;
    timer += dt;
    if (timer < coolDown) return false;
    counting = false;
    if (iconTime) *iconTime = coolDown;
    // Time beyond the cool-down is dropped: with a cool-down of 2, a timer at 1.99 and a step of
    // 0.02 completes at 2.01 and restarts from 0, not 0.01.
    timer = 0.f;
    return true;
}

float* iconTime(int skillNum) {
    // No skill bar (a bare scene of skills): no icon to count down.
    return SkillIconControl::instance ? SkillIconControl::instance->IconTime(skillNum) : nullptr;
}

}  // namespace

void SkillUseControl::FlySword() {
    if (IsLearned(0) && isSword) {
        playCue(Cue::Sword);
        Vec2 at = CastPoint();
        for (int i = 0; i < swordNum; ++i) {
            // The sword reads swordDirection as it is made: the volley alternates.
            Spawn(copperSword, at);
            swordDirection = -swordDirection;
        }
        isSword = false;
        startTimer1 = true;
    }
    // Coming after the cast, this already counts the casting frame's time, and a flag set here is
    // acted on next frame at the earliest.
    if (countDown(startTimer1, swordTimer, noSwordTime, time().deltaTime(), iconTime(0))) {
        // An odd volley leaves the direction reversed (three swords: 1, -1, 1, then -1 is left),
        // so it is put back for the next one.
        swordDirection = 1;
        isSword = true;
    }
}

void SkillUseControl::Shield() {
    if (IsLearned(1) && isShield) {
        isShield = false;
        shielding = true;
        Spawn(shield, CastPoint());
    }
    // Charges build whether or not the shield is learned.
    if (shieldNum >= shieldMaxNum) return;
    // Reached only below the maximum, so a full set of charges leaves the timer resting at 0.
    startTimer2 = true;
    shieldTimer += time().deltaTime();
    if (shieldTimer >= noShieldTime) {
        shieldNum += 1;
        if (shieldNum >= shieldMaxNum) startTimer2 = false;
        if (float* t = iconTime(1)) *t = noShieldTime;
        shieldTimer = 0.f;
        // While a shield is up, a new charge does not arm another cast, which would put a second
        // shield over the first.
        if (!shielding) isShield = true;
    }
}

void SkillUseControl::Fire() {
    if (IsLearned(2) && isFire) {
        if (fireNum > 0.f) {
            Vec2 at = CastPoint();
            int made = 0;
            // fireNum is a float and the count rounds up: 2.5 makes three talismans, since 2.5 is
            // still greater than 2. At zero none is made, yet the cool-down still starts.
            do {
                float x = random().range(-skill_values::kFireSpread, skill_values::kFireSpread);
                float y = random().range(-skill_values::kFireSpread, skill_values::kFireSpread);
                Spawn(fire, at + Vec2{x, y});
                fireDirection = -fireDirection;
                ++made;
            } while (fireNum > static_cast<float>(made));
        }
        playCue(Cue::Sword);
        isFire = false;
        startTimer3 = true;
    }
    if (countDown(startTimer3, fireTimer, noFireTime, time().deltaTime(), iconTime(2))) {
        fireDirection = 1;
        isFire = true;
    }
}

void SkillUseControl::Jade() {
    if (IsLearned(3) && isJade) {
        playCue(Cue::Sword);
        const int n = jadeNum;
        // Spread the pendants evenly over the circle, starting at the angle handed over.
        const float step = n != 0 ? jadePosition / static_cast<float>(n) : 0.f;
        Vec2 at = CastPoint();
        for (int i = 0; i < n; ++i) {
            Spawn(jade, at);
            // Starting from 360 with three pendants, step is 120 and they are made at 360, 480 and
            // 600, a third of a circle apart.
            jadePosition += step;
        }
        isJade = false;
        startTimer4 = true;
    }
    if (countDown(startTimer4, jadeTimer, noJadeTime, time().deltaTime(), iconTime(3))) {
        // The step is divided out of jadePosition, so the start value must come back before the
        // next cast: left at 720, three pendants would stand 240 apart.
        jadePosition = skill_values::kJadePosition;
        isJade = true;
    }
}

void SkillUseControl::Bell() {
    if (IsLearned(4) && isBell) {
        Spawn(bell, CastPoint());
        playCue(Cue::Bell);
        isBell = false;
        startTimer5 = true;
    }
    if (countDown(startTimer5, bellTimer, noBellTime, time().deltaTime(), iconTime(4)))
        isBell = true;
}

void SkillUseControl::Puppet() {
    // There is no cool-down here: one puppet is added per frame until the count reaches puppetNum,
    // so three missing puppets take three frames.
    if (!IsLearned(5) || currentPuppetNum >= puppetNum) return;
    float x = random().range(-skill_values::kPuppetSpread, skill_values::kPuppetSpread);
    float y = random().range(-skill_values::kPuppetSpread, skill_values::kPuppetSpread);
    Spawn(puppet, CastPoint() + Vec2{x, y});
    currentPuppetNum += 1;
}

void SkillUseControl::Lightning() {
    if (IsLearned(6) && isLightning) {
        // The cool-down starts when the bolt has struck (the bolt sets startTimer7).
        Spawn(lightning, CastPoint());
        // Cleared without starting the timer, so between the cast and the strike the skill neither
        // casts again nor counts down.
        isLightning = false;
    }
    if (countDown(startTimer7, lightningTimer, noLightningTime, time().deltaTime(), iconTime(6)))
        isLightning = true;
}

}  // namespace lf
