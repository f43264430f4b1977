// The saved-data migration by version: what each starting version loses and keeps, a second
// run that changes nothing, the wipe that leaves nothing to migrate, and a process killed at
// any moment that leaves the save before or after a step, never half-way.
#include "shell/update_ctrl.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "../platform/store_temp_dir.hpp"
#include "content/options_panel.hpp"
#include "harness/scene_harness.hpp"
#include "platform/os/log.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "platform/store/sqlite_pref_store.hpp"
#include "platform/ui/canvas.hpp"
#include "shell/anti_cheat_system.hpp"
#include "shell/options1.hpp"

namespace lf {
namespace {

// An old save: 3000 copper spent on talents, 500 in the wallet, 40 ingots, difficulty and mode
// choices, claimed achievements on both sides of the ones the second step clears.
PrefBatch oldSave(std::optional<int> version) {
    PrefBatch b;
    b.writes = {{"T_HealthLevel", std::int32_t(5)},
                {"T_HealthNum", std::int32_t(50)},
                {"T_SpeedLevel", std::int32_t(2)},
                {"T_SpeedNum", 0.2f},
                {"T_PetAttackSpeedNum", 0.1f},
                {"T_CoinCount", std::int32_t(3000)},
                {"CopperCoin", std::int32_t(500)},
                {"GoldIngot", std::int32_t(40)},
                {"GameMode", std::int32_t(2)},
                {"GameMode2", std::int32_t(1)},
                {"Difficulty", std::int32_t(3)},
                {"Difficulty1", std::int32_t(1)},
                {"D_EnemyHealth", 0.5f},
                {"D_EnemyNightAttack", 0.3f},
                {"Z_GameSpeed", std::int32_t(1)},
                {"Achievement09", std::int32_t(1)},
                {"Achievement12", std::int32_t(1)},
                {"Achievement01", std::int32_t(1)},
                {"Role1", std::int32_t(1)},
                {"GameLevelMax", std::int32_t(4)}};
    if (version) b.writes.push_back({"Version", std::int32_t(*version)});
    return b;
}

bool talentsGone(const PrefStore& s) {
    return !s.hasKey("T_HealthLevel") && !s.hasKey("T_HealthNum") && !s.hasKey("T_SpeedNum") &&
           !s.hasKey("T_PetAttackSpeedNum") && !s.hasKey("T_CoinCount");
}
bool choicesGone(const PrefStore& s) {
    for (const char* k : {"GameMode", "GameMode2", "Difficulty", "Difficulty1", "D_EnemyHealth",
                          "D_EnemyNightAttack", "Z_GameSpeed", "Achievement09", "Achievement12"})
        if (s.hasKey(k)) return false;
    return true;
}

struct MigrationCase {
    const char* name;
    std::optional<int> version;
    int copper, ingots;
    bool refunded;      // talents deleted and paid back
    bool choicesReset;  // difficulty, modes and four achievements deleted
    int finalVersion = UpdateCtrl::kCurrentVersion;
};

const MigrationCase kCases[] = {
    {"absent", std::nullopt, 3500, 0, true, true},
    {"zero", 0, 3500, 0, true, true},
    {"one", 1, 500, 40, false, true},
    {"two", 2, 500, 40, false, false},
    {"three", 3, 500, 40, false, false},
    // A version no layout has (a damaged save) is left alone rather than refunded on a guess.
    {"unknown", 7, 500, 40, false, false, 7},
};

class Migration : public ::testing::TestWithParam<MigrationCase> {};

TEST_P(Migration, EachVersionLosesItsStepsAndKeepsTheRestAndASecondRunChangesNothing) {
    const MigrationCase& c = GetParam();
    MemoryPrefStore store;
    store.applyBatch(oldSave(c.version));
    Log log(false);
    UpdateCtrl::Migrate(store, &log);

    EXPECT_EQ(store.getInt("Version"), c.finalVersion);
    EXPECT_EQ(store.getInt("CopperCoin"), c.copper);
    EXPECT_EQ(store.getInt("GoldIngot"), c.ingots);
    EXPECT_EQ(talentsGone(store), c.refunded);
    if (!c.refunded) {
        EXPECT_EQ(store.getInt("T_HealthLevel"), 5);
    }
    EXPECT_EQ(choicesGone(store), c.choicesReset);
    EXPECT_EQ(store.getInt("Achievement01"), 1);
    EXPECT_EQ(store.getInt("Role1"), 1);
    EXPECT_EQ(store.getInt("GameLevelMax"), 4);
    int resets = 0;
    for (const auto& line : log.lines()) resets += line.find("天赋已重置") != std::string::npos;
    EXPECT_EQ(resets, c.refunded ? 1 : 0);

    auto before = store.entries();
    UpdateCtrl::Migrate(store, &log);
    auto after = store.entries();
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i].key, after[i].key);
        EXPECT_EQ(before[i].value, after[i].value) << before[i].key;
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, Migration, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(MigrationDetail, AFreshSaveEndsCurrentWithNothingRefundedAndARefundNeverWraps) {
    MemoryPrefStore fresh;
    UpdateCtrl::Migrate(fresh, nullptr);
    EXPECT_EQ(fresh.getInt("Version"), UpdateCtrl::kCurrentVersion);
    EXPECT_EQ(fresh.getInt("CopperCoin"), 0);

    MemoryPrefStore rich;
    rich.setInt("CopperCoin", 2147483000);
    rich.setInt("T_CoinCount", 5000);
    UpdateCtrl::Migrate(rich, nullptr);
    EXPECT_EQ(rich.getInt("CopperCoin"), 2147483647);
}

// The wipe marks the empty save as current: ingots and achievements earned after it are not
// taken again by the next start's migration.
TEST(MigrationDetail, AfterTheWipeTheNextStartTakesNothing) {
    test::SceneHarness h;
    h.store.applyBatch(oldSave(2));
    Options1* options = nullptr;
    h.build([&](Scene& s) {
        GameObject& canvas = s.createObject("Canvas");
        canvas.addComponent<ui::Canvas>();
        options = &buildOptionsPanel(canvas);
    });
    h.step();
    options->DeleteData();
    EXPECT_EQ(h.store.getInt("Version"), UpdateCtrl::kCurrentVersion);
    EXPECT_FALSE(h.store.hasKey("CopperCoin"));

    h.store.setInt("GoldIngot", 120);
    h.store.setInt("Achievement10", 1);
    UpdateCtrl::Migrate(h.store, nullptr);
    EXPECT_EQ(h.store.getInt("GoldIngot"), 120);
    EXPECT_EQ(h.store.getInt("Achievement10"), 1);
}

// Which of the three consistent states a save is in; nullopt for anything half-way.
std::optional<int> stateOf(const PrefStore& s) {
    int v = s.getInt("Version");
    bool talents = s.getInt("T_HealthLevel") == 5 && s.getInt("T_CoinCount") == 3000 &&
                   s.hasKey("T_PetAttackSpeedNum");
    bool choices = s.getInt("GameMode") == 2 && s.getInt("Achievement12") == 1 &&
                   s.hasKey("D_EnemyNightAttack");
    if (v == 0 && talents && choices && s.getInt("CopperCoin") == 500 &&
        s.getInt("GoldIngot") == 40)
        return 0;
    bool refunded = talentsGone(s) && s.getInt("CopperCoin") == 3500 && s.getInt("GoldIngot") == 0;
    if (v == 1 && refunded && choices) return 1;
    if (v == 2 && refunded && choicesGone(s)) return 2;
    if (v == 3 && refunded && choicesGone(s) && AntiCheatSystem::Verify(s) == WalletState::Sound)
        return 3;
    return std::nullopt;
}

// A child puts the old save back and migrates it, over and over, until it is killed at a
// random moment; whatever the file then holds is one of the four states, and migrating it
// ends at the same refunded save.
TEST(MigrationCrash, KilledAtAnyMomentTheSaveIsBeforeOrAfterAStepAndIsRefundedOnce) {
    test::StoreTempDir dir;
    const std::string path = dir.file("save.db");
    {
        Log log(false);
        SqlitePrefStore store(path, log);
        store.applyBatch(oldSave(0));
    }
    std::mt19937 rng(20261224);
    int seen[4] = {};
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log log(false);
            SqlitePrefStore store(path, log);
            if (!store.isPersistent()) _exit(3);
            for (;;) {
                if (!store.applyBatch(oldSave(0))) _exit(4);
                UpdateCtrl::Migrate(store, nullptr);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(5000 + rng() % 75000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped by itself, status " << status;

        Log log(false);
        SqlitePrefStore store(path, log);
        ASSERT_TRUE(store.isPersistent());
        std::optional<int> state = stateOf(store);
        ASSERT_TRUE(state.has_value()) << "a half-migrated save";
        ++seen[*state];
        UpdateCtrl::Migrate(store, nullptr);
        EXPECT_EQ(stateOf(store), 3);
        store.applyBatch(oldSave(0));
    }
    // The kills landed in more than one place of the loop.
    EXPECT_GE(int(seen[0] > 0) + int(seen[1] > 0) + int(seen[2] > 0) + int(seen[3] > 0), 2)
        << seen[0] << " " << seen[1] << " " << seen[2] << " " << seen[3];
}

}  // namespace
}  // namespace lf
