// Writes by the key table: they store what the store's own writes store, a batch stays one
// commit and keeps the copper balance signed, a value a key cannot hold is kept as written
// and read as the default, and a value of another type than its key's does not compile.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/os/log.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "progression/custom_date.hpp"
#include "services/saved_data.hpp"
#include "shell/anti_cheat_system.hpp"

namespace lf {
namespace {

template <class K, class V>
concept Writable = requires(PrefStore& s, SavedBatch& b, K k, V v) {
    SavedData::set(s, k, v);
    b.set(k, v);
};

static_assert(Writable<IntKey, std::int32_t> && Writable<FloatKey, float> &&
              Writable<StringKey, std::string> && Writable<StringKey, const char*>);
// A whole number under a float key, a fraction or a 64-bit count under an int key, a number
// under a text key: none of them compiles.
static_assert(!Writable<IntKey, float> && !Writable<IntKey, double> &&
              !Writable<IntKey, std::int64_t> && !Writable<IntKey, bool>);
static_assert(!Writable<FloatKey, std::int32_t> && !Writable<FloatKey, double>);
static_assert(!Writable<StringKey, std::int32_t> && !Writable<IntKey, std::string>);

struct CountingStore : MemoryPrefStore {
    int batches = 0;
    bool applyBatch(const PrefBatch& b) override {
        ++batches;
        return MemoryPrefStore::applyBatch(b);
    }
};

// The same changes made by the table and by the store's text-keyed calls leave the same
// rows, with the same types, and a batch is one commit either way.
TEST(SavedWrites, LeaveTheRowsTheStoresOwnWritesLeave) {
    CountingStore typed, plain;
    for (PrefStore* s : {static_cast<PrefStore*>(&typed), static_cast<PrefStore*>(&plain)}) {
        s->setInt("T_CoinCount", 40);
        s->setString("GameMode02", "{}");
        s->setInt("Gift3", 1);  // a row of an old layout
    }
    SavedData::set(typed, "Role", 2);
    SavedData::set(typed, "E_Audio", 0.25f);
    SavedData::set(typed, "LastDate", "2027-01-03");
    SavedData::set(typed, *IntKey::named("Achievement07"), 1);
    SavedData::remove(typed, "GameMode02");
    SavedData::remove(typed, "Gift3");
    SavedBatch()
        .set("CopperCoin", 120)
        .set("T_SpeedNum", 0.03f)
        .set("TaskDate", std::string("2027-01-02"))
        .remove("T_CoinCount")
        .commit(typed);

    plain.setInt("Role", 2);
    plain.setFloat("E_Audio", 0.25f);
    plain.setString("LastDate", "2027-01-03");
    plain.setInt("Achievement07", 1);
    plain.deleteKey("GameMode02");
    plain.deleteKey("Gift3");
    plain.applyBatch({{"T_CoinCount"},
                      {{"CopperCoin", 120}, {"T_SpeedNum", 0.03f}, {"TaskDate", "2027-01-02"}}});

    const auto rows = typed.entries();
    ASSERT_EQ(rows.size(), plain.entries().size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].key);
        EXPECT_EQ(rows[i].key, plain.entries()[i].key);
        EXPECT_EQ(rows[i].value, plain.entries()[i].value) << "value and type";
    }
    EXPECT_EQ(typed.batches, plain.batches);
    EXPECT_EQ(typed.batches, 1);
}

// Through the game's store, a batch that writes or removes the balance carries the checksum
// in its own commit, whichever keys come with it.
TEST(SavedWrites, ABatchThatTouchesTheBalanceKeepsItSignedInOneCommit) {
    CountingStore file;
    file.setInt("Version", AntiCheatSystem::kSaltedVersion);
    WalletGuardStore game(file);
    SavedBatch().set("RebornNum", 2).set("CopperCoin", 777).commit(game);
    EXPECT_EQ(file.batches, 1);
    EXPECT_EQ(AntiCheatSystem::Verify(file), WalletState::Sound);
    EXPECT_EQ(file.getString("CopperCoinCheck"),
              AntiCheatSystem::Checksum(777, file.getString("CopperCoinSalt")));

    SavedData::set(game, "CopperCoin", 5);
    EXPECT_EQ(AntiCheatSystem::Verify(file), WalletState::Sound);

    SavedBatch().remove("CopperCoin").set("GoldIngot", 3).commit(game);
    EXPECT_FALSE(file.hasKey("CopperCoin"));
    EXPECT_FALSE(file.hasKey("CopperCoinCheck")) << "no balance, no checksum";
    EXPECT_EQ(AntiCheatSystem::Verify(file), WalletState::Sound);

    // The migration's batch, built by the table, signs an old confirmed balance.
    MemoryPrefStore old;
    old.setInt("Version", 2);
    old.setInt("CopperCoin", 300);
    old.setString("CopperCoinCheck", AntiCheatSystem::LegacyChecksum(300));
    AntiCheatSystem::MigrationStep(old).commit(old);
    EXPECT_EQ(AntiCheatSystem::Verify(old), WalletState::Sound);
    EXPECT_EQ(old.getInt("Version"), AntiCheatSystem::kSaltedVersion);
}

// A write goes to the store as given, as before the table: a value its key cannot hold is
// kept in the file and reads as the key's default, said once in the log.
TEST(SavedWrites, AValueTheKeyCannotHoldIsKeptAsWrittenAndReadsAsTheDefault) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    MemoryPrefStore store;
    Log log(false);
    SavedData::set(store, "AdvCount", 99);
    SavedData::set(store, "Treasure", 999);  // the "none" marker outside 0..4
    SavedBatch().set("E_Audio", nan).set("GameLevel", -1).commit(store);
    EXPECT_EQ(store.getInt("AdvCount"), 99);
    EXPECT_TRUE(std::isnan(store.getFloat("E_Audio")));
    EXPECT_EQ(store.getInt("GameLevel"), -1);

    const SavedData saved(&store, &log);
    EXPECT_EQ(saved.getInt("AdvCount"), 20);
    EXPECT_EQ(saved.getFloat("E_Audio"), 1.f);
    EXPECT_EQ(saved.findInt("GameLevel"), std::nullopt);
    EXPECT_EQ(saved.getInt("Treasure"), 999);
    EXPECT_TRUE(log.contains("AdvCount"));
    EXPECT_TRUE(log.contains("E_Audio"));
}

// Names made while the game runs: a removal finds a key of the table of any type or a retired
// name, nothing else; the custom editor's working values are rows of the table with the
// editor's own type, default and range, so its writes by name always find their key.
TEST(SavedWrites, NamesMadeWhileTheGameRunsFindTheirRows) {
    for (const char* name : {"Achievement07", "T_SpeedNum", "GameMode03", "Gift5", "GameMode1"}) {
        ASSERT_TRUE(RemovableKey::named(name)) << name;
        EXPECT_EQ(RemovableKey::named(name)->name(), name);
    }
    for (const char* name : {"Achievement19", "gift5", "", "Z_"})
        EXPECT_FALSE(RemovableKey::named(name)) << name;

    for (const CustomField& f : customFields()) {
        SCOPED_TRACE(f.storeKey);
        const SavedKey* row = nullptr;
        if (f.isInt) {
            if (auto k = IntKey::named(f.storeKey)) row = &k->spec();
        } else if (auto k = FloatKey::named(f.storeKey)) {
            row = &k->spec();
        }
        ASSERT_NE(row, nullptr) << "not a row of its type";
        EXPECT_EQ(float(row->fallback), f.reset);
        EXPECT_EQ(float(row->min), f.min);
        EXPECT_EQ(float(row->max), f.max);
    }
}

}  // namespace
}  // namespace lf
