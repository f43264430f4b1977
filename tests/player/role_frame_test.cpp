// The frame the four roles share, played for each of them: which of a swing and the active
// skill waits for the other, the skill's time from the press until it is ready again, and a
// dying role that stands still yet takes a passive step still due.
#include <gtest/gtest.h>

#include <string>

#include "platform/anim/animator.hpp"
#include "player/player_controller.hpp"
#include "player/player_role01.hpp"
#include "player/player_role02.hpp"
#include "player/player_role03.hpp"
#include "player/player_role04.hpp"
#include "role_world.hpp"

namespace lf {
namespace {

template <class Role>
Role& as(PlayerController& p) {
    return dynamic_cast<Role&>(p);
}

struct RoleCase {
    int role;         // 0 to 3
    bool skillHolds;  // the skill keeps the role from swinging and waits for a swing
    bool hasPassive;  // the role takes the step every fifth level raises
    bool (*underWay)(PlayerController&);
    bool (*ready)(PlayerController&);
};

void PrintTo(const RoleCase& c, std::ostream* os) {
    *os << "role " << c.role + 1;
}

std::string roleName(const ::testing::TestParamInfo<RoleCase>& c) {
    return "Role" + std::to_string(c.param.role + 1);
}

class SharedRoleFrame : public ::testing::TestWithParam<RoleCase> {};

TEST_P(SharedRoleFrame, ASwingAndTheSkillPressedTogetherStartTogetherOrTheSwingFirst) {
    const RoleCase c = GetParam();
    test::RoleWorld<PlayerController> w(c.role);
    ASSERT_NE(w.p, nullptr);
    PlayerController& p = *w.p;
    p.attackBtn = p.skillBtn = true;
    w.h.step();
    EXPECT_TRUE(p.attacking);
    EXPECT_EQ(c.underWay(p), !c.skillHolds);
    w.h.stepSeconds(0.25f);
    EXPECT_FALSE(p.attacking);
    EXPECT_TRUE(c.underWay(p)) << "a waiting skill starts once the swing's first step is over";
}

TEST_P(SharedRoleFrame, TheSkillEndsAfterItsTimeAndIsReadyAfterItsCooldown) {
    const RoleCase c = GetParam();
    test::RoleWorld<PlayerController> w(c.role);
    ASSERT_NE(w.p, nullptr);
    PlayerController& p = *w.p;
    p.skillBtn = true;
    w.h.step();
    ASSERT_TRUE(c.underWay(p));
    EXPECT_FALSE(c.ready(p));
    EXPECT_TRUE(p.startSkillTime);
    w.h.stepSeconds(p.skillingTime + 0.05f);
    EXPECT_FALSE(c.underWay(p));
    EXPECT_FALSE(c.ready(p));
    EXPECT_TRUE(p.skillBtn) << "the press stays latched through the cool-down";
    w.h.stepSeconds(p.noSkillTime);
    EXPECT_TRUE(c.ready(p));
    EXPECT_FALSE(p.skillBtn);
    EXPECT_FALSE(p.startSkillTime);
    EXPECT_FLOAT_EQ(KeyboardControl::instance->skillTime, p.noSkillTime + p.skillingTime);
}

TEST_P(SharedRoleFrame, ADyingRoleStandsStillYetTakesAPassiveStepStillDue) {
    const RoleCase c = GetParam();
    test::RoleWorld<PlayerController> w(c.role);
    ASSERT_NE(w.p, nullptr);
    PlayerController& p = *w.p;
    p.anim->setBool("death", true);
    p.isPassiveSkill = true;
    p.attackBtn = p.skillBtn = true;
    p.currentExp = p.maxExp;
    w.h.input.setKey(Key::Right, true);
    w.h.step(2);
    EXPECT_FALSE(p.attacking);
    EXPECT_FALSE(c.underWay(p));
    EXPECT_EQ(p.level, 1) << "no level-up while dying";
    EXPECT_FLOAT_EQ(p.rb->velocity().x, 0.f);
    EXPECT_FLOAT_EQ(p.rb->velocity().y, 0.f);
    EXPECT_EQ(p.isPassiveSkill, !c.hasPassive);
}

INSTANTIATE_TEST_SUITE_P(
    Roles, SharedRoleFrame,
    ::testing::Values(
        RoleCase{0, true, true, [](PlayerController& p) { return as<Player_role01>(p).dashing; },
                 [](PlayerController& p) { return as<Player_role01>(p).isDash; }},
        RoleCase{1, false, true, [](PlayerController& p) { return as<Player_role02>(p).skilling; },
                 [](PlayerController& p) { return as<Player_role02>(p).isSkill; }},
        RoleCase{2, false, true, [](PlayerController& p) { return as<Player_role03>(p).skilling; },
                 [](PlayerController& p) { return as<Player_role03>(p).isSkill; }},
        RoleCase{3, true, false, [](PlayerController& p) { return as<Player_role04>(p).skilling; },
                 [](PlayerController& p) { return as<Player_role04>(p).isSkill; }}),
    roleName);

}  // namespace
}  // namespace lf
