/*
 * Holds the hub panels' rows of the key table and hands them out as a read-only view. Each row
 * gives a key's name, type, default and range, so a key added to the hub needs its row here.
 */
#include "progression/hub_keys.hpp"

namespace lf::hub_keys {

namespace {
constexpr PrefType I = PrefType::Int;
constexpr PrefType S = PrefType::String;
constexpr float kCount = 2147483647.f;

// After the type come the default, the minimum and the maximum: Difficulty starts at 0 and may
// hold 0 to 4. Flags run 0 to 1, and the text rows leave all three numbers at 0.
constexpr KeyRow kRows[] = {
    {"Difficulty", I, 0, 0, 4},    {"Difficulty1", I, 0, 0, 1},   {"Difficulty2", I, 0, 0, 1},
    {"Difficulty3", I, 0, 0, 1},   {"Difficulty4", I, 0, 0, 1},   {"Difficulty5", I, 0, 0, 1},
    {"CustomSlot", I, 0, 0, 3},    {"GameMode01", S, 0, 0, 0},    {"GameMode02", S, 0, 0, 0},
    {"GameMode03", S, 0, 0, 0},    {"TaskNum", I, 0, 0, 9},       {"TaskDate", S, 0, 0, 0},
    {"TaskEnd", I, 0, 0, 1},       {"TaskReward", I, 0, 0, 1},    {"task00", I, 0, 0, kCount},
    {"task01", I, 0, 0, kCount},   {"task02", I, 0, 0, kCount},   {"task03", I, 0, 0, kCount},
    {"task04", I, 0, 0, kCount},   {"task05", I, 0, 0, kCount},   {"task06", I, 0, 0, kCount},
    {"task07", I, 0, 0, kCount},   {"task08", I, 0, 0, kCount},   {"task09", I, 0, 0, kCount},
    {"Achievement01", I, 0, 0, 1}, {"Achievement02", I, 0, 0, 1}, {"Achievement03", I, 0, 0, 1},
    {"Achievement04", I, 0, 0, 1}, {"Achievement05", I, 0, 0, 1}, {"Achievement06", I, 0, 0, 1},
    {"Achievement07", I, 0, 0, 1}, {"Achievement08", I, 0, 0, 1}, {"Achievement09", I, 0, 0, 1},
    {"Achievement10", I, 0, 0, 1}, {"Achievement11", I, 0, 0, 1}, {"Achievement12", I, 0, 0, 1},
    {"Achievement13", I, 0, 0, 1}, {"Achievement14", I, 0, 0, 1}, {"Achievement15", I, 0, 0, 1},
    {"Achievement16", I, 0, 0, 1}, {"Achievement17", I, 0, 0, 1}, {"Achievement18", I, 0, 0, 1},
    {"Gift7", I, 0, 0, 1},
};
}  // namespace

// The span points at a table with static storage, so callers may keep it.
std::span<const KeyRow> keyRows() {
    return kRows;
}

}  // namespace lf::hub_keys
