// The copper balance's watch: which saves count as tampered with (a hand-edited balance does;
// a fresh save, an old one without a checksum and a restored backup do not), the guard that
// keeps the checksum with every write, and the game's own command line and start-up on a
// real save file.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../app/child_process.hpp"
#include "../platform/store_temp_dir.hpp"
#include "content/main_menu_scene.hpp"
#include "content/tamper_notice.hpp"
#include "harness/scene_harness.hpp"
#include "platform/os/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "platform/store/sqlite_pref_store.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "shell/anti_cheat_system.hpp"

namespace lf {
namespace {

// Each case prepares a fresh store, which is then judged twice, by the start-up check and by the
// plain query.
TEST(AntiCheat, OnlyABalanceThatDisagreesWithItsChecksumIsTamperedWith) {
    struct Case {
        const char* what;
        // Receives the bare store. A write through WalletGuardStore counts as the game's own and
        // keeps the checksum; a write straight to the store stands for one from outside.
        std::function<void(PrefStore& file)> save;
        bool tampered;
    } cases[] = {
        {"a fresh save", [](PrefStore&) {}, false},
        {"an old save without a checksum", [](PrefStore& f) { f.setInt("CopperCoin", 4200); },
         false},
        {"a balance the game wrote",
         [](PrefStore& f) { WalletGuardStore(f).setInt("CopperCoin", 4200); }, false},
        {"a save restored from a backup",
         [](PrefStore& f) {
             // The file first holds 12 with its checksum, then both entries are overwritten by the
             // backup's 900 and its checksum. The pair agrees again; copying the balance alone
             // would leave 900 beside the checksum of 12.
             MemoryPrefStore backup;
             WalletGuardStore(backup).setInt("CopperCoin", 900);
             WalletGuardStore(f).setInt("CopperCoin", 12);
             for (const PrefEntry& e : backup.entries())
                 std::visit(
                     [&](const auto& v) {
                         // Only whole numbers and strings are carried over, which covers the
                         // balance and its checksum, the two entries this case depends on.
                         if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::int32_t>)
                             f.setInt(e.key, v);
                         else if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                             f.setString(e.key, v);
                     },
                     e.value);
         },
         false},
        {"a balance edited by hand",
         [](PrefStore& f) {
             WalletGuardStore(f).setInt("CopperCoin", 4200);
             // Bypasses the guard, so the checksum still belongs to 4200 while the balance says
             // 999999.
             f.setInt("CopperCoin", 999999);
         },
         true},
        {"a checksum edited by hand",
         [](PrefStore& f) {
             // The reverse of the case above: the balance stays true and the checksum is replaced.
             // Either half changed alone counts as tampering.
             WalletGuardStore(f).setInt("CopperCoin", 4200);
             f.setString("CopperCoinCheck", "0000000000000000");
         },
         true},
        {"a balance deleted by the game",
         [](PrefStore& f) {
             WalletGuardStore g(f);
             g.setInt("CopperCoin", 4200);
             // Deleting through the guard must leave nothing behind that would make the missing
             // balance look edited.
             g.deleteKey("CopperCoin");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryPrefStore file;
        c.save(file);
        Log log{false};
        EXPECT_EQ(AntiCheatSystem::CheckAtStartUp(file, &log), c.tampered);
        // Asked again after the start-up check on purpose: if that check gave an edited balance a
        // new checksum, the answer would turn to false here and the edit would be forgotten.
        EXPECT_EQ(AntiCheatSystem::BalanceTampered(file), c.tampered);
        EXPECT_EQ(log.contains("铜钱余额与校验不符"), c.tampered);
        // Nothing is wiped or reset: a tampered balance stays what it is.
        EXPECT_TRUE(!c.tampered || file.hasKey("CopperCoin"));
    }
    // The old save was adopted: from now on an edit from outside shows.
    MemoryPrefStore old;
    old.setInt("CopperCoin", 4200);
    // This call is what stores a checksum for 4200. Without it the 5000 below would be just
    // another old save with nothing to compare against. The log may be null.
    AntiCheatSystem::CheckAtStartUp(old, nullptr);
    old.setInt("CopperCoin", 5000);
    EXPECT_TRUE(AntiCheatSystem::BalanceTampered(old));
}

TEST(AntiCheat, TheChecksumDependsOnTheBalanceAndEveryGuardedWriteKeepsItTrue) {
    EXPECT_NE(AntiCheatSystem::Checksum(100), AntiCheatSystem::Checksum(101));
    EXPECT_EQ(AntiCheatSystem::Checksum(100).size(), 16u);
    MemoryPrefStore file;
    WalletGuardStore game(file);
    // Covers zero, an ordinary sum, a negative one and the largest 32-bit value, so neither the
    // sign nor the size may upset the checksum.
    for (int v : {0, 237, -5, 2147483647}) {
        game.setInt("CopperCoin", v);
        EXPECT_FALSE(AntiCheatSystem::BalanceTampered(file)) << v;
    }
    // A purchase handed over as one batch keeps its checksum in that same batch.
    struct Counting : MemoryPrefStore {
        int batches = 0;
        // Counts the batches and passes them on, so the store still behaves normally.
        bool applyBatch(const PrefBatch& b) override {
            ++batches;
            return MemoryPrefStore::applyBatch(b);
        }
    } counted;
    WalletGuardStore shop(counted);
    // Two keys go in and the guard adds the checksum as a third. One batch keeps them together;
    // with two, a stop in between could leave a new balance beside an old checksum.
    shop.setMany({{"CopperCoin", 777}, {"RebornNum", 2}});
    EXPECT_EQ(counted.batches, 1);
    EXPECT_FALSE(AntiCheatSystem::BalanceTampered(counted));
    EXPECT_TRUE(counted.hasKey("CopperCoinCheck"));
    // The file still holds 2147483647 from the loop, so the checksum has to follow the change to
    // 12.
    game.setFloat("CopperCoin", 12.f);  // another type is still the balance the game reads
    EXPECT_FALSE(AntiCheatSystem::BalanceTampered(file));
    game.deleteAll();
    EXPECT_FALSE(file.hasKey("CopperCoinCheck"));
}

TEST(AntiCheat, TheCommandLineKeepsTheChecksumAndAStartSaysWhenTheBalanceWasEdited) {
    test::StoreTempDir dir;
    const std::string save = dir.file("save.db");
    // Each call is a separate process with the same save path added at the end, so one call can
    // affect the next only through the file. The arguments are taken by value and can be extended
    // freely.
    auto run = [&](std::vector<std::string> args) {
        args.push_back("--save");
        args.push_back(save);
        return test::runChild(LINGFU_EXE, args);
    };
    ASSERT_EQ(run({"prefs", "set", "CopperCoin", "int", "5000"}).status, 0);
    auto check = run({"prefs", "get", "CopperCoinCheck"});
    // The expected checksum is computed in the test process, so the game's program and this one
    // must agree on it. The newline is part of what the command prints.
    EXPECT_EQ(check.out, AntiCheatSystem::Checksum(5000) + "\n");
    auto clean = run({"--headless", "--frames", "2"});
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(clean.err.find("铜钱余额与校验不符"), std::string::npos) << clean.err;
    {
        // Edited from outside the game: straight into the file.
        Log log{false};
        // Opened without the guard, and closed at the end of the block before the next child
        // process opens the same file.
        SqlitePrefStore file(save, log);
        file.setInt("CopperCoin", 9999999);
    }
    auto edited = run({"--headless", "--frames", "2"});
    // An edited balance is reported on the error output, but the game still starts and exits
    // normally.
    EXPECT_EQ(edited.status, 0);
    EXPECT_NE(edited.err.find("铜钱余额与校验不符"), std::string::npos) << edited.err;
    EXPECT_EQ(run({"prefs", "get", "CopperCoin"}).out, "9999999\n");
}

TEST(AntiCheat, TheNoticeOpensOnlyOnAnEditedBalanceAndClosesLeavingItAsItIs) {
    for (bool edited : {false, true}) {
        SCOPED_TRACE(edited);
        test::SceneHarness h;
        WalletGuardStore(h.store).setInt("CopperCoin", 300);
        if (edited) h.store.setInt("CopperCoin", 300000);
        h.build([](Scene& s) {
            GameObject& canvas = s.createObject("Menu");
            canvas.addComponent<ui::Canvas>();
            canvas.addComponent<ui::RectTransform>().fill();
            buildTamperNotice(canvas);
        });
        h.step(1);
        // The lookup has to find the notice while it is hidden too, since the unedited pass
        // expects it to exist but be inactive.
        GameObject* notice = h.scene().find("Menu/cheat");
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->activeInHierarchy(), edited);
        // On the unedited pass the notice is closed, so there is no button to press.
        if (!edited) continue;
        ASSERT_TRUE(h.press("Menu/cheat/面板/知道了"));
        EXPECT_FALSE(notice->activeInHierarchy());
        // Closing the notice neither resets the balance nor puts back the 300 that the guard
        // wrote.
        EXPECT_EQ(h.store.getInt("CopperCoin"), 300000);
    }
}

// The same rule as above, checked through the real menu scene, so it also covers that the menu
// includes the notice.
TEST(AntiCheat, TheMainMenuOpensItsNoticeOnAnEditedBalanceOnly) {
    for (bool edited : {false, true}) {
        SCOPED_TRACE(edited);
        test::SceneHarness h;
        WalletGuardStore(h.store).setInt("CopperCoin", 300);
        if (edited) h.store.setInt("CopperCoin", 300000);
        h.build(buildMainMenuScene);
        h.step(3);
        GameObject* notice = h.scene().find(main_menu::kCheatPanel);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->activeInHierarchy(), edited);
        // Puts an empty scene in place while the harness is still alive, before the next pass
        // makes a new one.
        h.build([](Scene&) {});
    }
}

}  // namespace
}  // namespace lf
