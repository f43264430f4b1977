// Stored values checked at the door: every key of the table reads as its default when what
// is stored cannot be used, says so once, and leaves the stored value alone.
#include "services/saved_data.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "content/run_scene.hpp"
#include "core/globalmanager.hpp"
#include "harness/scene_harness.hpp"
#include "platform/os/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "platform/store/save_notes.hpp"
#include "player/player_controller.hpp"

namespace lf {
namespace {

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(SavedKeys, EveryKeyIsListedOnceAndItsDefaultIsAValueItMayHold) {
    std::set<std::string_view> names;
    for (const SavedKey& k : kSavedKeys) {
        SCOPED_TRACE(std::string(k.name));
        EXPECT_TRUE(names.insert(k.name).second) << "listed twice";
        EXPECT_LE(k.min, k.max);
        PrefValue fallback = std::string();
        if (k.type == PrefType::Int) fallback = std::int32_t(k.fallback);
        if (k.type == PrefType::Float) fallback = float(k.fallback);
        EXPECT_TRUE(SavedData::usable(k, fallback));
    }
}

// A talent's float bonus is the single-precision sum of its increments: five of them must
// read back as bought, a sixth is more than the talent can give.
TEST(SavedKeys, AFloatTalentBoughtToLevelFiveReadsBackAndASixthLevelDoesNot) {
    struct Talent {
        FloatKey key;
        float step;
    };
    const Talent talents[] = {
        {"T_SpeedNum", 0.03f},       {"T_LifeNum", 0.2f},           {"T_ExpNum", 0.1f},
        {"T_AttackSpeedNum", 0.1f},  {"T_AttackRangeNum", 0.1f},    {"T_SuckBloodNum", 0.2f},
        {"T_AttackDefendNum", 0.1f}, {"T_PetAttackSpeedNum", 0.1f},
    };
    for (auto [key, step] : talents) {
        SCOPED_TRACE(std::string(key.spec().name));
        MemoryPrefStore store;
        float sum = 0.f;
        for (int level = 0; level < 5; ++level) sum += step;
        store.setFloat(key.spec().name, sum);
        EXPECT_EQ(SavedData(&store, nullptr).getFloat(key), sum);
        store.setFloat(key.spec().name, sum + step);
        EXPECT_EQ(SavedData(&store, nullptr).getFloat(key), 0.f);
    }
}

struct BadValue {
    const char* what;
    PrefValue value;
};

const BadValue kBadValues[] = {
    {"NaN", kNan},
    {"+inf", kInf},
    {"-inf", -kInf},
    {"negative", -120},
    {"negative float", -0.5f},
    {"huge", 2147483647},
    {"huge float", 1e30f},
    {"a fraction", 0.5f},
    {"text", std::string("5")},
};

void store(MemoryPrefStore& s, std::string_view key, const PrefValue& value) {
    if (auto* i = std::get_if<std::int32_t>(&value)) s.setInt(key, *i);
    if (auto* f = std::get_if<float>(&value)) s.setFloat(key, *f);
    if (auto* t = std::get_if<std::string>(&value)) s.setString(key, *t);
}

// Stores each bad value under key and reads it three times through read, which must give the
// default every time; one log line names the key and the stored value stays.
template <class Read>
void expectEveryBadValueReadsAsDefault(std::string_view key, Read read,
                                       std::initializer_list<std::string_view> usable = {}) {
    for (const BadValue& b : kBadValues) {
        if (std::find(usable.begin(), usable.end(), b.what) != usable.end()) continue;
        SCOPED_TRACE(std::string(key) + " holding " + b.what);
        MemoryPrefStore s;
        Log log(false);
        SaveNotes notes;
        store(s, key, b.value);
        SavedData saved(&s, &log, &notes);
        for (int i = 0; i < 3; ++i) read(saved);
        ASSERT_EQ(log.lines().size(), 1u) << "one line per key";
        EXPECT_NE(log.lines()[0].find(key), std::string::npos) << log.lines()[0];
        ASSERT_NE(s.find(key), nullptr);
        EXPECT_EQ(s.find(key)->index(), b.value.index()) << "nothing is written back";
    }
}

TEST(SavedData, AnUnusableValueReadsAsTheDefaultIsLoggedOnceAndStaysStored) {
    // One key of each kind: a count, a level, a flag, a number with a "none" marker, a float
    // bonus and a volume whose default is 1.
    expectEveryBadValueReadsAsDefault(
        "CopperCoin", [](SavedData& d) { EXPECT_EQ(d.getInt("CopperCoin"), 0); }, {"huge"});
    expectEveryBadValueReadsAsDefault(
        "GameLevel", [](SavedData& d) { EXPECT_EQ(d.findInt("GameLevel"), std::nullopt); });
    expectEveryBadValueReadsAsDefault("TestSwitch",
                                      [](SavedData& d) { EXPECT_EQ(d.getInt("TestSwitch"), 0); });
    expectEveryBadValueReadsAsDefault("Treasure",
                                      [](SavedData& d) { EXPECT_EQ(d.getInt("Treasure"), 0); });
    expectEveryBadValueReadsAsDefault(
        "T_SpeedNum", [](SavedData& d) { EXPECT_EQ(d.getFloat("T_SpeedNum"), 0.f); },
        {"a fraction"} /* 0.5 is above 0.15 but tested as out of range by "huge float" */);
    expectEveryBadValueReadsAsDefault(
        "E_Audio", [](SavedData& d) { EXPECT_EQ(d.getFloat("E_Audio"), 1.f); }, {"a fraction"});
}

TEST(SavedData, UsableValuesReadAsStoredAcrossTheTwoNumberTypes) {
    MemoryPrefStore s;
    Log log(false);
    SavedData saved(&s, &log);
    EXPECT_EQ(saved.getFloat("E_Audio"), 1.f) << "absent: the default";
    EXPECT_FALSE(saved.has("E_Audio"));
    s.setInt("Treasure", 999);         // the "none" marker beyond 0..4
    s.setFloat("CopperCoin", 5000.f);  // a whole number written as float keeps the wallet
    s.setInt("E_Audio", 0);
    s.setFloat("T_SpeedNum", 0.15f);
    s.setInt("GameLevel", 10);
    EXPECT_EQ(saved.getInt("Treasure"), 999);
    EXPECT_EQ(saved.getInt("CopperCoin"), 5000);
    EXPECT_EQ(saved.getFloat("E_Audio"), 0.f);
    EXPECT_EQ(saved.getFloat("T_SpeedNum"), 0.15f);
    EXPECT_EQ(saved.findInt("GameLevel"), 10);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(SavedData(nullptr, &log).getFloat("B_Audio"), 1.f) << "no store: the default";
    // A name made while the game runs finds its key only with the key's type.
    s.setInt("Treasure03", 1);
    ASSERT_TRUE(IntKey::named("Treasure03"));
    EXPECT_EQ(saved.getInt(*IntKey::named("Treasure03")), 1);
    EXPECT_FALSE(IntKey::named("Treasure05"));
    EXPECT_FALSE(IntKey::named("E_Audio"));
}

// Every key the game reads holding the same bad value, then a run: it plays, and the player
// starts from the values of a fresh save.
TEST(SavedData, ARunOnASaveFullOfBadValuesPlaysFromTheDefaults) {
    auto play = [](const PrefValue* bad) {
        test::SceneHarness h(5);
        if (bad)
            for (const SavedKey& k : kSavedKeys) store(h.store, k.name, *bad);
        h.build(buildRunScene);
        PlayerController* p = Globalmanager::player;
        EXPECT_NE(p, nullptr);
        if (!p) return std::vector<float>{};
        std::vector<float> start = {
            p->maxHealth,   p->currentHealth, p->attackPower,  p->defend,        p->speed,
            p->lifeRecover, p->magicPower,    p->addExp,       p->attackSpeed,   p->afterAttackTime,
            p->attackRange, p->suckBlood,     p->attackDefend, p->petAttackSpeed};
        h.input.setGamepadAxes(1.f, 0.5f);  // walk: a position that is not finite would show
        h.stepSeconds(5.f);
        EXPECT_TRUE(std::isfinite(p->transform().position().x));
        EXPECT_TRUE(std::isfinite(p->currentHealth));
        return start;
    };
    const std::vector<float> fresh = play(nullptr);
    for (const BadValue& b : kBadValues) {
        SCOPED_TRACE(b.what);
        EXPECT_EQ(play(&b.value), fresh);
    }
}

}  // namespace
}  // namespace lf
