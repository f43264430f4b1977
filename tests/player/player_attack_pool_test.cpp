// The player's shot pools: shots made lazily under the keeper's two parents, active while
// taken and idle while stored, reused, a double release refused.
#include "player/player_attack_pool.hpp"

#include <gtest/gtest.h>

#include "content/player_attack_templates.hpp"
#include "harness/scene_harness.hpp"
#include "platform/scene/game_object.hpp"

namespace lf {
namespace {

const Template kShot{"Player03_attack", [](GameObject&) {}};
const Template kPetShot{"Player03_petAttack", [](GameObject&) {}};

struct PoolWorld {
    test::SceneHarness h;
    PlayerAttackPool* keeper = nullptr;

    PoolWorld() {
        h.build([&](Scene& s) {
            keeper = &buildPlayerAttackPool(s);
            keeper->playerAttack = &kShot;
            keeper->playerPetAttack = &kPetShot;
        });
        h.step();
    }
    ~PoolWorld() {
        h.build([](Scene&) {});
    }
};

TEST(PlayerAttackPool, ShotsAreMadeOnDemandUnderTheirParentsAndReused) {
    PoolWorld w;
    ASSERT_EQ(PlayerAttackPool::instance, w.keeper);
    ASSERT_NE(w.keeper->playerParent, nullptr);
    ASSERT_NE(w.keeper->playerPetParent, nullptr);
    PlayerAttackPool::Pool& shots = *w.keeper->playerAttackPool;
    PlayerAttackPool::Pool& petShots = *w.keeper->playerPetAttackPool;
    EXPECT_EQ(shots.countAll(), 0);  // nothing made before it is asked for

    GameObject* a = shots.get();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Player03_attack");
    EXPECT_EQ(a->transform().parent(), w.keeper->playerParent);
    EXPECT_TRUE(a->activeSelf());
    GameObject* p = petShots.get();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name(), "Player03_petAttack");
    EXPECT_EQ(p->transform().parent(), w.keeper->playerPetParent);

    EXPECT_TRUE(shots.release(a));
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(shots.release(a));  // already idle: refused, counted
    EXPECT_EQ(shots.releaseErrors(), 1);
    EXPECT_EQ(shots.get(), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(shots.countAll(), 1);
}

TEST(PlayerAttackPool, ASecondKeeperStepsAsideAndAMissingTemplateMakesNothing) {
    PoolWorld w;
    PlayerAttackPool& second = buildPlayerAttackPool(w.h.scene());  // beside the first
    second.playerAttack = nullptr;
    w.h.step();
    EXPECT_EQ(PlayerAttackPool::instance, w.keeper);
    EXPECT_FALSE(second.enabled);
    EXPECT_FALSE(second.gameObject().isDestroyed());     // its object stays
    ASSERT_NE(second.playerAttackPool, nullptr);         // and its pools exist all the same
    EXPECT_EQ(second.playerAttackPool->get(), nullptr);  // no shot template given
}

}  // namespace
}  // namespace lf
