// The names of the store keys the hub's difficulty, custom, task and reward panels own; their
// types, defaults and valid ranges are rows of the game's key table (services/saved_keys.hpp).
#pragma once

namespace lf::hub_keys {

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
