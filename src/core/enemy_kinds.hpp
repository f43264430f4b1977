// The five enemy kinds whose parameters the run manager holds, one row each: the kind's name,
// where each of its fields lives in Globalmanager, its five-minute armour step, what a run
// scene starts it with and the most a custom run holds of it. Whatever walks the kinds' fields
// (the scene's start values, a custom preset, the growth steps, a kept run) reads them here,
// so a new kind or field is a row or a column of this table and its Globalmanager fields.
#pragma once

#include <array>
#include <cstddef>

#include "content/values/difficulty_values.hpp"
#include "content/values/enemy_values.hpp"
#include "core/globalmanager.hpp"

namespace lf {

// In the order the run manager declares the kinds' blocks.
enum class EnemyKind : int { Bride, Zombie, Witch, Ghost, Stone };

struct EnemyKindFields {
    using Field = float Globalmanager::*;

    EnemyKind kind;
    // The prefix of the kind's fields, and of its values in a custom preset ("zombie").
    const char* name;
    // Game minutes since the last per-minute growth; null for a kind that does not grow with
    // the clock (the bride grows at each death, Globalmanager::BrideGrowth).
    Field time1;
    // Game seconds counted towards the spawn start (the bride's is brideTime1).
    Field time2;
    // The live number; null for the bride, who comes in waves.
    Field num;
    // The live cap; the bride's is the size of a wave (brideNum).
    Field numMax;
    Field generatingNode;
    Field baseHealth, baseAttack, baseSpeed, baseExp;
    Field growHealth, growAttack, growDefend, growSpeed, growExp;
    // Killed in this run; null for the zombie, whose deaths nobody counts.
    int Globalmanager::*deathNum;
    // Added to growDefend every five game minutes.
    float defendStep;
    // The run scene's start values.
    enemy_values::KindParameters scene;
    // The most a custom run holds alive (the bride: brings in one wave).
    float runMaxCount;
};

inline constexpr std::array<EnemyKindFields, 5> kEnemyKinds{{
    {.kind = EnemyKind::Bride,
     .name = "bride",
     .time1 = nullptr,
     .time2 = &Globalmanager::brideTime1,
     .num = nullptr,
     .numMax = &Globalmanager::brideNum,
     .generatingNode = &Globalmanager::brideGeneratingNode,
     .baseHealth = &Globalmanager::brideBaseHealth,
     .baseAttack = &Globalmanager::brideBaseAttack,
     .baseSpeed = &Globalmanager::brideBaseSpeed,
     .baseExp = &Globalmanager::brideBaseExp,
     .growHealth = &Globalmanager::brideGrowHealth,
     .growAttack = &Globalmanager::brideGrowAttack,
     .growDefend = &Globalmanager::brideGrowDefend,
     .growSpeed = &Globalmanager::brideGrowSpeed,
     .growExp = &Globalmanager::brideGrowExp,
     .deathNum = &Globalmanager::brideDeathNum,
     .defendStep = 5.f,
     .scene = enemy_values::kBride,
     .runMaxCount = difficulty_values::kRunMaxBridesPerWave},
    {.kind = EnemyKind::Zombie,
     .name = "zombie",
     .time1 = &Globalmanager::zombieTime1,
     .time2 = &Globalmanager::zombieTime2,
     .num = &Globalmanager::zombieNum,
     .numMax = &Globalmanager::zombieNumMax,
     .generatingNode = &Globalmanager::zombieGeneratingNode,
     .baseHealth = &Globalmanager::zombieBaseHealth,
     .baseAttack = &Globalmanager::zombieBaseAttack,
     .baseSpeed = &Globalmanager::zombieBaseSpeed,
     .baseExp = &Globalmanager::zombieBaseExp,
     .growHealth = &Globalmanager::zombieGrowHealth,
     .growAttack = &Globalmanager::zombieGrowAttack,
     .growDefend = &Globalmanager::zombieGrowDefend,
     .growSpeed = &Globalmanager::zombieGrowSpeed,
     .growExp = &Globalmanager::zombieGrowExp,
     .deathNum = nullptr,
     .defendStep = 3.f,
     .scene = enemy_values::kZombie,
     .runMaxCount = difficulty_values::kRunMaxCount[0]},
    {.kind = EnemyKind::Witch,
     .name = "witch",
     .time1 = &Globalmanager::witchTime1,
     .time2 = &Globalmanager::witchTime2,
     .num = &Globalmanager::witchNum,
     .numMax = &Globalmanager::witchNumMax,
     .generatingNode = &Globalmanager::witchGeneratingNode,
     .baseHealth = &Globalmanager::witchBaseHealth,
     .baseAttack = &Globalmanager::witchBaseAttack,
     .baseSpeed = &Globalmanager::witchBaseSpeed,
     .baseExp = &Globalmanager::witchBaseExp,
     .growHealth = &Globalmanager::witchGrowHealth,
     .growAttack = &Globalmanager::witchGrowAttack,
     .growDefend = &Globalmanager::witchGrowDefend,
     .growSpeed = &Globalmanager::witchGrowSpeed,
     .growExp = &Globalmanager::witchGrowExp,
     .deathNum = &Globalmanager::witchDeathNum,
     .defendStep = 4.f,
     .scene = enemy_values::kWitch,
     .runMaxCount = difficulty_values::kRunMaxCount[1]},
    {.kind = EnemyKind::Ghost,
     .name = "ghost",
     .time1 = &Globalmanager::ghostTime1,
     .time2 = &Globalmanager::ghostTime2,
     .num = &Globalmanager::ghostNum,
     .numMax = &Globalmanager::ghostNumMax,
     .generatingNode = &Globalmanager::ghostGeneratingNode,
     .baseHealth = &Globalmanager::ghostBaseHealth,
     .baseAttack = &Globalmanager::ghostBaseAttack,
     .baseSpeed = &Globalmanager::ghostBaseSpeed,
     .baseExp = &Globalmanager::ghostBaseExp,
     .growHealth = &Globalmanager::ghostGrowHealth,
     .growAttack = &Globalmanager::ghostGrowAttack,
     .growDefend = &Globalmanager::ghostGrowDefend,
     .growSpeed = &Globalmanager::ghostGrowSpeed,
     .growExp = &Globalmanager::ghostGrowExp,
     .deathNum = &Globalmanager::ghostDeathNum,
     .defendStep = 2.f,
     .scene = enemy_values::kGhost,
     .runMaxCount = difficulty_values::kRunMaxCount[2]},
    {.kind = EnemyKind::Stone,
     .name = "stone",
     .time1 = &Globalmanager::stoneTime1,
     .time2 = &Globalmanager::stoneTime2,
     .num = &Globalmanager::stoneNum,
     .numMax = &Globalmanager::stoneNumMax,
     .generatingNode = &Globalmanager::stoneGeneratingNode,
     .baseHealth = &Globalmanager::stoneBaseHealth,
     .baseAttack = &Globalmanager::stoneBaseAttack,
     .baseSpeed = &Globalmanager::stoneBaseSpeed,
     .baseExp = &Globalmanager::stoneBaseExp,
     .growHealth = &Globalmanager::stoneGrowHealth,
     .growAttack = &Globalmanager::stoneGrowAttack,
     .growDefend = &Globalmanager::stoneGrowDefend,
     .growSpeed = &Globalmanager::stoneGrowSpeed,
     .growExp = &Globalmanager::stoneGrowExp,
     .deathNum = &Globalmanager::stoneDeathNum,
     .defendStep = 7.f,
     .scene = enemy_values::kStone,
     .runMaxCount = difficulty_values::kRunMaxCount[3]},
}};

constexpr const EnemyKindFields& enemyKind(EnemyKind k) {
    return kEnemyKinds[std::size_t(k)];
}

static_assert(
    [] {
        for (std::size_t i = 0; i < kEnemyKinds.size(); ++i)
            if (std::size_t(kEnemyKinds[i].kind) != i) return false;
        return true;
    }(),
    "each kind's row stands at its own index");

}  // namespace lf
