// The kept run's text: every field comes back as it went in, a text an earlier build kept
// unsigned is read only by the migration's reader, and anything but an intact text of this
// layout, signed with the save's key, with values a run can reach is refused whole, with the
// reason.
#include "core/run_snapshot.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "core/run_bounds.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "shell/anti_cheat_system.hpp"
#include "shell/run_keeper.hpp"
#include "shell/update_ctrl.hpp"

namespace lf {
namespace {

const HashKey kKey{0x0123456789abcdefULL, 0xfedcba9876543210ULL};

std::string encode(const RunSnapshot& r) {
    return encodeRunSnapshot(r, kKey);
}
SnapshotDecode decode(std::string_view text) {
    return decodeRunSnapshot(text, kKey);
}

// The unsigned layouts' check, as the builds before signed runs wrote it, of layout 1.
std::string fnvOfLayout1(const std::string& payloadHex) {
    std::uint32_t h = 2166136261u;
    auto mix = [&h](std::uint8_t b) {
        h ^= b;
        h *= 16777619u;
    };
    const std::uint32_t length = std::uint32_t(payloadHex.size() / 2);
    for (std::uint32_t v : {1u, length})
        for (int i = 0; i < 4; ++i) mix(std::uint8_t(v >> (8 * i)));
    for (std::size_t i = 0; i < payloadHex.size(); i += 2)
        mix(std::uint8_t(std::stoi(payloadHex.substr(i, 2), nullptr, 16)));
    char text[9];
    std::snprintf(text, sizeof text, "%08x", h);
    return text;
}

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
    r.player.maxExp = 2700.f;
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
    const std::string text = encode(run);
    SnapshotDecode back = decode(text);
    ASSERT_TRUE(back.run) << snapshotFaultName(back.fault);
    EXPECT_EQ(back.fault, SnapshotFault::None);
    EXPECT_EQ(*back.run, run);
    EXPECT_EQ(encode(*back.run), text);
    // Printable, so the store and its text dump keep it as it is.
    for (char c : text) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << int(c);
    // A fresh run's defaults are a run too (no skills, the starting stats).
    EXPECT_TRUE(decode(encode(RunSnapshot{})).run);
}

TEST(RunSnapshot, RefusesDamagedCutOrForeignTexts) {
    const std::string good = encode(sampleRun());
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
        {"a huge length", "lfrun 3 999999999 0000000000000000 00", SnapshotFault::Length},
        {"digits without end", "lfrun 3 " + std::string(4000, '9'), SnapshotFault::Format},
        {"an unkeyed checksum in the signed layout",
         "lfrun 3 " + good.substr(8, good.find(' ', 8) - 8) + " 01234567 " +
             good.substr(good.rfind(' ') + 1),
         SnapshotFault::Format},
        {"upper-case hex", good.substr(0, good.size() - 2) + "FF", SnapshotFault::Format},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SnapshotDecode d = decode(c.text);
        EXPECT_FALSE(d.run);
        EXPECT_EQ(d.fault, c.fault) << snapshotFaultName(d.fault);
    }
}

// Runs kept unsigned by earlier builds, as they wrote them: layout 1 (before seeds were
// kept) and layout 2 (with the seed), of a run at level 6 with its maxExp on the curve. The game
// reads them only once, in the migration that signs them (AntiCheatSystem::MigrationStep): the
// unsigned reader takes them within the run's bounds, the signed reader never does, and written
// again they take this build's layout.
constexpr const char* kPayloadBeforeSeeds =
    "0100000003000000000000000000000000000000e7030000070000002a000000410100005f0000000000"
    "000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "00000000000000000000000000000006000000000000000000af430000803f0000803f0000803f000000"
    "00000000000000000000000000000000000000000000000000000000000000803f0000803f0000803f00"
    "00803f000000000000000000000000000000000000000000000000000000";

TEST(RunSnapshot, RunsKeptUnsignedAreReadOnlyByTheUnsignedReader) {
    const std::string layout1 = std::string("lfrun 1 324 198fe50c ") + kPayloadBeforeSeeds;
    const std::string layout2 =
        std::string("lfrun 2 332 502e01db ") + kPayloadBeforeSeeds + "efcdab8967452301";
    for (const auto& [text, seed] : {std::pair{layout1, std::uint64_t(0)},
                                     std::pair{layout2, std::uint64_t(0x0123456789abcdefULL)}}) {
        SCOPED_TRACE(text.substr(0, 8));
        SnapshotDecode old = decodeUnsignedRunSnapshot(text);
        ASSERT_TRUE(old.run) << snapshotFaultName(old.fault);
        EXPECT_EQ(old.run->role, 1);
        EXPECT_EQ(old.run->gameLevel, 3);
        EXPECT_EQ(old.run->minute, 7);
        EXPECT_EQ(old.run->second, 42);
        EXPECT_EQ(old.run->killNumber, 321);
        EXPECT_EQ(old.run->coinsDue, 95);
        EXPECT_EQ(old.run->player.level, 6);
        EXPECT_EQ(old.run->treasure, 999);
        EXPECT_EQ(old.run->seed, seed);
        EXPECT_EQ(decode(text).fault, SnapshotFault::Version) << "never read as a signed run";
        const std::string again = encode(*old.run);
        EXPECT_EQ(again.rfind("lfrun " + std::to_string(RunSnapshot::kVersion) + " ", 0), 0u);
        EXPECT_EQ(decode(again).run, old.run);
        EXPECT_EQ(decodeUnsignedRunSnapshot(again).fault, SnapshotFault::Version);
    }
    // Layout 1 is exactly its own length: a seed's bytes more are refused.
    const std::string longer = std::string(layout1).replace(8, 3, "332") + "0000000000000000";
    EXPECT_EQ(decodeUnsignedRunSnapshot(longer).fault, SnapshotFault::Length);
    std::string changed = layout2;
    changed[changed.size() - 1] = '2';
    EXPECT_EQ(decodeUnsignedRunSnapshot(changed).fault, SnapshotFault::Checksum);
}

// The unsigned check is no secret: what keeps a forged old run from paying out is the bounds,
// which hold for it as for a signed one, and that only the migration ever reads one.
std::string forgedLayout1() {
    // Minute 7 edited to a thousand million (0x3b9aca00), and summed as the old builds summed.
    std::string payload = kPayloadBeforeSeeds;
    const std::size_t minuteAt = 2 * 4 * 6;  // the seventh four-byte field
    payload.replace(minuteAt, 8, "00ca9a3b");
    return "lfrun 1 324 " + fnvOfLayout1(payload) + " " + payload;
}

TEST(RunSnapshot, AnUnsignedRunBeyondWhatARunReachesIsRefused) {
    ASSERT_EQ(std::string(kPayloadBeforeSeeds).substr(2 * 4 * 6, 8), "07000000");
    EXPECT_EQ(decodeUnsignedRunSnapshot(forgedLayout1()).fault, SnapshotFault::Values);
}

// The update from unsigned runs: the migration signs a run kept within the bounds with the
// save's new key, so it continues; it leaves a forged one to be refused, and once the save is
// migrated an unsigned text is never read again.
TEST(RunSnapshot, TheMigrationSignsARunKeptUnsignedOnlyOnceAndOnlyWithinTheBounds) {
    const std::string layout2 =
        std::string("lfrun 2 332 502e01db ") + kPayloadBeforeSeeds + "efcdab8967452301";
    const std::string layout1 = std::string("lfrun 1 324 198fe50c ") + kPayloadBeforeSeeds;
    struct Case {
        const char* what;
        int version;  // the save's layout before the migration
        std::string kept;
        bool continues;
    } cases[] = {
        {"layout 2 from the build before", 2, layout2, true},
        {"layout 1 from a build before seeds, save at layout 0", 0, layout1, true},
        {"forged beyond the bounds", 2, forgedLayout1(), false},
        {"unsigned, written into a migrated save", 3, layout1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryPrefStore file;
        file.setInt("Version", c.version);
        file.setInt("CopperCoin", 100);
        if (c.version == 3) file.setString("CopperCoinSalt", AntiCheatSystem::MakeSalt());
        file.setString(kKeptRunKey, c.kept);
        WalletGuardStore game(file);
        UpdateCtrl::Migrate(game, nullptr);
        ASSERT_EQ(file.getInt("Version"), 3);
        const std::optional<HashKey> key = AntiCheatSystem::SaveKey(file);
        ASSERT_TRUE(key);
        SnapshotDecode read = decodeRunSnapshot(file.getString(kKeptRunKey), *key);
        if (!c.continues) {
            EXPECT_EQ(read.fault, SnapshotFault::Version) << "an unsigned layout";
            EXPECT_EQ(file.getString(kKeptRunKey), c.kept) << "left for the keeper to refuse";
            continue;
        }
        ASSERT_TRUE(read.run) << snapshotFaultName(read.fault);
        EXPECT_EQ(read.run, decodeUnsignedRunSnapshot(c.kept).run) << "the same run, signed";
    }
}

TEST(RunSnapshot, NoSingleChangedCharacterGoesUnnoticed) {
    const std::string good = encode(sampleRun());
    for (std::size_t i = 0; i < good.size(); ++i) {
        for (char to : {char(good[i] ^ 0x01), char(good[i] ^ 0x10), '\0'}) {
            std::string bad = good;
            bad[i] = to;
            EXPECT_FALSE(decode(bad).run) << "character " << i << " -> " << int(to);
        }
    }
    for (std::size_t cut = 0; cut < good.size(); ++cut)
        EXPECT_FALSE(decode(std::string_view(good).substr(0, cut)).run) << cut;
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
        SnapshotDecode d = decode(encode(r));
        EXPECT_FALSE(d.run);
        EXPECT_EQ(d.fault, SnapshotFault::Values) << snapshotFaultName(d.fault);
    }
    // A player kept as they fell (health 0 or below) is a run: it continues into the fall.
    RunSnapshot falling = sampleRun();
    falling.player.currentHealth = -3.f;
    EXPECT_TRUE(decode(encode(falling)).run);
}

}  // namespace
}  // namespace lf

namespace lf {
namespace {

TEST(RunSnapshot, OnlyTheSavesOwnKeyReadsItBack) {
    const RunSnapshot run = sampleRun();
    const HashKey otherSave{kKey.k0 ^ 1, kKey.k1};
    const std::string text = encode(run);
    EXPECT_NE(encodeRunSnapshot(run, otherSave), text);
    SnapshotDecode elsewhere = decodeRunSnapshot(text, otherSave);
    EXPECT_FALSE(elsewhere.run);
    EXPECT_EQ(elsewhere.fault, SnapshotFault::Checksum);
    EXPECT_TRUE(decodeRunSnapshot(encodeRunSnapshot(run, otherSave), otherSave).run);
}

// Snapshots edited by hand and signed as the game signs them (what one who has the key
// could write): the values themselves are refused. The first ones paid out or broke the run
// before the bounds.
TEST(RunSnapshot, RefusesForgedValuesBeyondWhatARunReaches) {
    constexpr float kHuge = 3e38f;
    struct Case {
        const char* what;
        void (*forge)(RunSnapshot&);
    };
    const Case cases[] = {
        {"minute a thousand million (paid the coin cap)",
         [](RunSnapshot& r) { r.minute = 1'000'000'000; }},
        {"a thousand million kills (opened the custom difficulty)",
         [](RunSnapshot& r) { r.killNumber = 1'000'000'000; }},
        {"maxExp 1e-38 (level 38 to 2438)", [](RunSnapshot& r) { r.player.maxExp = 1e-38f; }},
        {"maximum health 3e38 (health NaN)", [](RunSnapshot& r) { r.player.maxHealth = kHuge; }},
        {"health 3e38", [](RunSnapshot& r) { r.player.currentHealth = kHuge; }},
        {"attack 3e38", [](RunSnapshot& r) { r.player.attackPower = kHuge; }},
        {"armour 3e38", [](RunSnapshot& r) { r.player.defend = kHuge; }},
        {"speed 3e38", [](RunSnapshot& r) { r.player.speed = kHuge; }},
        {"regeneration 3e38", [](RunSnapshot& r) { r.player.lifeRecover = kHuge; }},
        {"experience bonus 3e38", [](RunSnapshot& r) { r.player.addExp = kHuge; }},
        {"magic 3e38", [](RunSnapshot& r) { r.player.magicPower = kHuge; }},
        {"life steal 3e38", [](RunSnapshot& r) { r.player.suckBlood = kHuge; }},
        {"counter-attack 3e38", [](RunSnapshot& r) { r.player.attackDefend = kHuge; }},
        {"summons' rate 3e38", [](RunSnapshot& r) { r.player.petAttackSpeed = kHuge; }},
        {"attack rate 3e38", [](RunSnapshot& r) { r.player.attackSpeed = kHuge; }},
        {"range 3e38", [](RunSnapshot& r) { r.player.attackRange = kHuge; }},
        {"cool-down 1e-38", [](RunSnapshot& r) { r.player.afterAttackTime = 1e-38f; }},
        {"cool-down 0", [](RunSnapshot& r) { r.player.afterAttackTime = 0.f; }},
        {"experience 1e30", [](RunSnapshot& r) { r.player.currentExp = 1e30f; }},
        {"negative experience", [](RunSnapshot& r) { r.player.currentExp = -5.f; }},
        {"upExp off the curve", [](RunSnapshot& r) { r.player.upExp = 4.f; }},
        {"maxExp above the curve", [](RunSnapshot& r) { r.player.maxExp = 5000.f; }},
        {"level 2438", [](RunSnapshot& r) { r.player.level = 2438; }},
        {"more kills than the spawn points bring",
         [](RunSnapshot& r) {
             r.minute = 1;
             r.second = 0;
             r.killNumber = 10000;
         }},
        {"a kind's kills beyond the spawns", [](RunSnapshot& r) { r.kindKills[3] = 5'000'000; }},
        {"the coin cap due at minute 13", [](RunSnapshot& r) { r.coinsDue = 100000; }},
        {"minute beyond a hundred hours", [](RunSnapshot& r) { r.minute = 6001; }},
        {"a spawn rate below zero", [](RunSnapshot& r) { r.manager[0] = -1.f; }},
        {"a manager number 3e38 and beyond", [](RunSnapshot& r) { r.manager[7] = -kHuge; }},
        {"lightning beyond the kills", [](RunSnapshot& r) { r.additionalLightningPower = 1e9f; }},
        {"treasure weapon beyond the kills", [](RunSnapshot& r) { r.treasureWeaponPower = 1e9f; }},
        {"a thousand million shields", [](RunSnapshot& r) { r.shieldNum = 1'000'000'000; }},
        {"a thousand million uses", [](RunSnapshot& r) { r.useNum = 1'000'000'000; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunSnapshot r = sampleRun();
        c.forge(r);
        SnapshotDecode d = decode(encode(r));
        EXPECT_FALSE(d.run);
        EXPECT_EQ(d.fault, SnapshotFault::Values) << snapshotFaultName(d.fault);
    }
}

// What a long run with everything the game gives reaches is still kept: level 100 on the
// curve at minute 60 with every kill the spawn points allow, and the developer panel's
// presses on top of a role's talents and cards.
TEST(RunSnapshot, KeepsWhatALongRunReaches) {
    RunSnapshot r = sampleRun();
    r.minute = 60;
    r.killNumber = 60 * 60 * 32;
    r.coinsDue = 100000;
    r.player.level = 100;
    const run_bounds::CurvePoint at = run_bounds::curveAt(100);
    ASSERT_TRUE(at.reachable);
    r.player.upExp = at.upExp;
    r.player.maxExp = float((at.minMaxExp + at.maxMaxExp) / 2);
    r.player.currentExp = r.player.maxExp * 3.f;
    r.player.maxHealth = 150.f + 100.f + 20.f * 99 + 50.f + 1000.f * 10;
    r.player.currentHealth = r.player.maxHealth;
    r.player.attackPower = 18.f + 15.f + 8.f * 99 + 100.f * 10;
    r.player.attackSpeed = 0.5f * 1.5f * std::pow(1.25f, 30.f) * 4.f;
    r.player.afterAttackTime = 1.6f / 1.5f * std::pow(0.8f, 30.f) / 4.f;
    r.player.speed = 2.5f * 1.15f * std::pow(1.05f, 40.f);
    SnapshotDecode d = decode(encode(r));
    EXPECT_TRUE(d.run) << snapshotFaultName(d.fault);
    // The curve: the level rule's own steps, and its end where maxExp leaves the float range.
    EXPECT_EQ(run_bounds::curveAt(10).upExp, 2.f);
    EXPECT_EQ(run_bounds::curveAt(50).upExp, 11.f);  // 5 x 2 at level 50, then + 1
    EXPECT_FALSE(run_bounds::curveAt(2438).reachable);
    EXPECT_FALSE(run_bounds::curveAt(0).reachable);
}

}  // namespace
}  // namespace lf
