#include "shell/update_ctrl.hpp"

#include <cstdint>
#include <limits>

#include "platform/os/log.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "services/saved_data.hpp"
#include "shell/anti_cheat_system.hpp"

namespace lf {

namespace {

constexpr RemovableKey kTalentKeys[] = {
    "T_HealthLevel",       "T_HealthNum",       "T_AttackLevel",         "T_AttackNum",
    "T_DefendLevel",       "T_DefendNum",       "T_SpeedLevel",          "T_SpeedNum",
    "T_LifeLevel",         "T_LifeNum",         "T_MagicLevel",          "T_MagicNum",
    "T_ExpLevel",          "T_ExpNum",          "T_AttackSpeedLevel",    "T_AttackSpeedNum",
    "T_AttackRangeLevel",  "T_AttackRangeNum",  "T_SuckBloodLevel",      "T_SuckBloodNum",
    "T_AttackDefendLevel", "T_AttackDefendNum", "T_PetAttackSpeedLevel", "T_PetAttackSpeedNum",
};

constexpr RemovableKey kDifficultyKeys[] = {
    "GameMode",
    "GameMode1",
    "GameMode2",
    "GameMode3",
    "Difficulty",
    "Difficulty1",
    "Difficulty2",
    "Difficulty3",
    "Difficulty4",
    "Difficulty5",
    "D_EnemyHealth",
    "D_EnemyAttack",
    "D_EnemyDefend",
    "D_EnemySpeed",
    "D_EnemyGenerateSpeed",
    "D_EnemyNightAttack",
    "Z_SceneTime",
    "Z_GameSpeed",
    "Z_GoodsGeneratingTime",
    "Achievement09",
    "Achievement10",
    "Achievement11",
    "Achievement12",
};

}  // namespace

SavedBatch UpdateCtrl::StepFrom(int version, const PrefStore& store) {
    SavedBatch b;
    if (version == 0) {
        for (RemovableKey k : kTalentKeys) b.remove(k);
        b.remove("T_CoinCount");
        // The refund saturates: a wallet near the top keeps its coins rather than wrapping.
        const std::int32_t spent = store.getInt("T_CoinCount", 0);
        std::int64_t coins = std::int64_t(store.getInt("CopperCoin", 0)) + spent;
        if (coins > std::numeric_limits<std::int32_t>::max())
            coins = std::numeric_limits<std::int32_t>::max();
        // Nothing spent, nothing to pay back: the wallet is left as it is (a fresh save keeps
        // no key for it).
        if (spent != 0) b.set("CopperCoin", std::int32_t(coins));
        b.set("GoldIngot", std::int32_t(0));
        b.set("Version", std::int32_t(1));
    } else if (version == 1) {
        for (RemovableKey k : kDifficultyKeys) b.remove(k);
        b.set("Version", std::int32_t(2));
    } else if (version == 2) {
        b = AntiCheatSystem::MigrationStep(store);
    }
    return b;
}

void UpdateCtrl::Migrate(PrefStore& store, Log* log) {
    // A version that cannot be read (damaged, out of range) migrates nothing: a refund run on
    // a guess would clear the ingots of a save that may well be current.
    auto version = [&] { return SavedData(&store, log).findInt("Version"); };
    if (version() == 0) {
        StepFrom(0, store).commit(store);
        if (log) log->info("天赋已重置");
    }
    if (version() == 1) StepFrom(1, store).commit(store);
    if (version() == 2) StepFrom(2, store).commit(store);
}

void UpdateCtrl::onFirstFrame() {
    if (PrefStore* store = services().store) Migrate(*store, services().log);
}

}  // namespace lf
