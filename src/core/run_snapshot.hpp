// A run in progress, kept so that it outlives the app being closed or killed: what the run
// manager, the player and the skill record hold that a continued run needs (the enemies on
// the field are not kept). encodeRunSnapshot and decodeRunSnapshot are pure: the text the
// store keeps carries its layout version, the payload's length and a keyed checksum (the
// save's key: AntiCheatSystem::SaveKey), and a text that is damaged, cut short, of another
// version, signed with another key, holding values beyond what a run reaches
// (core/run_bounds.hpp) or anything else is refused whole.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/os/keyed_hash.hpp"

namespace lf {

class PrefStore;

// The store key of the kept run.
inline constexpr const char* kKeptRunKey = "RunSnapshot";

// Deletes the kept run (nothing when none is kept).
void forgetKeptRun(PrefStore& store);

struct RunSnapshot {
    // 2 added the seed; 3 signs the text with the save's key. A text of an unsigned layout
    // (1, or 2 with the seed) is read only by decodeUnsignedRunSnapshot, which the migration
    // to signed runs uses once (AntiCheatSystem::MigrationStep).
    static constexpr std::int32_t kVersion = 3;
    static constexpr std::int32_t kOldestVersion = 1;
    static constexpr std::int32_t kLastUnsignedVersion = 2;
    // The run manager's numbers that change as a run goes on (timers and the enemies' grown
    // values), in the order the run keeper lists them (run_keeper.cpp).
    static constexpr std::size_t kManagerNumbers = 40;
    static constexpr int kSkills = 7;

    // The choices the run was started with: it is continued only under the same ones.
    std::int32_t role = 0;        // 0..3
    std::int32_t gameLevel = 0;   // 0..10
    std::int32_t gameMode = 0;    // 0..3
    std::int32_t difficulty = 0;  // 0..4
    std::int32_t customSlot = 0;  // 0..3
    std::int32_t treasure = 999;  // 0..4, 999 none

    // The clock and what the run has earned so far.
    std::int32_t minute = 0;
    std::int32_t second = 0;  // 0..59
    std::int32_t killNumber = 0;
    std::int32_t coinsDue = 0;  // what the settlement would credit at this moment
    // Kills of the kinds the daily tasks count: bride, witch, ghost, stone.
    std::array<std::int32_t, 4> kindKills{};
    std::int32_t useNum = 0;          // item and revive uses left
    std::int32_t sceneTimeClock = 0;  // 0 day, 1 night
    bool isLoop = false;              // the twenty-minute prompt has been answered
    bool isReborn = false;            // the revive of this run is spent
    bool levelUpPending = false;      // a level was gained and its card not taken yet
    bool passivePending = false;      // a fifth level's passive is due
    std::array<float, kManagerNumbers> manager{};

    // The player's stat record, without what an active role skill lends it for a while.
    struct Player {
        std::int32_t level = 1;
        float currentExp = 0.f, maxExp = 100.f, upExp = 1.f;
        float currentHealth = 1.f, maxHealth = 1.f;
        float attackPower = 0.f, defend = 0.f, speed = 0.f, lifeRecover = 0.f, addExp = 0.f;
        float magicPower = 0.f, suckBlood = 0.f, attackDefend = 0.f, petAttackSpeed = 1.f;
        float afterAttackTime = 1.f, attackSpeed = 1.f, attackRange = 1.f;
        bool operator==(const Player&) const = default;
    } player;

    // Skills by number (0 sword .. 6 thunder token): level 0 not learned, 1..5; and the
    // learned ones in the order they were learned (learnedCount of learnOrder).
    std::array<std::uint8_t, kSkills> skillLevel{};
    std::array<std::uint8_t, kSkills> learnOrder{};
    std::uint8_t learnedCount = 0;
    std::int32_t shieldNum = 0;
    float additionalLightningPower = 0.f;
    float treasureWeaponPower = 0.f;  // the treasure weapon's power as it has decayed

    // The seed the run started with (--seed replays it); 0: not known (kept by a build
    // before seeds were kept).
    std::uint64_t seed = 0;

    bool operator==(const RunSnapshot&) const = default;
};

// Why a text was refused.
enum class SnapshotFault : std::uint8_t {
    None,
    Empty,     // nothing kept
    Format,    // not a kept run at all (garbage, a damaged frame)
    Version,   // a layout this build does not read
    Length,    // cut short or with bytes too many
    Checksum,  // a byte changed, or signed with another key
    Values,    // well formed, but holding values no run has
};

struct SnapshotDecode {
    std::optional<RunSnapshot> run;
    SnapshotFault fault = SnapshotFault::None;
};

// The text kept in the store (printable ASCII); the same snapshot gives the same text.
// key: the save's (the same key reads it back).
std::string encodeRunSnapshot(const RunSnapshot& run, const HashKey& key);
// Reads any bytes at all: never reads outside text, allocates nothing, and gives either a
// snapshot whose every value is one a run can hold or the fault, never part of one.
SnapshotDecode decodeRunSnapshot(std::string_view text, const HashKey& key) noexcept;
// A text of an unsigned layout (kOldestVersion to kLastUnsignedVersion, checked by an
// unkeyed FNV-1a), read as decodeRunSnapshot reads one of this layout and held to the same
// bounds of what a run reaches; a text of the signed layout is refused (Version). Seed 0 for
// layout 1.
SnapshotDecode decodeUnsignedRunSnapshot(std::string_view text) noexcept;

// A short name of the fault for the log ("checksum").
const char* snapshotFaultName(SnapshotFault fault);

}  // namespace lf
