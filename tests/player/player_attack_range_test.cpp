// The attack-range display: the object it sits on takes the player's attack range as its
// scale, capped at 3 for role 3 and at 5 for the others.
#include "player/player_attack_range.hpp"

#include <gtest/gtest.h>

#include "core/globalmanager.hpp"
#include "harness/scene_harness.hpp"
#include "platform/scene/game_object.hpp"
#include "player/player_controller.hpp"

namespace lf {
namespace {

TEST(PlayerAttackRange, ScalesToTheAttackRangeWithTheRolesCap) {
    struct Case {
        int role;
        float range, scale;
    } cases[] = {
        {2, 4.f, 3.f}, {0, 4.f, 4.f}, {2, 7.f, 3.f},
        {1, 7.f, 5.f}, {3, 5.f, 5.f}, {0, 1.15f, 1.15f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("role " + std::to_string(c.role) + " range " + std::to_string(c.range));
        test::SceneHarness h;
        h.store.setInt("Role", c.role);
        GameObject* area = nullptr;
        h.build([&](Scene& s) {
            auto& p = s.createObject("Player").addComponent<PlayerController>();
            p.attackRange = c.range;
            Globalmanager::player = &p;
            area = &s.createObject("AttackArea", &p.gameObject());
            area->addComponent<PlayerAttackRange>();
        });
        h.step();
        EXPECT_FLOAT_EQ(area->transform().localScale().x, c.scale);
        EXPECT_FLOAT_EQ(area->transform().localScale().y, c.scale);
    }
}

}  // namespace
}  // namespace lf
