// The store's semantics, run against the in-memory store and the SQLite store; the SQLite
// one is also reopened between writing and reading, so every case checks persistence too.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "platform/os/log.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "platform/store/sqlite_pref_store.hpp"
#include "store_temp_dir.hpp"

namespace lf {
namespace {

// Runs one set of cases against two store types through the shared PrefStore interface. The
// fixture opens an empty store in a fresh folder; a case writes through it, usually calls reopen()
// and then reads back, so the later checks see what reached the disk in the SQLite run. The log
// belongs to the fixture and outlives a reopen. Since reopening destroys the SQLite store, a case
// must call store() again afterwards instead of using a reference it took earlier.
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

template <class Store>
class StoreSemantics : public ::testing::Test {
protected:
    // Chosen at compile time, because the two constructors differ: one takes a path and a log
    // reference, the other a log pointer.
    static constexpr bool kOnDisk = std::is_same_v<Store, SqlitePrefStore>;

    // dir_ and log_ have been built by the time this body runs, so open() can use both.
    StoreSemantics() { open(); }

    void open() {
        // Destroys the old store first. Assigning alone would build the new store while the old
        // one still had the same file open.
        store_.reset();
        if constexpr (kOnDisk)
            store_ = std::make_unique<SqlitePrefStore>(dir_.file("prefs.db"), log_);
        else
            store_ = std::make_unique<MemoryPrefStore>(&log_);
    }
    // What a restart of the game does; the in-memory store has no restart to survive.
    void reopen() {
        // In the in-memory run this does nothing, so the same object and its values stay in place.
        if constexpr (kOnDisk) open();
    }
    PrefStore& store() { return *store_; }

    // Declared before store_, as log_ is, so that the store is destroyed first, while its folder
    // and log still exist.
    test::StoreTempDir dir_;
    Log log_{false};
    std::unique_ptr<PrefStore> store_;
};

using StoreTypes = ::testing::Types<MemoryPrefStore, SqlitePrefStore>;
// Instantiates each TYPED_TEST below once per listed type. The base class depends on the type,
// hence the this-> in the test bodies.
TYPED_TEST_SUITE(StoreSemantics, StoreTypes);

TYPED_TEST(StoreSemantics, AbsentKeysReadAsTheirDefaults) {
    auto& s = this->store();
    EXPECT_FALSE(s.hasKey("CopperCoin"));
    EXPECT_EQ(s.getInt("CopperCoin"), 0);
    EXPECT_EQ(s.getInt("AdvCount", 20), 20);
    EXPECT_EQ(s.getFloat("E_Audio", 1), 1.0f);
    EXPECT_EQ(s.getFloat("T_SpeedNum"), 0.0f);
    EXPECT_EQ(s.getString("TaskDate"), "");
    EXPECT_EQ(s.getString("TaskDate", "无"), "无");
    // The reads above passed defaults for absent keys; none of them may have created an entry.
    EXPECT_TRUE(s.entries().empty());
}

TYPED_TEST(StoreSemantics, EveryTypeKeepsItsValueExactly) {
    struct Case {
        const char* key;
        PrefValue value;
    };
    const std::string longText(100000, 'x');
    // The values are spelled with exact types so that each picks its own PrefValue alternative.
    // "withNul" passes its length, 3, because building from the bare literal would stop at the NUL
    // and store only "a".
    const Case cases[] = {
        {"zero", std::int32_t(0)},
        {"max", kIntMax},
        {"min", kIntMin},
        {"tenth", 0.1f},  // not exact in double: must come back as the same float
        {"third", 1.0f / 3.0f},
        {"negZero", -0.0f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"huge", std::numeric_limits<float>::max()},
        {"inf", std::numeric_limits<float>::infinity()},
        {"empty", std::string()},
        {"chinese", std::string("天黑了，怪物开始暴躁")},
        {"withNul", std::string("a\0b", 3)},
        {"long", longText},
        {"GameMode02", std::string(R"({"gameModeName":"模式2","sceneTime":1})")},
    };
    auto& s0 = this->store();
    // get_if returns null unless the variant holds that type, so one of the three setters runs per
    // case.
    for (auto& c : cases) {
        if (auto* i = std::get_if<std::int32_t>(&c.value)) {
            EXPECT_TRUE(s0.setInt(c.key, *i));
        }
        if (auto* f = std::get_if<float>(&c.value)) {
            EXPECT_TRUE(s0.setFloat(c.key, *f));
        }
        if (auto* t = std::get_if<std::string>(&c.value)) {
            EXPECT_TRUE(s0.setString(c.key, *t));
        }
    }
    this->reopen();
    auto& s = this->store();
    for (auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(s.hasKey(c.key));
        // The defaults 7 and "?" equal none of the stored values, so a lost key cannot pass as a
        // correct read.
        if (auto* i = std::get_if<std::int32_t>(&c.value)) {
            EXPECT_EQ(s.getInt(c.key, 7), *i);
        }
        if (auto* f = std::get_if<float>(&c.value)) {
            float got = s.getFloat(c.key, 7);
            // Compares bits because == takes -0.0f and 0.0f as equal and would miss a lost sign.
            EXPECT_EQ(std::memcmp(&got, f, sizeof got), 0) << got << " != " << *f;
        }
        if (auto* t = std::get_if<std::string>(&c.value)) {
            EXPECT_EQ(s.getString(c.key, "?"), *t);
        }
    }
    // The keys are distinct, so the count also shows that no stray entries came with them.
    EXPECT_EQ(s.entries().size(), std::size(cases));
}

TYPED_TEST(StoreSemantics, NaNComesBackAsNaN) {
    this->store().setFloat("nan", std::nanf(""));
    this->reopen();
    // NaN compares unequal even to itself, so only isnan can check it. The default of 1 would fail
    // here if the key were lost.
    EXPECT_TRUE(std::isnan(this->store().getFloat("nan", 1)));
}

TYPED_TEST(StoreSemantics, KeysAreCaseSensitiveAndWritesVisibleAtOnce) {
    auto& s = this->store();
    s.setInt("Role1", 1);
    // Read before the reopen: a write must be visible without a flush.
    EXPECT_EQ(s.getInt("Role1"), 1);
    EXPECT_FALSE(s.hasKey("role1"));
    s.setInt("role1", 5);
    s.setInt("Role1", 2);  // overwrite
    this->reopen();
    EXPECT_EQ(this->store().getInt("Role1"), 2);
    EXPECT_EQ(this->store().getInt("role1"), 5);
}

TYPED_TEST(StoreSemantics, AKeyTakesTheTypeOfItsLastWrite) {
    auto& s = this->store();
    s.setInt("Treasure", 999);
    s.setString("Treasure", "none");
    s.setFloat("Treasure", 2.5f);
    this->reopen();
    auto entries = this->store().entries();
    // One entry, not three: a write with a new type replaces the old value instead of standing
    // beside it.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].value, PrefValue(2.5f));
}

// The one documented answer to a read with the wrong type (see PrefStore).
TYPED_TEST(StoreSemantics, ReadWithAnotherTypeConvertsNumbersAndDefaultsText) {
    auto& s = this->store();
    s.setInt("KillNumber", 1234);
    // Halves round away from zero: 2.5 reads as 3 and -2.5 as -3. Truncation would give 2 and -2,
    // and so would rounding to even.
    s.setFloat("up", 2.5f);
    s.setFloat("down", -2.5f);
    s.setFloat("almost", 2.9999998f);
    // 1e10 lies beyond the int32 range, where a plain cast is undefined behaviour; the read must
    // clamp to the nearest limit. NaN has no nearest limit and gives the default.
    s.setFloat("big", 1e10f);
    s.setFloat("small", -1e10f);
    s.setFloat("nan", std::nanf(""));
    s.setString("TaskDate", "2026-12-23");
    this->reopen();
    auto& r = this->store();
    EXPECT_EQ(r.getFloat("KillNumber", 5), 1234.0f);
    EXPECT_EQ(r.getInt("up", 7), 3);
    EXPECT_EQ(r.getInt("down", 7), -3);
    EXPECT_EQ(r.getInt("almost", 7), 3);
    EXPECT_EQ(r.getInt("big", 7), kIntMax);
    EXPECT_EQ(r.getInt("small", 7), kIntMin);
    EXPECT_EQ(r.getInt("nan", 7), 7);
    EXPECT_EQ(r.getString("KillNumber", "d"), "d");
    EXPECT_EQ(r.getString("up", "d"), "d");
    EXPECT_EQ(r.getInt("TaskDate", 7), 7);
    EXPECT_EQ(r.getFloat("TaskDate", 7), 7.0f);

    // Reading never rewrites: the key keeps its own type and value.
    EXPECT_EQ(r.getInt("KillNumber"), 1234);
    EXPECT_EQ(r.getString("TaskDate"), "2026-12-23");
    EXPECT_TRUE(this->log_.contains("key KillNumber holds int but was read as float"));
    // KillNumber has already been read with a wrong type above, so another such read must leave
    // the line count unchanged.
    std::size_t lines = this->log_.lines().size();
    r.getFloat("KillNumber");
    EXPECT_EQ(this->log_.lines().size(), lines) << "one log line per key, not per read";
}

TYPED_TEST(StoreSemantics, DeleteKeyAndDeleteAllLeaveDefaults) {
    auto& s = this->store();
    s.setInt("CopperCoin", 500);
    s.setFloat("E_Audio", 0.3f);
    s.setFloat("B_Audio", 0.4f);
    s.setString("LastDate", "2026-12-23");
    EXPECT_TRUE(s.deleteKey("CopperCoin"));
    // Deleting an absent key counts as success.
    EXPECT_TRUE(s.deleteKey("NeverWritten"));
    this->reopen();
    EXPECT_FALSE(this->store().hasKey("CopperCoin"));
    EXPECT_EQ(this->store().getInt("CopperCoin", 9), 9);
    EXPECT_EQ(this->store().getFloat("E_Audio", 1), 0.3f);

    EXPECT_TRUE(this->store().deleteAll());
    // Checked before and after the reopen: the values must be gone at once, and must not return
    // from the file.
    EXPECT_EQ(this->store().getFloat("E_Audio", 1), 1.0f);
    this->reopen();
    auto& r = this->store();
    EXPECT_TRUE(r.entries().empty());
    EXPECT_EQ(r.getFloat("E_Audio", 1), 1.0f);
    EXPECT_EQ(r.getFloat("B_Audio", 1), 1.0f);
    EXPECT_EQ(r.getString("LastDate"), "");
    r.setInt("CopperCoin", 1);  // the store works on after a delete-all
    this->reopen();
    EXPECT_EQ(this->store().getInt("CopperCoin"), 1);
}

TYPED_TEST(StoreSemantics, EntriesListEveryKeyInByteOrderWithItsType) {
    auto& s = this->store();
    s.setString("b", "二");
    s.setInt("B", 2);
    s.setFloat("a", 0.5f);
    // By bytes the order is "", "B" (0x42), "a" (0x61), "b" (0x62). An order that ignores case
    // would put "a" before "B". The keys are written in another order, so insertion order fails
    // too.
    s.setInt("", 0);  // even an empty key is a key
    EXPECT_TRUE(s.flush());
    this->reopen();
    auto e = this->store().entries();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].key, "");
    EXPECT_EQ(e[1].key, "B");
    EXPECT_EQ(e[1].value, PrefValue(std::int32_t(2)));
    EXPECT_EQ(e[2].key, "a");
    EXPECT_EQ(prefTypeOf(e[2].value), PrefType::Float);
    EXPECT_EQ(e[3].key, "b");
    EXPECT_EQ(e[3].value, PrefValue(std::string("二")));
}

}  // namespace
}  // namespace lf
