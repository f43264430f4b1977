// The kept run's text: every field comes back as it went in, a text an earlier build kept is
// still read, and anything but an intact text of a layout this build reads with values a run
// can hold is refused whole, with the reason.
#include "core/run_snapshot.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace lf {
namespace {

// A run with every field away from its default, so a field lost or swapped shows.
RunSnapshot sampleRun() {
    RunSnapshot r;
    r.role = 2;
    r.gameLevel = 7;
    r.gameMode = 1;
    r.difficulty = 3;
    r.customSlot = 2;
    r.treasure = 4;
    r.minute = 13;
    r.second = 59;
    r.killNumber = 1234;
    r.coinsDue = 1011;
    r.kindKills = {1, 22, 333, 4444};
    r.useNum = 2;
    r.sceneTimeClock = 1;
    r.isLoop = true;
    r.isReborn = false;
    r.levelUpPending = true;
    r.passivePending = true;
    for (std::size_t i = 0; i < r.manager.size(); ++i) r.manager[i] = 0.5f + float(i) * 1.25f;
    r.player.level = 27;
    r.player.currentExp = 12.5f;
    r.player.maxExp = 2400.f;
    r.player.upExp = 3.f;
    r.player.currentHealth = 87.25f;
    r.player.maxHealth = 240.f;
    r.player.attackPower = 41.f;
    r.player.defend = 9.f;
    r.player.speed = 2.87f;
    r.player.lifeRecover = 1.4f;
    r.player.addExp = 0.3f;
    r.player.magicPower = 16.f;
    r.player.suckBlood = 1.5f;
    r.player.attackDefend = 0.25f;
    r.player.petAttackSpeed = 1.6f;
    r.player.afterAttackTime = 0.64f;
    r.player.attackSpeed = 0.78f;
    r.player.attackRange = 1.45f;
    r.skillLevel = {0, 3, 0, 5, 1, 0, 2};
    r.learnOrder = {4, 1, 6, 3, 0, 0, 0};
    r.learnedCount = 4;
    r.shieldNum = 3;
    r.additionalLightningPower = 17.f;
    r.treasureWeaponPower = 33.5f;
    r.seed = 0xfedcba9876543210ULL;  // both halves, and the top bit
    return r;
}

TEST(RunSnapshot, ComesBackWhole) {
    const RunSnapshot run = sampleRun();
    const std::string text = encodeRunSnapshot(run);
    SnapshotDecode back = decodeRunSnapshot(text);
    ASSERT_TRUE(back.run) << snapshotFaultName(back.fault);
    EXPECT_EQ(back.fault, SnapshotFault::None);
    EXPECT_EQ(*back.run, run);
    EXPECT_EQ(encodeRunSnapshot(*back.run), text);
    // Printable, so the store and its text dump keep it as it is.
    for (char c : text) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << int(c);
    // A fresh run's defaults are a run too (no skills, the starting stats).
    EXPECT_TRUE(decodeRunSnapshot(encodeRunSnapshot(RunSnapshot{})).run);
}

TEST(RunSnapshot, RefusesDamagedCutOrForeignTexts) {
    const std::string good = encodeRunSnapshot(sampleRun());
    // The same frame with another version number: a later layout, and one before any.
    const std::string version = " " + std::to_string(RunSnapshot::kVersion) + " ";
    std::string later = good;
    later.replace(later.find(version), version.size(),
                  " " + std::to_string(RunSnapshot::kVersion + 1) + " ");
    std::string none = good;
    none.replace(none.find(version), version.size(), " 0 ");
    std::string padded = good;  // each number has one way to be written
    padded.replace(padded.find(version), version.size(), " 0" + version.substr(1));
    struct Case {
        const char* what;
        std::string text;
        SnapshotFault fault;
    };
    const Case cases[] = {
        {"nothing", "", SnapshotFault::Empty},
        {"garbage", "\x01\xff\xfe not a run at all", SnapshotFault::Format},
        {"a number", "12345", SnapshotFault::Format},
        {"the tag alone", "lfrun ", SnapshotFault::Format},
        {"the header alone", good.substr(0, good.rfind(' ') + 1), SnapshotFault::Length},
        {"cut in the payload", good.substr(0, good.size() - 7), SnapshotFault::Length},
        {"one digit short", good.substr(0, good.size() - 1), SnapshotFault::Length},
        {"a newline after", good + "\n", SnapshotFault::Length},
        {"twice", good + good, SnapshotFault::Length},
        {"a later version", later, SnapshotFault::Version},
        {"version 0", none, SnapshotFault::Version},
        {"a leading zero", padded, SnapshotFault::Format},
        {"a huge length", "lfrun 1 999999999 00000000 00", SnapshotFault::Length},
        {"digits without end", "lfrun 1 " + std::string(4000, '9'), SnapshotFault::Format},
        {"upper-case hex", good.substr(0, good.size() - 2) + "FF", SnapshotFault::Format},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SnapshotDecode d = decodeRunSnapshot(c.text);
        EXPECT_FALSE(d.run);
        EXPECT_EQ(d.fault, c.fault) << snapshotFaultName(d.fault);
    }
}

// A run kept by a build before seeds were kept (layout 1, as that build wrote it) continues
// after an update, with its seed not known; written again it takes this build's layout.
TEST(RunSnapshot, ARunKeptBeforeSeedsWereKeptIsStillRead) {
    const std::string kept =
        "lfrun 1 324 96648668 "
        "0100000003000000000000000000000000000000e7030000070000002a000000410100005f0000000000"
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "00000000000000000000000000000006000000000000000000c8420000803f0000803f0000803f000000"
        "00000000000000000000000000000000000000000000000000000000000000803f0000803f0000803f00"
        "00803f000000000000000000000000000000000000000000000000000000";
    SnapshotDecode old = decodeRunSnapshot(kept);
    ASSERT_TRUE(old.run) << snapshotFaultName(old.fault);
    EXPECT_EQ(old.run->role, 1);
    EXPECT_EQ(old.run->gameLevel, 3);
    EXPECT_EQ(old.run->minute, 7);
    EXPECT_EQ(old.run->second, 42);
    EXPECT_EQ(old.run->killNumber, 321);
    EXPECT_EQ(old.run->coinsDue, 95);
    EXPECT_EQ(old.run->player.level, 6);
    EXPECT_EQ(old.run->treasure, 999);
    EXPECT_EQ(old.run->seed, 0u);
    const std::string again = encodeRunSnapshot(*old.run);
    EXPECT_EQ(again.rfind("lfrun " + std::to_string(RunSnapshot::kVersion) + " ", 0), 0u);
    EXPECT_EQ(decodeRunSnapshot(again).run, old.run);
    // Layout 1 is exactly its own length: a seed's bytes more are refused.
    const std::string longer = std::string(kept).replace(8, 3, "332") + "0000000000000000";
    EXPECT_EQ(decodeRunSnapshot(longer).fault, SnapshotFault::Length);
}

TEST(RunSnapshot, NoSingleChangedCharacterGoesUnnoticed) {
    const std::string good = encodeRunSnapshot(sampleRun());
    for (std::size_t i = 0; i < good.size(); ++i) {
        for (char to : {char(good[i] ^ 0x01), char(good[i] ^ 0x10), '\0'}) {
            std::string bad = good;
            bad[i] = to;
            EXPECT_FALSE(decodeRunSnapshot(bad).run) << "character " << i << " -> " << int(to);
        }
    }
    for (std::size_t cut = 0; cut < good.size(); ++cut)
        EXPECT_FALSE(decodeRunSnapshot(std::string_view(good).substr(0, cut)).run) << cut;
}

TEST(RunSnapshot, RefusesValuesNoRunHolds) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        void (*spoil)(RunSnapshot&, float, float);
    };
    const Case cases[] = {
        {"role 5", [](RunSnapshot& r, float, float) { r.role = 5; }},
        {"stage 11", [](RunSnapshot& r, float, float) { r.gameLevel = 11; }},
        {"treasure 5", [](RunSnapshot& r, float, float) { r.treasure = 5; }},
        {"second 60", [](RunSnapshot& r, float, float) { r.second = 60; }},
        {"negative kills", [](RunSnapshot& r, float, float) { r.killNumber = -1; }},
        {"level 0", [](RunSnapshot& r, float, float) { r.player.level = 0; }},
        {"kills at the int limit",
         [](RunSnapshot& r, float, float) { r.killNumber = std::numeric_limits<int>::max(); }},
        {"a kind's kills at the int limit",
         [](RunSnapshot& r, float, float) { r.kindKills[2] = std::numeric_limits<int>::max(); }},
        {"coins due at the int limit",
         [](RunSnapshot& r, float, float) { r.coinsDue = std::numeric_limits<int>::max(); }},
        {"level at the int limit",
         [](RunSnapshot& r, float, float) { r.player.level = std::numeric_limits<int>::max(); }},
        {"health NaN", [](RunSnapshot& r, float n, float) { r.player.currentHealth = n; }},
        {"speed infinite", [](RunSnapshot& r, float, float i) { r.player.speed = i; }},
        {"no maximum health", [](RunSnapshot& r, float, float) { r.player.maxHealth = 0.f; }},
        {"a manager number NaN", [](RunSnapshot& r, float n, float) { r.manager[5] = n; }},
        {"skill level 6", [](RunSnapshot& r, float, float) { r.skillLevel[1] = 6; }},
        {"a level never learned", [](RunSnapshot& r, float, float) { r.skillLevel[0] = 1; }},
        {"learned without a level", [](RunSnapshot& r, float, float) { r.skillLevel[4] = 0; }},
        {"learned twice",
         [](RunSnapshot& r, float, float) {
             r.learnOrder[1] = 4;
             r.skillLevel[1] = 0;
         }},
        {"skill 7", [](RunSnapshot& r, float, float) { r.learnOrder[0] = 7; }},
        {"eight learned", [](RunSnapshot& r, float, float) { r.learnedCount = 8; }},
        {"junk after the last", [](RunSnapshot& r, float, float) { r.learnOrder[6] = 2; }},
        {"night 2", [](RunSnapshot& r, float, float) { r.sceneTimeClock = 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunSnapshot r = sampleRun();
        c.spoil(r, nan, inf);
        SnapshotDecode d = decodeRunSnapshot(encodeRunSnapshot(r));
        EXPECT_FALSE(d.run);
        EXPECT_EQ(d.fault, SnapshotFault::Values) << snapshotFaultName(d.fault);
    }
    // A player kept as they fell (health 0 or below) is a run: it continues into the fall.
    RunSnapshot falling = sampleRun();
    falling.player.currentHealth = -3.f;
    EXPECT_TRUE(decodeRunSnapshot(encodeRunSnapshot(falling)).run);
}

}  // namespace
}  // namespace lf
