#include "player/player_role03.hpp"

#include "core/skill_icon_control.hpp"
#include "platform/anim/animator.hpp"
#include "platform/os/random.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "player/big_ghost.hpp"
#include "player/player_attack_pool.hpp"
#include "player/role3_shot.hpp"
#include "player/role_frame.hpp"
#include "services/audio_cue.hpp"
#include "skills/skill_use_control.hpp"

namespace lf {

// A player is also made bare, without the run manager, menus, skills, buttons and pools (its
// tests do): the lookups of them are guarded.

namespace {
// One attack takes C + 0.5 s: 0.2 s of cast, then C + 0.3 s.
const RoleConstants kRole3{100.f, 12.f, 2.f, 2.5f, 0.4f, 2.0f, 1.f, 0.f, 0.5f};
// What the skill adds to every summon's shooting rate while it lasts.
constexpr float kSkillPetSpeed = 0.5f;
}  // namespace

void Player_role03::onFirstFrame() {
    BaseFirstFrame();
    roleStartUp(*this, kRole3);
    // The role's own skill: its icon first (which makes it learned), then level 1.
    if (SkillIconControl::instance) SkillIconControl::instance->AddBellIcon();
    if (SkillUseControl::instance) SkillUseControl::instance->bellLevel += 1;
    AddSmallGhost(2.f);
}

void Player_role03::AddSmallGhost(float spread) {
    if (!smallGhost) return;
    float x = random().range(-spread, spread);
    float y = random().range(-spread, spread);
    scene().instantiate(*smallGhost, transform().position() + Vec2{x, y});
}

// As for role 2, the cast and the skill do not wait for each other.
void Player_role03::onFrame() {
    RoleFrame();
}

void Player_role03::onPhysicsStep() {
    RolePhysicsStep();
}

void Player_role03::Attack() {
    if (!roleBeginAttack(*this)) return;
    PlayerAttackPool* pools = PlayerAttackPool::instance;
    if (pools && pools->playerAttackPool)
        if (GameObject* shot = pools->playerAttackPool->get()) {
            shot->transform().setPosition(attackPosition ? attackPosition->position()
                                                         : transform().position());
            if (auto* s = shot->getComponent<Role3Shot>()) {
                s->attackPower = attackPower * (1.f + attackBuff);
                s->x_direction = static_cast<float>(x_direction);
            }
        }
    playCue(Cue::Attack);
    startSequence(StartAttack());
}

TimedSequence Player_role03::StartAttack() {
    // No swing area to switch on: the shot does the hurting.
    return roleAttackTiming(*this, nullptr, 0.3f, 0.5f);
}

void Player_role03::Skill() {
    if (!isSkill || !skillBtn) return;
    isSkill = false;
    skilling = true;
    if (anim) anim->setTrigger("attacking");
    if (bigGhost) {
        Vec2 at = attackPosition ? attackPosition->position() : transform().position();
        GameObject& g = scene().instantiate(*bigGhost, at);
        if (auto* big = g.getComponent<BigGhost>()) big->deathTiming = skillingTime + 0.2f;
    }
    petAttackSpeed += kSkillPetSpeed;
    playCue(Cue::Role02_Skill);
    startSequence(SkillEnd());
}

TimedSequence Player_role03::SkillEnd() {
    return roleSkillTiming(*this, isSkill);
}

// The big ghost outlives the speed-up by 0.2 s.
void Player_role03::ActiveSkillOver() {
    skilling = false;
    petAttackSpeed -= kSkillPetSpeed;
}

PlayerController::SkillLoan Player_role03::ActiveSkillLoan() const {
    return skilling ? SkillLoan{.petAttackSpeed = kSkillPetSpeed} : SkillLoan{};
}

void Player_role03::RunContinued() {
    // A passive still due brings its own ghost when it runs.
    const int earned = isPassiveSkill ? level - 1 : level;
    // At level 20 with a passive due, earned is 19: one ghost comes here for level 10 and
    // PassiveSkill adds the one for 20. With nothing due, both come here.
    for (int reached = 10; reached <= 30 && reached <= earned; reached += 10) AddSmallGhost(1.f);
}

// Small ghosts come at levels 10, 20 and 30: four at most, never taken away.
void Player_role03::PassiveSkill() {
    if (!isPassiveSkill) return;
    // The level is read when the step runs. At 15 or 40 the step is used up without a ghost.
    if (level <= 30 && level % 10 == 0) AddSmallGhost(1.f);
    isPassiveSkill = false;
}

}  // namespace lf
