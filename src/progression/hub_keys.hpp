// The store keys the hub's stage, difficulty, custom, task and reward panels own, each with
// its type, default and valid range: the rows these panels add to the store's key table.
#pragma once

#include <cstdint>
#include <span>

#include "platform/store/pref_value.hpp"

namespace lf::hub_keys {

struct KeyRow {
    const char* key;
    PrefType type;
    float defaultValue;  // numbers; strings default to empty
    float min, max;      // numbers; ignored for strings
};

// Difficulty, unlock flags, the custom slot in use, daily task, achievements and the gift.
// The custom editor's working values (the Z_ keys) are listed by customFields().
std::span<const KeyRow> keyRows();

constexpr const char* kDifficulty = "Difficulty";
// The custom preset in use, 1..3 (0: none chosen). Kept apart from GameMode, which stays the
// stage panel's mode, so choosing a preset never switches on the fast or eternal-night mode.
constexpr const char* kCustomSlot = "CustomSlot";
constexpr const char* kTaskNum = "TaskNum";
constexpr const char* kTaskDate = "TaskDate";
constexpr const char* kTaskEnd = "TaskEnd";
constexpr const char* kTaskReward = "TaskReward";
constexpr const char* kGift7 = "Gift7";

}  // namespace lf::hub_keys
