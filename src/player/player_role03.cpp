#include "player/player_role03.hpp"

#include "platform/anim/animator.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "player/role_frame.hpp"
#include "skills/skill_icon_control.hpp"
#include "skills/skill_use_control.hpp"

namespace lf {

namespace {
const RoleConstants kRole3{100.f, 12.f, 2.f, 2.5f, 0.4f, 2.0f, 1.f, 0.f, 0.5f};
}

void Player_role03::onFirstFrame() {
    BaseFirstFrame();
    roleStartUp(*this, kRole3);
    // The role's own skill: its icon first (which makes it learned), then level 1.
    if (SkillIconControl::instance) SkillIconControl::instance->AddBellIcon();
    if (SkillUseControl::instance) SkillUseControl::instance->bellLevel += 1;
}

void Player_role03::onFrame() {
    BaseFrame();
    if (anim && anim->getBool("death")) {
        if (rb) rb->setVelocity({});
        return;
    }
    LevelSystem();
}

void Player_role03::onPhysicsStep() {
    if (roleMayMove(*this, attacking)) Movement();
}

void Player_role03::Movement() {
    roleMovement(*this);
}

}  // namespace lf
