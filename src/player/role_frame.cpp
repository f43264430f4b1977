#include "player/role_frame.hpp"

#include "core/globalmanager.hpp"
#include "platform/anim/animator.hpp"
#include "platform/input/floating_joystick.hpp"
#include "platform/input/input_state.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/pref_store.hpp"
#include "player/player_controller.hpp"
#include "progression/treasure_system.hpp"
#include "skills/skill_icon_control.hpp"
#include "skills/skill_use_control.hpp"

namespace lf {

void roleStartUp(PlayerController& p, const RoleConstants& c) {
    PrefStore& s = *p.services().store;
    float attackSpeedBonus = s.getFloat("T_AttackSpeedNum", 0.f);
    p.upExp = 1.f;
    p.currentExp = 0.f;
    p.maxExp = 100.f;
    p.maxHealth = c.health + static_cast<float>(s.getInt("T_HealthNum", 0));
    p.currentHealth = p.maxHealth;
    p.attackPower = c.attack + static_cast<float>(s.getInt("T_AttackNum", 0));
    p.defend = c.defend + static_cast<float>(s.getInt("T_DefendNum", 0));
    p.speed = (1.f + s.getFloat("T_SpeedNum", 0.f)) * c.speedFactor;
    p.lifeRecover = s.getFloat("T_LifeNum", 0.f);
    p.magicPower = static_cast<float>(s.getInt("T_MagicNum", 0));
    p.addExp = s.getFloat("T_ExpNum", 0.f);
    p.petAttackSpeed = 1.f + s.getFloat("T_PetAttackSpeedNum", 0.f);
    p.attackSpeed = c.attackSpeedFactor * (1.f + attackSpeedBonus);
    p.afterAttackTime = c.attackCooldown / (1.f + attackSpeedBonus);
    p.attackRange = c.attackRange + s.getFloat("T_AttackRangeNum", 0.f);
    p.suckBlood = c.suckBlood + s.getFloat("T_SuckBloodNum", 0.f);
    p.attackDefend = s.getFloat("T_AttackDefendNum", 0.f);
    p.attackTail = c.attackTail;

    Globalmanager* gm = Globalmanager::instance;
    if (gm && gm->fristHarm) {
        p.currentHealth += p.maxHealth * -0.25f;
        gm->fristHarm = false;
    }
}

bool roleDying(const PlayerController& p) {
    return p.anim && p.anim->getBool("death");
}

bool roleMayMove(const PlayerController& p, bool busy) {
    if (roleDying(p)) return false;
    return !p.isHurt && !busy;
}

void roleThunderSpeedUp() {
    SkillUseControl* skills = SkillUseControl::instance;
    if (!skills || skills->lightningLevel <= 4) return;
    if (SkillIconControl::instance) SkillIconControl::instance->skillTime7 -= 1.5f;
    skills->lightningTimer += 1.5f;
}

int roleTreasure(const PlayerController& p) {
    const PrefStore* s = p.services().store;
    return s ? s->getInt("Treasure", 0) : 0;
}

float roleTreasurePower() {
    return TreasureSystem::instance ? TreasureSystem::instance->attackPower_Treasure00 : 20.f;
}

void roleLifeSteal(PlayerController& p) {
    p.currentHealth += roleTreasure(p) == 3 ? 2.f * p.suckBlood : p.suckBlood;
}

void roleRecoil(PlayerController& p) {
    if (p.rb) p.rb->setVelocity({-2.f * static_cast<float>(p.x_direction), 0.f});
}

void roleMovement(PlayerController& p) {
    // The joystick, the keys and a gamepad all end in the same two axes.
    if (InputState* in = p.services().input) {
        p.x_move = in->horizontal();
        p.y_move = in->vertical();
    } else {
        p.x_move = p.joystick ? p.joystick->Horizontal() : 0.f;
        p.y_move = p.joystick ? p.joystick->Vertical() : 0.f;
    }
    Vec2 dir{p.x_move, p.y_move};
    float len = dir.length();
    dir = len > 0.00001f ? dir / len : Vec2{};
    if (p.rb) p.rb->setVelocity(dir * (p.speed * (1.f + p.speedBuff)));
    // With the stick exactly upright or level the facing stays as it was.
    if (p.x_move != 0.f) p.TurnTo(p.x_move > 0.f ? 1 : -1);
}

}  // namespace lf
