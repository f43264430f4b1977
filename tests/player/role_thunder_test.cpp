// The thunder token at level 5 brings its next bolt 1.5 s closer with every attack of every
// role, the shot-throwing role's included.
#include <gtest/gtest.h>

#include "role_world.hpp"

namespace lf {
namespace {

TEST(RoleThunder, EveryRolesAttackBringsTheLevelFiveBoltCloser) {
    for (int role : {0, 1, 2, 3}) {
        SCOPED_TRACE(role);
        test::RoleWorld<PlayerController> w(role);
        SkillUseControl& skills = *SkillUseControl::instance;
        skills.lightningLevel = 5;
        SkillIconControl::instance->skillTime7 = 10.f;
        const float timer = skills.lightningTimer;
        w.p->attackBtn = true;
        w.h.step();
        EXPECT_FLOAT_EQ(SkillIconControl::instance->skillTime7, 8.5f);
        EXPECT_GE(skills.lightningTimer, timer + 1.5f);
        // Below level 5 an attack changes nothing.
        skills.lightningLevel = 4;
        w.h.stepSeconds(w.p->AttackReload() + 0.1f);
        w.p->attackBtn = true;
        w.h.step();
        EXPECT_FLOAT_EQ(SkillIconControl::instance->skillTime7, 8.5f);
    }
}

}  // namespace
}  // namespace lf
