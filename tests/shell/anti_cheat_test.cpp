// The copper balance's watch: which saves count as tampered with (a hand-edited balance, a
// deleted checksum or salt, a pair from another save do; a fresh save, an old one carried over
// by the migration and a restored backup do not), the guard that keeps the checksum with
// every write, and the game's own command line and start-up on a real save file, an
// unreadable wallet row among them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../app/child_process.hpp"
#include "../platform/store_sql.hpp"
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
#include "shell/update_ctrl.hpp"

namespace lf {
namespace {

// A save as the game leaves it today: migrated, its balance signed with its own salt.
void gameSave(PrefStore& f, std::int32_t coins) {
    f.setInt("Version", AntiCheatSystem::kSaltedVersion);
    // The guard writes the salt and checksum along with the balance. Tests that want an edited
    // save then write to f directly, which leaves the old checksum in place.
    WalletGuardStore(f).setInt("CopperCoin", coins);
}

// Each case builds a save and names the state Verify must give it. The start-up check and
// BalanceTampered are then held to the same verdict: Edited and Damaged count as tampered, while
// Sound, Unsigned and Legacy do not.
TEST(AntiCheat, OnlyABalanceItsSaltedChecksumConfirmsIsTheGamesOwn) {
    struct Case {
        const char* what;
        std::function<void(PrefStore& file)> save;
        WalletState state;
        // Keys whose cells could not be read, handed to Verify by the caller. A memory store has
        // no broken cells, so the last case names CopperCoin here over an otherwise sound save.
        std::vector<std::string> unreadable = {};
    } cases[] = {
        {"a fresh save", [](PrefStore&) {}, WalletState::Sound},
        {"a balance the game wrote", [](PrefStore& f) { gameSave(f, 4200); }, WalletState::Sound},
        {"a save from before checksums",
         [](PrefStore& f) {
             // At version 2 a balance with no checksum is merely Unsigned; the same gap in a
             // salted save is Edited, as a later case shows.
             f.setInt("Version", 2);
             f.setInt("CopperCoin", 4200);
         },
         WalletState::Unsigned},
        {"a save from before salts",
         [](PrefStore& f) {
             f.setInt("Version", 2);
             f.setInt("CopperCoin", 4200);
             // The old checksum is made from the balance alone, with no salt.
             f.setString("CopperCoinCheck", AntiCheatSystem::LegacyChecksum(4200));
         },
         WalletState::Legacy},
        {"an old checksum in a salted save",
         [](PrefStore& f) {
             // gameSave puts the save at the salted version, so an unsalted checksum no longer
             // confirms the balance, even though it matches 4200.
             gameSave(f, 10);
             f.setInt("CopperCoin", 4200);
             f.setString("CopperCoinCheck", AntiCheatSystem::LegacyChecksum(4200));
         },
         WalletState::Edited},
        {"a checksum deleted",
         [](PrefStore& f) {
             gameSave(f, 4200);
             f.deleteKey("CopperCoinCheck");
         },
         WalletState::Edited},
        {"the salt deleted",
         [](PrefStore& f) {
             // A missing salt is Edited, while one that is present but malformed, further down, is
             // Damaged.
             gameSave(f, 4200);
             f.deleteKey("CopperCoinSalt");
         },
         WalletState::Edited},
        {"a balance edited by hand",
         [](PrefStore& f) {
             gameSave(f, 4200);
             // This write goes around the guard, so the checksum still belongs to 4200.
             f.setInt("CopperCoin", 999999);
         },
         WalletState::Edited},
        {"a checksum edited by hand",
         [](PrefStore& f) {
             gameSave(f, 4200);
             f.setString("CopperCoinCheck", "0000000000000000");
         },
         WalletState::Edited},
        {"balance and checksum copied from another save",
         [](PrefStore& f) {
             // The copied pair is consistent in itself, but it was made with the salt of rich. The
             // file keeps the salt it got with its 12 coins, and under that salt 500000 has
             // another checksum.
             MemoryPrefStore rich;
             gameSave(rich, 500000);
             gameSave(f, 12);
             f.setInt("CopperCoin", 500000);
             f.setString("CopperCoinCheck", rich.getString("CopperCoinCheck"));
         },
         WalletState::Edited},
        {"a balance deleted by the game",
         [](PrefStore& f) {
             gameSave(f, 4200);
             // Deleting through the guard takes the checksum away with the balance, so nothing is
             // left over that would look like an edit.
             WalletGuardStore(f).deleteKey("CopperCoin");
         },
         WalletState::Sound},
        {"a balance of text",
         [](PrefStore& f) {
             gameSave(f, 4200);
             // The row exists but holds no number, which makes it Damaged and not Edited.
             f.setString("CopperCoin", "abc");
         },
         WalletState::Damaged},
        {"a salt that is no salt",
         [](PrefStore& f) {
             gameSave(f, 4200);
             f.setString("CopperCoinSalt", "xyz");
         },
         WalletState::Damaged},
        {"a balance whose cell cannot be read",
         [](PrefStore& f) { gameSave(f, 4200); },
         WalletState::Damaged,
         {"CopperCoin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryPrefStore file;
        c.save(file);
        EXPECT_EQ(AntiCheatSystem::Verify(file, c.unreadable), c.state);
        // The calls below take no list of unreadable keys and would see this save as sound, so the
        // case ends with Verify.
        if (!c.unreadable.empty()) continue;
        const bool tampered = c.state == WalletState::Edited || c.state == WalletState::Damaged;
        // Taken before the start-up check, to show afterwards that no row was added or removed.
        const std::vector<PrefEntry> before = file.entries();
        Log log{false};
        EXPECT_EQ(AntiCheatSystem::CheckAtStartUp(file, &log), tampered);
        EXPECT_EQ(AntiCheatSystem::BalanceTampered(file), tampered);
        EXPECT_EQ(log.contains("铜钱余额与校验不符"), tampered);
        // Start-up adopts nothing and wipes nothing: the save is as it was.
        EXPECT_EQ(file.entries().size(), before.size());
    }
}

// The migration carries every save whose balance was confirmed (or that predates checksums)
// over to its own salt, and leaves an unconfirmed one unconfirmed.
TEST(AntiCheat, TheMigrationSignsConfirmedOldBalancesWithANewSalt) {
    // confirmed says whether the old save vouches for its balance, and so whether the migration
    // may sign it.
    struct Case {
        const char* what;
        std::function<void(PrefStore&)> save;
        bool confirmed;
    } cases[] = {
        {"before checksums", [](PrefStore& f) { f.setInt("CopperCoin", 4200); }, true},
        {"a valid old checksum",
         [](PrefStore& f) {
             f.setInt("CopperCoin", 4200);
             f.setString("CopperCoinCheck", AntiCheatSystem::LegacyChecksum(4200));
         },
         true},
        {"an old checksum that does not match",
         [](PrefStore& f) {
             f.setInt("CopperCoin", 4200);
             // One coin off: the checksum belongs to 4199 while the balance is 4200.
             f.setString("CopperCoinCheck", AntiCheatSystem::LegacyChecksum(4199));
         },
         false},
    };
    std::string lastSalt;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryPrefStore file;
        file.setInt("Version", 2);
        c.save(file);
        // The migration writes through the guard here; the fresh save at the end is migrated on a
        // plain store, so there the salt has to come from the migration itself.
        WalletGuardStore game(file);
        UpdateCtrl::Migrate(game, nullptr);
        EXPECT_EQ(file.getInt("Version"), 3);
        EXPECT_EQ(file.getInt("CopperCoin"), 4200) << "no coin lost or made";
        const std::string salt = file.getString("CopperCoinSalt");
        EXPECT_TRUE(AntiCheatSystem::WellFormedSalt(salt));
        // Compares each case with the one before it, which is enough to catch a fixed salt.
        EXPECT_NE(salt, lastSalt) << "every save its own";
        lastSalt = salt;
        // The mismatched save also reaches version 3 and gets a salt, yet must still verify as
        // Edited. Otherwise migrating would turn an unconfirmed balance into a signed one.
        EXPECT_EQ(AntiCheatSystem::Verify(file),
                  c.confirmed ? WalletState::Sound : WalletState::Edited);
        // Once migrated, a deleted checksum is never adopted again.
        UpdateCtrl::Migrate(game, nullptr);
        file.deleteKey("CopperCoinCheck");
        EXPECT_TRUE(AntiCheatSystem::BalanceTampered(file));
    }
    // A fresh save gets its salt on its first start, before any coin.
    MemoryPrefStore fresh;
    UpdateCtrl::Migrate(fresh, nullptr);
    EXPECT_TRUE(AntiCheatSystem::WellFormedSalt(fresh.getString("CopperCoinSalt")));
    EXPECT_EQ(AntiCheatSystem::Verify(fresh), WalletState::Sound);
}

TEST(AntiCheat, TheChecksumCoversBalanceAndSaltAndEveryGuardedWriteKeepsItTrue) {
    const std::string a = AntiCheatSystem::MakeSalt(), b = AntiCheatSystem::MakeSalt();
    EXPECT_NE(a, b);
    // Changing only the balance, then only the salt, must change the checksum; if either were left
    // out of it, one of these two would fail.
    EXPECT_NE(AntiCheatSystem::Checksum(100, a), AntiCheatSystem::Checksum(101, a));
    EXPECT_NE(AntiCheatSystem::Checksum(100, a), AntiCheatSystem::Checksum(100, b));
    EXPECT_EQ(AntiCheatSystem::Checksum(100, a).size(), 16u);
    MemoryPrefStore file;
    file.setInt("Version", 3);
    WalletGuardStore game(file);
    // Zero, an ordinary amount, a negative one and the largest 32-bit value: signing must not
    // depend on sign or size.
    for (int v : {0, 237, -5, 2147483647}) {
        game.setInt("CopperCoin", v);
        EXPECT_FALSE(AntiCheatSystem::BalanceTampered(file)) << v;
    }
    // The first balance made the save's salt; later writes keep it.
    const std::string salt = file.getString("CopperCoinSalt");
    EXPECT_TRUE(AntiCheatSystem::WellFormedSalt(salt));
    game.setInt("CopperCoin", 12);
    EXPECT_EQ(file.getString("CopperCoinSalt"), salt);
    // A purchase handed over as one batch keeps its checksum in that same batch, and so does
    // a single write of the balance.
    struct Counting : MemoryPrefStore {
        int batches = 0;
        // Counts commits and still passes the batch on, so the rows land and the balance can be
        // checked afterwards.
        bool applyBatch(const PrefBatch& b) override {
            ++batches;
            return MemoryPrefStore::applyBatch(b);
        }
    } counted;
    counted.setInt("Version", 3);
    WalletGuardStore shop(counted);
    shop.setMany({{"CopperCoin", 777}, {"RebornNum", 2}});
    shop.setInt("CopperCoin", 700);
    // One commit for the purchase and one for the single write. A checksum written in a commit of
    // its own would raise the count, and a stop between the two would leave the balance unsigned.
    EXPECT_EQ(counted.batches, 2);
    EXPECT_FALSE(AntiCheatSystem::BalanceTampered(counted));
    game.setFloat("CopperCoin", 12.f);  // another type is still the balance the game reads
    EXPECT_FALSE(AntiCheatSystem::BalanceTampered(file));
    // Wiping removes the checksum too, and the next balance is signed under a new salt. The old
    // one is still held in salt for the comparison.
    game.deleteAll();
    EXPECT_FALSE(file.hasKey("CopperCoinCheck"));
    game.setInt("CopperCoin", 5);
    EXPECT_NE(file.getString("CopperCoinSalt"), salt) << "a wiped save starts a salt anew";
    EXPECT_FALSE(AntiCheatSystem::BalanceTampered(file));
}

TEST(AntiCheat, TheCommandLineWritesTheWalletOnlyWhenForcedAndAStartSaysWhenItWasEdited) {
    test::StoreTempDir dir;
    const std::string save = dir.file("save.db");
    // Appends the same save path to each command, so the calls share one file and their order
    // matters: each step starts from what the last one left.
    auto run = [&](std::vector<std::string> args) {
        args.push_back("--save");
        args.push_back(save);
        return test::runChild(LINGFU_EXE, args);
    };
    ASSERT_EQ(run({"--headless", "--scene", "1", "--frames", "2"}).status, 0);  // migrated
    auto refused = run({"prefs", "set", "CopperCoin", "int", "5000"});
    // Status 2 marks the refusal, and the message has to name the flag that would allow the write.
    // The failed get that follows shows that no row was created.
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
    EXPECT_EQ(run({"prefs", "get", "CopperCoin"}).status, 1) << "nothing written";
    auto forced = run({"prefs", "set", "CopperCoin", "int", "5000", "--force"});
    EXPECT_EQ(forced.status, 0);
    EXPECT_NE(forced.err.find("signed"), std::string::npos) << forced.err;
    const std::string salt = run({"prefs", "get", "CopperCoinSalt"}).out;
    // Also protects the size() - 1 below, which would wrap around on empty output.
    ASSERT_FALSE(salt.empty());
    // The command prints a newline after the value. It is cut from the salt before hashing and
    // added to the expected checksum, so both sides have the same form.
    EXPECT_EQ(run({"prefs", "get", "CopperCoinCheck"}).out,
              AntiCheatSystem::Checksum(5000, salt.substr(0, salt.size() - 1)) + "\n");
    // A forced write is signed, so the next start must not complain; this is the counterpart to
    // the edited start below.
    auto clean = run({"--headless", "--frames", "2"});
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(clean.err.find("铜钱余额与校验不符"), std::string::npos) << clean.err;
    {
        // Edited from outside the game: straight into the file.
        Log log{false};
        // Opened without the guard, so 9999999 is stored beside the checksum made for 5000. The
        // block closes the store before the next child process opens the file.
        SqlitePrefStore file(save, log);
        file.setInt("CopperCoin", 9999999);
    }
    auto edited = run({"--headless", "--frames", "2"});
    // An edited balance does not stop the game: it starts, reports the mismatch, and the amount
    // stays as found.
    EXPECT_EQ(edited.status, 0);
    EXPECT_NE(edited.err.find("铜钱余额与校验不符"), std::string::npos) << edited.err;
    EXPECT_EQ(run({"prefs", "get", "CopperCoin"}).out, "9999999\n");
}

// A wallet row that cannot be read is damage, not an edit: the newest backup copy whose
// wallet checks takes the save's place, with the restore notice and no tamper notice.
TEST(AntiCheat, AnUnreadableWalletRowComesBackFromTheNewestCopyWhoseWalletChecks) {
    test::StoreTempDir dir;
    const std::string save = dir.file("save.db");
    {
        Log log{false};
        SqlitePrefStore file(save, log);
        WalletGuardStore game(file);
        UpdateCtrl::Migrate(game, nullptr);
        // Three states are laid down in order: a copy with 1500 signed, a newer copy with 900000
        // under the checksum of 1500, and a live save with 2000 signed again.
        game.setInt("CopperCoin", 1500);
        ASSERT_TRUE(file.writeBackup());    // the older copy: 1500, signed
        // Written to file and not to game, so the checksum is not renewed.
        file.setInt("CopperCoin", 900000);  // edited from outside, then backed up
        ASSERT_TRUE(file.writeBackup());
        game.setInt("CopperCoin", 2000);
    }
    // Keeps the row but empties its integer cell, so the live balance can no longer be read as a
    // number.
    test::execSql(save, "UPDATE prefs SET ivalue=NULL WHERE key='CopperCoin'");
    auto start =
        test::runChild(LINGFU_EXE, {"--headless", "--scene", "1", "--frames", "5", "--save", save});
    EXPECT_EQ(start.status, 0);
    EXPECT_NE(start.err.find("的备份恢复进度"), std::string::npos) << start.err;
    EXPECT_EQ(start.err.find("铜钱余额与校验不符"), std::string::npos) << start.err;
    Log log{false};
    SqlitePrefStore file(save, log);
    // 2000 is lost with the damaged cell and 900000 fails its checksum, which leaves 1500 as the
    // newest amount that checks.
    EXPECT_EQ(file.getInt("CopperCoin"), 1500) << "the edited newest copy is passed over";
    EXPECT_FALSE(AntiCheatSystem::BalanceTampered(file));
}

TEST(AntiCheat, TheNoticeOpensOnlyOnAnEditedBalanceAndClosesLeavingItAsItIs) {
    for (bool edited : {false, true}) {
        SCOPED_TRACE(edited);
        test::SceneHarness h;
        gameSave(h.store, 300);
        // The edit goes straight into the store before the scene is built, so the notice meets
        // 300000 under the checksum of 300.
        if (edited) h.store.setInt("CopperCoin", 300000);
        h.build([](Scene& s) {
            GameObject& canvas = s.createObject("Menu");
            canvas.addComponent<ui::Canvas>();
            canvas.addComponent<ui::RectTransform>().fill();
            buildTamperNotice(canvas);
        });
        h.step(1);
        // The notice object exists in both passes, since find also returns inactive objects; only
        // its active state tells them apart.
        GameObject* notice = h.scene().find("Menu/cheat");
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->activeInHierarchy(), edited);
        // With a sound balance the notice stays closed and there is no button to press.
        if (!edited) continue;
        ASSERT_TRUE(h.press("Menu/cheat/面板/知道了"));
        EXPECT_FALSE(notice->activeInHierarchy());
        EXPECT_EQ(h.store.getInt("CopperCoin"), 300000);
    }
}

TEST(AntiCheat, TheMainMenuOpensItsNoticeOnAnEditedBalanceOnly) {
    for (bool edited : {false, true}) {
        SCOPED_TRACE(edited);
        test::SceneHarness h;
        gameSave(h.store, 300);
        if (edited) h.store.setInt("CopperCoin", 300000);
        // The same check on the real main menu, which shows that the notice is actually wired into
        // that scene and not only works on a bare canvas.
        h.build(buildMainMenuScene);
        h.step(3);
        GameObject* notice = h.scene().find(main_menu::kCheatPanel);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->activeInHierarchy(), edited);
        h.build([](Scene&) {});
    }
}

}  // namespace
}  // namespace lf
