// The settlement's second page, the run in numbers: the time alive, kills, most enemies at
// once, final level and damage in a strip; damage, share and kills by who dealt them in a
// table; and two small charts, kills in each game minute (bars) and the player's level over
// the run (a line). Built hidden beside the settlement's own panel; filled from the run's
// recorder when the settlement first shows; the page buttons and keys turn to it and back.
#pragma once

#include <string>

#include "platform/scene/math.hpp"

namespace lf {

class GameObject;
class RunRecord;

namespace settlement_details {
// Object paths from the scene's roots, for tests and tools.
constexpr const char* kPage = "Menus/deathMenu/详情";
constexpr const char* kOpen = "Menus/deathMenu/面板/OpenDetails";
constexpr const char* kBack = "Menus/deathMenu/详情/面板/CloseDetails";
// The strip's figures: each a group with its caption "名" and value "值".
constexpr const char* kStrip = "Menus/deathMenu/详情/面板/概要";
// Rows "行0", "行1", ... (most damage first), each with "来源", "伤害", "占比", "斩杀".
constexpr const char* kTable = "Menus/deathMenu/详情/面板/表";
// The charts' plotting frames: bars "柱0".. (one per game minute), the line's points
// "点0".. and segments "线0"..; each with its value labels "顶值", "底值" and minutes "分i".
constexpr const char* kKillChart = "Menus/deathMenu/详情/面板/斩妖图/图框";
constexpr const char* kLevelChart = "Menus/deathMenu/详情/面板/等级图/图框";
// The run's seed ("本局种子：N"), shown when the run has a keeper.
constexpr const char* kSeed = "Menus/deathMenu/详情/面板/种子";
constexpr Vec2 kPanelSize{1680.f, 960.f};
}  // namespace settlement_details

// Builds the page under the settlement's root (hidden), the button on the settlement's own
// panel that opens it, its button back, and the page switching (SettlementPages).
GameObject& buildSettlementDetails(GameObject& root, GameObject& firstPage);

// Fills the page from a record (the settlement does it once, at its first frame).
void fillSettlementDetails(GameObject& page, const RunRecord& record);

// An amount as the page shows it: whole numbers up to 9999, then in 万 and 亿 with one
// decimal ("1.2万", "3亿").
std::string formatAmount(double v);

}  // namespace lf
