// The run manager's per-kind parameters come from the enemies' value records, each field of
// a kind's record into that kind's own field of the same meaning.
#include "content/enemy_wiring.hpp"

#include <gtest/gtest.h>

#include "content/values/enemy_values.hpp"
#include "core/globalmanager.hpp"

namespace lf {
namespace {

// Fills a fresh manager once, then compares it with the records field by field. The comparison is
// exact, so a value scaled or rounded on its way would fail.
TEST(EnemyWiring, EveryKindsRecordLandsInItsOwnFields) {
    Globalmanager gm;
    setEnemyParameters(gm);
    namespace ev = enemy_values;
    // One kind's record beside the manager's values for it. The floats are copies taken when the
    // table is built, so setEnemyParameters has to run before that.
    struct Row {
        const char* kind;
        const ev::KindParameters& k;
        float numMax, node, bh, ba, bs, be, gh, ga, gd, gs, ge;
    };
    // The initialisers go by position: base health, attack, speed and exp, then growth of health,
    // attack, defend, speed and exp. Defend has no base column. A new field needs the same place
    // in the struct and in each row. The bride's maximum comes from brideNum, not from a NumMax
    // field.
    const Row rows[] = {
        {"zombie", ev::kZombie, gm.zombieNumMax, gm.zombieGeneratingNode, gm.zombieBaseHealth,
         gm.zombieBaseAttack, gm.zombieBaseSpeed, gm.zombieBaseExp, gm.zombieGrowHealth,
         gm.zombieGrowAttack, gm.zombieGrowDefend, gm.zombieGrowSpeed, gm.zombieGrowExp},
        {"witch", ev::kWitch, gm.witchNumMax, gm.witchGeneratingNode, gm.witchBaseHealth,
         gm.witchBaseAttack, gm.witchBaseSpeed, gm.witchBaseExp, gm.witchGrowHealth,
         gm.witchGrowAttack, gm.witchGrowDefend, gm.witchGrowSpeed, gm.witchGrowExp},
        {"ghost", ev::kGhost, gm.ghostNumMax, gm.ghostGeneratingNode, gm.ghostBaseHealth,
         gm.ghostBaseAttack, gm.ghostBaseSpeed, gm.ghostBaseExp, gm.ghostGrowHealth,
         gm.ghostGrowAttack, gm.ghostGrowDefend, gm.ghostGrowSpeed, gm.ghostGrowExp},
        {"stone", ev::kStone, gm.stoneNumMax, gm.stoneGeneratingNode, gm.stoneBaseHealth,
         gm.stoneBaseAttack, gm.stoneBaseSpeed, gm.stoneBaseExp, gm.stoneGrowHealth,
         gm.stoneGrowAttack, gm.stoneGrowDefend, gm.stoneGrowSpeed, gm.stoneGrowExp},
        {"bride", ev::kBride, gm.brideNum, gm.brideGeneratingNode, gm.brideBaseHealth,
         gm.brideBaseAttack, gm.brideBaseSpeed, gm.brideBaseExp, gm.brideGrowHealth,
         gm.brideGrowAttack, gm.brideGrowDefend, gm.brideGrowSpeed, gm.brideGrowExp},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        EXPECT_EQ(r.numMax, r.k.numMax);
        EXPECT_EQ(r.node, r.k.generatingNode);
        EXPECT_EQ(r.bh, r.k.baseHealth);
        EXPECT_EQ(r.ba, r.k.baseAttack);
        EXPECT_EQ(r.bs, r.k.baseSpeed);
        EXPECT_EQ(r.be, r.k.baseExp);
        EXPECT_EQ(r.gh, r.k.growHealth);
        EXPECT_EQ(r.ga, r.k.growAttack);
        EXPECT_EQ(r.gd, r.k.growDefend);
        EXPECT_EQ(r.gs, r.k.growSpeed);
        EXPECT_EQ(r.ge, r.k.growExp);
    }
    // This value belongs to no single kind, so it is compared once, outside the rows.
    EXPECT_EQ(gm.enemyGenerateSpeed, ev::kEnemyGenerateSpeed);
}

}  // namespace
}  // namespace lf
