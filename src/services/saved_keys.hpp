// Every stored key the game reads or writes: its type, the value a read gives when the key is
// absent or holds something unusable, and the values it may hold. A key is added here, one line
// in its group, before any code reads or writes it: reads and writes name their key from this
// table (saved_data.hpp) and do not compile for a key that is missing or used with another type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "content/values/difficulty_values.hpp"
#include "platform/store/pref_value.hpp"

namespace lf {

struct SavedKey {
    std::string_view name;
    PrefType type;
    double fallback = 0;  // the default; numbers only (strings default to "")
    double min = 0;       // numbers: the valid values, both ends included
    double max = 0;
    bool hasExtra = false;  // one more valid number outside min..max (a "none" marker)
    double extra = 0;
};

constexpr SavedKey intKey(std::string_view name, std::int32_t fallback, std::int32_t min,
                          std::int32_t max) {
    return {name, PrefType::Int, double(fallback), double(min), double(max)};
}
constexpr SavedKey intKey(std::string_view name, std::int32_t fallback, std::int32_t min,
                          std::int32_t max, std::int32_t extra) {
    return {name, PrefType::Int, double(fallback), double(min), double(max), true, double(extra)};
}
constexpr SavedKey floatKey(std::string_view name, double fallback, double min, double max) {
    return {name, PrefType::Float, fallback, min, max};
}
constexpr SavedKey stringKey(std::string_view name) {
    return {name, PrefType::String};
}

inline constexpr std::int32_t kAnyCount = std::numeric_limits<std::int32_t>::max();

// Talent bonuses go up to their value at level 5 (five single-precision additions of the
// increment, which may land a hair above it: the reader allows for that). The stage modifiers
// go up to the largest value of the stage table.
inline constexpr SavedKey kSavedKeys[] = {
    // Wallet and run totals
    intKey("CopperCoin", 0, 0, kAnyCount),
    intKey("GoldIngot", 0, 0, kAnyCount),
    intKey("KillNumber", 0, 0, kAnyCount),
    // Stages and modes (GameMode may also hold 3, once the third custom slot)
    intKey("GameLevel", 0, 0, 10),
    intKey("GameLevelMax", 0, 0, 10),
    intKey("GameLevelEnd", 0, 0, 1),
    intKey("GameMode", 0, 0, 3),
    floatKey("D_EnemyHealth", 0, 0, 0.8),
    floatKey("D_EnemyAttack", 0, 0, 0.4),
    floatKey("D_EnemyDefend", 0, 0, 5),
    floatKey("D_EnemySpeed", 0, 0, 0.2),
    floatKey("D_EnemyGenerateSpeed", 0, 0, 0.3),
    // Roles (Role1 is created as 1 by the hub's role selector)
    intKey("Role", 0, 0, 3),
    intKey("Role1", 0, 0, 1),
    intKey("Role2", 0, 0, 1),
    intKey("Role3", 0, 0, 1),
    intKey("Role4", 0, 0, 1),
    // Talent levels (the hub's talent panel) and the copper paid for them, refunded on reset
    intKey("T_HealthLevel", 0, 0, 5),
    intKey("T_AttackLevel", 0, 0, 5),
    intKey("T_DefendLevel", 0, 0, 5),
    intKey("T_SpeedLevel", 0, 0, 5),
    intKey("T_LifeLevel", 0, 0, 5),
    intKey("T_MagicLevel", 0, 0, 5),
    intKey("T_ExpLevel", 0, 0, 5),
    intKey("T_AttackSpeedLevel", 0, 0, 5),
    intKey("T_AttackRangeLevel", 0, 0, 5),
    intKey("T_SuckBloodLevel", 0, 0, 5),
    intKey("T_AttackDefendLevel", 0, 0, 5),
    intKey("T_PetAttackSpeedLevel", 0, 0, 5),
    intKey("T_CoinCount", 0, 0, kAnyCount),
    // Talent bonuses
    intKey("T_HealthNum", 0, 0, 100),
    intKey("T_AttackNum", 0, 0, 15),
    intKey("T_DefendNum", 0, 0, 5),
    intKey("T_MagicNum", 0, 0, 20),
    floatKey("T_SpeedNum", 0, 0, 0.15),
    floatKey("T_LifeNum", 0, 0, 1),
    floatKey("T_ExpNum", 0, 0, 0.5),
    floatKey("T_AttackSpeedNum", 0, 0, 0.5),
    floatKey("T_AttackRangeNum", 0, 0, 0.5),
    floatKey("T_SuckBloodNum", 0, 0, 1),
    floatKey("T_AttackDefendNum", 0, 0, 0.5),
    floatKey("T_PetAttackSpeedNum", 0, 0, 0.5),
    // Goods and treasures: Treasure is the equipped one, 999 none
    intKey("RebornNum", 0, 0, kAnyCount),
    intKey("GodSpeedNum", 0, 0, kAnyCount),
    intKey("BreadNum", 0, 0, kAnyCount),
    intKey("ViolentPotionNum", 0, 0, kAnyCount),
    intKey("SolidPotionNum", 0, 0, kAnyCount),
    intKey("LifePotionNum", 0, 0, kAnyCount),
    intKey("Treasure", 0, 0, 4, 999),
    intKey("Treasure00", 0, 0, 1),
    intKey("Treasure01", 0, 0, 1),
    intKey("Treasure02", 0, 0, 1),
    intKey("Treasure03", 0, 0, 1),
    intKey("Treasure04", 0, 0, 1),
    // Difficulty, the custom preset in use and the presets (JSON text), the daily task,
    // achievements and the gift
    intKey("Difficulty", 0, 0, 4),
    intKey("Difficulty1", 0, 0, 1),
    intKey("Difficulty2", 0, 0, 1),
    intKey("Difficulty3", 0, 0, 1),
    intKey("Difficulty4", 0, 0, 1),
    intKey("Difficulty5", 0, 0, 1),
    intKey("CustomSlot", 0, 0, 3),
    stringKey("GameMode01"),
    stringKey("GameMode02"),
    stringKey("GameMode03"),
    intKey("TaskNum", 0, 0, 9),
    stringKey("TaskDate"),
    intKey("TaskEnd", 0, 0, 1),
    intKey("TaskReward", 0, 0, 1),
    intKey("task00", 0, 0, kAnyCount),
    intKey("task01", 0, 0, kAnyCount),
    intKey("task02", 0, 0, kAnyCount),
    intKey("task03", 0, 0, kAnyCount),
    intKey("task04", 0, 0, kAnyCount),
    intKey("task05", 0, 0, kAnyCount),
    intKey("task06", 0, 0, kAnyCount),
    intKey("task07", 0, 0, kAnyCount),
    intKey("task08", 0, 0, kAnyCount),
    intKey("task09", 0, 0, kAnyCount),
    intKey("Achievement01", 0, 0, 1),
    intKey("Achievement02", 0, 0, 1),
    intKey("Achievement03", 0, 0, 1),
    intKey("Achievement04", 0, 0, 1),
    intKey("Achievement05", 0, 0, 1),
    intKey("Achievement06", 0, 0, 1),
    intKey("Achievement07", 0, 0, 1),
    intKey("Achievement08", 0, 0, 1),
    intKey("Achievement09", 0, 0, 1),
    intKey("Achievement10", 0, 0, 1),
    intKey("Achievement11", 0, 0, 1),
    intKey("Achievement12", 0, 0, 1),
    intKey("Achievement13", 0, 0, 1),
    intKey("Achievement14", 0, 0, 1),
    intKey("Achievement15", 0, 0, 1),
    intKey("Achievement16", 0, 0, 1),
    intKey("Achievement17", 0, 0, 1),
    intKey("Achievement18", 0, 0, 1),
    intKey("Gift7", 0, 0, 1),
    // Rewarded adverts: the day's adverts left and the day they belong to
    intKey("AdvCount", 20, 0, 20),
    stringKey("LastDate"),
    // The copper balance's checksum and the save's salt (read as they are by the anti-tamper
    // watch)
    stringKey("CopperCoinCheck"),
    stringKey("CopperCoinSalt"),
    // Settings
    floatKey("E_Audio", 1, 0, 1),
    floatKey("B_Audio", 1, 0, 1),
    intKey("TestSwitch", 0, 0, 1),
    // Comfort settings: the step chosen of each (services/comfort_settings.hpp lists the steps)
    intKey("C_FrameRate", 2, 0, 2),
    intKey("C_StickSize", 1, 0, 2),
    intKey("C_StickAlpha", 2, 0, 2),
    intKey("C_LeftHanded", 0, 0, 1),
    intKey("C_DamageNum", 1, 0, 1),
    intKey("C_ScreenFlash", 2, 0, 2),
    intKey("C_TextSize", 0, 0, 1),
    intKey("C_AutoAttack", 1, 0, 1),
    // The desktop window as the player left it: its size in window points, and whether it
    // filled the screen (shell/window_memory.hpp)
    intKey("WindowWidth", 1280, 320, 16384),
    intKey("WindowHeight", 720, 240, 16384),
    intKey("Fullscreen", 0, 0, 1),
    // Housekeeping: the saved-data layout version (the migration brings it to 3)
    intKey("Version", 0, 0, 3),
    // The run in progress, kept to be continued after the app was closed or killed (the
    // text of core/run_snapshot.hpp; absent when no run is unfinished)
    stringKey("RunSnapshot"),
    // The custom preset being edited: the editor's working values (progression/custom_date.hpp
    // takes each one's type, reset and range from its row here, and checks them where it reads
    // them)
    intKey("Z_SceneTime", 0, 0, 2),
    intKey("Z_GameSpeed", 0, 0, 1),
    intKey("Z_GoodsGeneratingTime", 60, 0, std::int32_t(difficulty_values::kMaxSecond)),
    floatKey("Z_EnemyHealth", 0, 0, difficulty_values::kMaxModifier),
    floatKey("Z_EnemyAttack", 0, 0, difficulty_values::kMaxModifier),
    floatKey("Z_EnemyDefend", 0, 0, difficulty_values::kMaxDefend),
    floatKey("Z_EnemySpeed", 0, 0, difficulty_values::kMaxModifier),
    floatKey("Z_EnemyNightAttack", 0, 0, difficulty_values::kMaxModifier),
    floatKey("Z_EnemyGenerateSpeed", 0, 0, difficulty_values::kMaxModifier),
    floatKey("Z_ZombieBaseHealth", 30, 0, difficulty_values::kMaxStat),
    floatKey("Z_ZombieBaseAttack", 20, 0, difficulty_values::kMaxStat),
    floatKey("Z_ZombieBaseSpeed", 1, 0, difficulty_values::kMaxStat),
    floatKey("Z_ZombieBaseExp", 10, 0, difficulty_values::kMaxStat),
    floatKey("Z_ZombieGrowHealth", 5, 0, difficulty_values::kMaxStat),
    floatKey("Z_ZombieGrowAttack", 3, 0, difficulty_values::kMaxStat),
    floatKey("Z_ZombieGrowSpeed", 0.1, 0, difficulty_values::kMaxStat),
    floatKey("Z_ZombieGrowExp", 1, 0, difficulty_values::kMaxStat),
    intKey("Z_ZombieNum", 70, 0, std::int32_t(difficulty_values::kMaxCount)),
    intKey("Z_ZombieGeneratingNode", 0, 0, std::int32_t(difficulty_values::kMaxSecond)),
    floatKey("Z_WitchBaseHealth", 40, 0, difficulty_values::kMaxStat),
    floatKey("Z_WitchBaseAttack", 20, 0, difficulty_values::kMaxStat),
    floatKey("Z_WitchBaseSpeed", 1, 0, difficulty_values::kMaxStat),
    floatKey("Z_WitchBaseExp", 50, 0, difficulty_values::kMaxStat),
    floatKey("Z_WitchGrowHealth", 5, 0, difficulty_values::kMaxStat),
    floatKey("Z_WitchGrowAttack", 5, 0, difficulty_values::kMaxStat),
    floatKey("Z_WitchGrowSpeed", 0.1, 0, difficulty_values::kMaxStat),
    floatKey("Z_WitchGrowExp", 5, 0, difficulty_values::kMaxStat),
    intKey("Z_WitchNum", 10, 0, std::int32_t(difficulty_values::kMaxCount)),
    intKey("Z_WitchGeneratingNode", 180, 0, std::int32_t(difficulty_values::kMaxSecond)),
    floatKey("Z_GhostBaseHealth", 20, 0, difficulty_values::kMaxStat),
    floatKey("Z_GhostBaseAttack", 30, 0, difficulty_values::kMaxStat),
    floatKey("Z_GhostBaseSpeed", 1, 0, difficulty_values::kMaxStat),
    floatKey("Z_GhostBaseExp", 30, 0, difficulty_values::kMaxStat),
    floatKey("Z_GhostGrowHealth", 3, 0, difficulty_values::kMaxStat),
    floatKey("Z_GhostGrowAttack", 5, 0, difficulty_values::kMaxStat),
    floatKey("Z_GhostGrowSpeed", 0.1, 0, difficulty_values::kMaxStat),
    floatKey("Z_GhostGrowExp", 3, 0, difficulty_values::kMaxStat),
    intKey("Z_GhostNum", 10, 0, std::int32_t(difficulty_values::kMaxCount)),
    intKey("Z_GhostGeneratingNode", 300, 0, std::int32_t(difficulty_values::kMaxSecond)),
    floatKey("Z_StoneBaseHealth", 200, 0, difficulty_values::kMaxStat),
    floatKey("Z_StoneBaseAttack", 20, 0, difficulty_values::kMaxStat),
    floatKey("Z_StoneBaseSpeed", 1, 0, difficulty_values::kMaxStat),
    floatKey("Z_StoneBaseExp", 50, 0, difficulty_values::kMaxStat),
    floatKey("Z_StoneGrowHealth", 10, 0, difficulty_values::kMaxStat),
    floatKey("Z_StoneGrowAttack", 2, 0, difficulty_values::kMaxStat),
    floatKey("Z_StoneGrowSpeed", 0.1, 0, difficulty_values::kMaxStat),
    floatKey("Z_StoneGrowExp", 5, 0, difficulty_values::kMaxStat),
    intKey("Z_StoneNum", 10, 0, std::int32_t(difficulty_values::kMaxCount)),
    intKey("Z_StoneGeneratingNode", 600, 0, std::int32_t(difficulty_values::kMaxSecond)),
    floatKey("Z_BrideBaseHealth", 1000, 0, difficulty_values::kMaxStat),
    floatKey("Z_BrideBaseAttack", 50, 0, difficulty_values::kMaxStat),
    floatKey("Z_BrideBaseSpeed", 1, 0, difficulty_values::kMaxStat),
    floatKey("Z_BrideBaseExp", 1000, 0, difficulty_values::kMaxStat),
    floatKey("Z_BrideGrowHealth", 500, 0, difficulty_values::kMaxStat),
    floatKey("Z_BrideGrowAttack", 25, 0, difficulty_values::kMaxStat),
    floatKey("Z_BrideGrowSpeed", 0.1, 0, difficulty_values::kMaxStat),
    floatKey("Z_BrideGrowExp", 500, 0, difficulty_values::kMaxStat),
    intKey("Z_BrideNum", 1, 0, std::int32_t(difficulty_values::kMaxCount)),
    intKey("Z_BrideGeneratingNode", 300, 0, std::int32_t(difficulty_values::kMaxSecond)),
};

inline constexpr std::size_t kSavedKeyCount = std::size(kSavedKeys);

// The row named name, or null when the table has none (no name is in it twice).
constexpr const SavedKey* findSavedKey(std::string_view name) {
    for (const SavedKey& k : kSavedKeys)
        if (k.name == name) return &k;
    return nullptr;
}

// Reached only at compile time, for a key the table lacks or holds with another type: the
// compiler names this function in its error.
void savedKeyMissingFromTheTableOrOfAnotherType();

// type: a PrefType, or 0 for any.
consteval std::size_t savedKeyIndex(std::string_view name, int type) {
    for (std::size_t i = 0; i < kSavedKeyCount; ++i)
        if (kSavedKeys[i].name == name && (type == 0 || int(kSavedKeys[i].type) == type)) return i;
    savedKeyMissingFromTheTableOrOfAnotherType();
    return kSavedKeyCount;
}

// A key of the table, found when the program is compiled: SavedKeyOf<PrefType::Int>("Role").
template <PrefType Type>
class SavedKeyOf {
public:
    consteval SavedKeyOf(const char* name) : index_(savedKeyIndex(name, int(Type))) {}
    // The key named name, found when the program runs (names made from a number, such as
    // "Treasure03"); nothing when the table has no such key of this type.
    static std::optional<SavedKeyOf> named(std::string_view name) {
        const SavedKey* k = findSavedKey(name);
        if (!k || k->type != Type) return std::nullopt;
        return SavedKeyOf(std::size_t(k - kSavedKeys));
    }
    constexpr const SavedKey& spec() const { return kSavedKeys[index_]; }
    constexpr std::size_t index() const { return index_; }

private:
    explicit SavedKeyOf(std::size_t index) : index_(index) {}
    std::size_t index_;
};

using IntKey = SavedKeyOf<PrefType::Int>;
using FloatKey = SavedKeyOf<PrefType::Float>;
using StringKey = SavedKeyOf<PrefType::String>;

// A key of any type, for presence checks.
class AnySavedKey {
public:
    consteval AnySavedKey(const char* name) : index_(savedKeyIndex(name, 0)) {}
    template <PrefType Type>
    constexpr AnySavedKey(SavedKeyOf<Type> key) : index_(key.index()) {}
    constexpr const SavedKey& spec() const { return kSavedKeys[index_]; }

private:
    std::size_t index_;
};

// Names that saves of older layouts hold and the game no longer reads: the migration and the
// hub's clean-up remove them, nothing writes them.
inline constexpr std::string_view kRetiredKeys[] = {
    // Before layout 2: the stage modes and difficulties of the old hub
    "GameMode1",
    "GameMode2",
    "GameMode3",
    "D_EnemyNightAttack",
    // Rows of old versions the gift panel tidies away
    "AdvCount1",
    "AdvCount2",
    "EnemyNum",
    "LifeTime",
    "Gift",
    "Gift1",
    "Gift2",
    "Gift3",
    "Gift4",
    "Gift5",
    "Gift6",
};

// Reached only at compile time, for a name that is neither a key of the table nor retired.
void removedKeyNeitherInTheTableNorRetired();

consteval std::string_view removableKeyName(std::string_view name) {
    for (const SavedKey& k : kSavedKeys)
        if (k.name == name) return k.name;
    for (std::string_view r : kRetiredKeys)
        if (r == name) return r;
    removedKeyNeitherInTheTableNorRetired();
    return {};
}

// A key the game may remove: a key of the table or a retired name.
class RemovableKey {
public:
    consteval RemovableKey(const char* name) : name_(removableKeyName(name)) {}
    template <PrefType Type>
    constexpr RemovableKey(SavedKeyOf<Type> key) : name_(key.spec().name) {}
    // The key named name, found when the program runs; nothing when it is neither.
    static std::optional<RemovableKey> named(std::string_view name) {
        if (const SavedKey* k = findSavedKey(name)) return RemovableKey(k->name, 0);
        for (std::string_view r : kRetiredKeys)
            if (r == name) return RemovableKey(r, 0);
        return std::nullopt;
    }
    constexpr std::string_view name() const { return name_; }

private:
    constexpr RemovableKey(std::string_view name, int) : name_(name) {}
    std::string_view name_;
};

}  // namespace lf
