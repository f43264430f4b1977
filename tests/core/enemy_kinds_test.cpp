// The kinds' table points every column of every row at that kind's own field: the fields
// stand in the run manager's declaration order, so a row pointing into another kind's block
// or two columns trading fields breaks the order; and each row is anchored to its kind's name,
// one of its fields and its scene values.
#include "core/enemy_kinds.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

namespace lf {
namespace {

using G = Globalmanager;

template <class T>
std::ptrdiff_t offsetIn(const G& gm, T G::*field) {
    return reinterpret_cast<const char*>(&(gm.*field)) - reinterpret_cast<const char*>(&gm);
}

TEST(EnemyKinds, EveryFieldStandsWhereItsKindDeclaresIt) {
    const G gm;
    std::ptrdiff_t last = -1;
    for (const EnemyKindFields& k : kEnemyKinds) {
        SCOPED_TRACE(k.name);
        std::vector<std::ptrdiff_t> at;
        for (EnemyKindFields::Field f :
             {k.time1, k.time2, k.num, k.numMax, k.generatingNode, k.baseHealth, k.baseAttack,
              k.baseSpeed, k.baseExp, k.growHealth, k.growAttack, k.growDefend, k.growSpeed,
              k.growExp})
            if (f) at.push_back(offsetIn(gm, f));
        if (k.deathNum) at.push_back(offsetIn(gm, k.deathNum));
        for (std::ptrdiff_t a : at) {
            EXPECT_GT(a, last) << "a field out of its place in the kinds' blocks";
            last = a;
        }
    }
}

TEST(EnemyKinds, EachRowIsItsOwnKinds) {
    struct Anchor {
        EnemyKind kind;
        const char* name;
        float G::*baseHealth;
        const enemy_values::KindParameters& scene;
        float runMaxCount;
    };
    namespace dv = difficulty_values;
    const Anchor anchors[] = {
        {EnemyKind::Bride, "bride", &G::brideBaseHealth, enemy_values::kBride,
         dv::kRunMaxBridesPerWave},
        {EnemyKind::Zombie, "zombie", &G::zombieBaseHealth, enemy_values::kZombie,
         dv::kRunMaxCount[0]},
        {EnemyKind::Witch, "witch", &G::witchBaseHealth, enemy_values::kWitch, dv::kRunMaxCount[1]},
        {EnemyKind::Ghost, "ghost", &G::ghostBaseHealth, enemy_values::kGhost, dv::kRunMaxCount[2]},
        {EnemyKind::Stone, "stone", &G::stoneBaseHealth, enemy_values::kStone, dv::kRunMaxCount[3]},
    };
    ASSERT_EQ(std::size(anchors), kEnemyKinds.size());
    for (const Anchor& a : anchors) {
        const EnemyKindFields& k = enemyKind(a.kind);
        SCOPED_TRACE(a.name);
        EXPECT_STREQ(k.name, a.name);
        EXPECT_EQ(k.baseHealth, a.baseHealth);
        EXPECT_EQ(std::memcmp(&k.scene, &a.scene, sizeof k.scene), 0) << "another kind's values";
        EXPECT_EQ(k.runMaxCount, a.runMaxCount);
    }
}

}  // namespace
}  // namespace lf
