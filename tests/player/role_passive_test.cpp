// What every fifth level brings each role, levelled through the exp bar in play: role 1 more
// spell power, role 2 regeneration, role 3 nothing but its ghost at ten, role 4 no passive
// step at all (its mark stays raised, nothing changes).
#include <gtest/gtest.h>

#include <string>

#include "player/player_controller.hpp"
#include "player/player_role01.hpp"
#include "role_world.hpp"

namespace lf {
namespace {

struct FifthLevel {
    int role;                 // 0 to 3
    int level;                // levelled up to
    bool spellPower;          // gains its magicAttack in spell power (role 1)
    float recover;            // regeneration gained
    bool passiveStillRaised;  // the mark the level rule raises, never taken by the role
};

std::string roleName(const ::testing::TestParamInfo<FifthLevel>& c) {
    return "Role" + std::to_string(c.param.role + 1);
}

class EveryFifthLevel : public ::testing::TestWithParam<FifthLevel> {};

TEST_P(EveryFifthLevel, AddsOnlyWhatTheRolesPassiveGives) {
    const FifthLevel c = GetParam();
    test::RoleWorld<PlayerController> w(c.role);
    ASSERT_NE(w.p, nullptr);
    PlayerController& p = *w.p;
    const float magic = p.magicPower, recover = p.lifeRecover;
    const float gain = c.spellPower ? dynamic_cast<Player_role01&>(p).magicAttack : 0.f;
    while (p.level < c.level) {
        p.currentExp = p.maxExp;
        w.h.step();
    }
    EXPECT_EQ(p.level, c.level);
    EXPECT_FLOAT_EQ(p.magicPower, magic + gain);
    EXPECT_NEAR(p.lifeRecover, recover + c.recover, 1e-6f);
    EXPECT_EQ(p.isPassiveSkill, c.passiveStillRaised);
}

INSTANTIATE_TEST_SUITE_P(Roles, EveryFifthLevel,
                         ::testing::Values(FifthLevel{0, 6, true, 0.f, false},
                                           FifthLevel{1, 10, false, 0.4f, false},
                                           FifthLevel{2, 10, false, 0.f, false},
                                           FifthLevel{3, 5, false, 0.f, true}),
                         roleName);

}  // namespace
}  // namespace lf
