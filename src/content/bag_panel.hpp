// The run's bag panel over the pause menu: the goods held (one entry each, from the goods
// table), the detail panel of the selected good with its use button, the run's uses left,
// and the way back. Wired into MenuControl2 (myBag), whose pause-menu button it reveals.
#pragma once

namespace lf {

class GameObject;
class MenuControl2;
struct PackageTable;

namespace bag_panel {
constexpr const char* kRoot = "Menus/myBag";
constexpr const char* kEntries = "Menus/myBag/面板/物品";
constexpr const char* kDetail = "Menus/myBag/面板/itemPanel";
constexpr const char* kItemName = "Menus/myBag/面板/itemPanel/itemName";
constexpr const char* kUse = "Menus/myBag/面板/itemPanel/UseMyBag";
constexpr const char* kUseNum = "Menus/myBag/面板/useNumText";
constexpr const char* kClose = "Menus/myBag/面板/CloseMyBag";
// An entry's path below kEntries is its good's id as text ("物品/2").
}  // namespace bag_panel

// The six goods of the bag (ids 0 to 5), as the shop names them.
const PackageTable& packageTable();

// Builds the bag (hidden) under the menus' canvas, with its controller (MyBagCtrl).
GameObject& buildBagPanel(GameObject& canvas, MenuControl2& menu);

}  // namespace lf
