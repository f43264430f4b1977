// The run manager's per-kind parameters come from the enemies' value records, each field of
// a kind's record into that kind's own field of the same meaning.
#include "content/enemy_wiring.hpp"

#include <gtest/gtest.h>

#include "content/values/enemy_values.hpp"
#include "core/enemy_kinds.hpp"
#include "core/globalmanager.hpp"

namespace lf {
namespace {

TEST(EnemyWiring, EveryKindsRecordLandsInItsOwnFields) {
    Globalmanager gm;
    setEnemyParameters(gm);
    for (const EnemyKindFields& k : kEnemyKinds) {
        SCOPED_TRACE(k.name);
        const enemy_values::KindParameters& r = k.scene;
        EXPECT_EQ(gm.*k.numMax, r.numMax);
        EXPECT_EQ(gm.*k.generatingNode, r.generatingNode);
        EXPECT_EQ(gm.*k.baseHealth, r.baseHealth);
        EXPECT_EQ(gm.*k.baseAttack, r.baseAttack);
        EXPECT_EQ(gm.*k.baseSpeed, r.baseSpeed);
        EXPECT_EQ(gm.*k.baseExp, r.baseExp);
        EXPECT_EQ(gm.*k.growHealth, r.growHealth);
        EXPECT_EQ(gm.*k.growAttack, r.growAttack);
        EXPECT_EQ(gm.*k.growDefend, r.growDefend);
        EXPECT_EQ(gm.*k.growSpeed, r.growSpeed);
        EXPECT_EQ(gm.*k.growExp, r.growExp);
    }
    EXPECT_EQ(gm.enemyGenerateSpeed, enemy_values::kEnemyGenerateSpeed);
}

}  // namespace
}  // namespace lf
