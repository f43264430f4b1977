#include "player/player_role04.hpp"

#include "platform/anim/animator.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "player/role_frame.hpp"
#include "skills/skill_icon_control.hpp"
#include "skills/skill_use_control.hpp"

namespace lf {

namespace {
const RoleConstants kRole4{100.f, 10.f, 2.f, 3.0f, 1.f, 0.8f, 1.5f, 0.f};
}

void Player_role04::onFirstFrame() {
    BaseFirstFrame();
    roleStartUp(*this, kRole4);
    // The role's own skill: its icon first (which makes it learned), then level 1.
    if (SkillIconControl::instance) SkillIconControl::instance->AddLightningIcon();
    if (SkillUseControl::instance) SkillUseControl::instance->lightningLevel += 1;
}

void Player_role04::onFrame() {
    BaseFrame();
    if (anim && anim->getBool("death")) {
        if (rb) rb->setVelocity({});
        return;
    }
    LevelSystem();
}

void Player_role04::onPhysicsStep() {
    if (roleMayMove(*this, attacking)) Movement();
}

void Player_role04::Movement() {
    roleMovement(*this);
}

}  // namespace lf
