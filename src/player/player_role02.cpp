#include "player/player_role02.hpp"

#include "platform/anim/animator.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "player/role_frame.hpp"
#include "skills/skill_icon_control.hpp"
#include "skills/skill_use_control.hpp"

namespace lf {

namespace {
const RoleConstants kRole2{150.f, 18.f, 3.f, 2.5f, 0.4f, 2.1f, 1.f, 1.f};
}

void Player_role02::onFirstFrame() {
    BaseFirstFrame();
    roleStartUp(*this, kRole2);
    // The role's own skill: its icon first (which makes it learned), then level 1.
    if (SkillIconControl::instance) SkillIconControl::instance->AddSwordIcon();
    if (SkillUseControl::instance) SkillUseControl::instance->swordLevel += 1;
}

void Player_role02::onFrame() {
    BaseFrame();
    if (anim && anim->getBool("death")) {
        if (rb) rb->setVelocity({});
        return;
    }
    LevelSystem();
}

void Player_role02::onPhysicsStep() {
    if (roleMayMove(*this, attacking)) Movement();
}

void Player_role02::Movement() {
    roleMovement(*this);
}

}  // namespace lf
