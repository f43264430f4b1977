// The names the player reads for the five enemy kinds, one place for every screen that
// names them (the handbook, the custom editor; the daily tasks' texts use the same words).
#pragma once

namespace lf::enemy_names {

constexpr const char* kZombie = "僵尸";
constexpr const char* kWitch = "女巫";
constexpr const char* kGhost = "幽魂";
constexpr const char* kStone = "石像";
constexpr const char* kBride = "鬼新娘";

}  // namespace lf::enemy_names
