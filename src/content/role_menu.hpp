// The attribute panel as scene content: the overlay "roleMenu" on the run's menus canvas with
// the role's portrait and name and a label per stat, wired into MenuControl2 (roleMenu) and
// into the treasure system's two attack read-outs (the treasure weapon's power replaces the
// attack row while treasure 0 is equipped).
#pragma once

namespace lf {

class GameObject;
class MenuControl2;
class RoleMenuControl;
class TreasureSystem;

namespace role_menu {
constexpr const char* kPanel = "Menus/roleMenu";
constexpr const char* kClose = "Menus/roleMenu/面板/CloseRoleMenu";
constexpr const char* kAttackRow = "Menus/roleMenu/面板/attackText1";
constexpr const char* kTreasureRow = "Menus/roleMenu/面板/attackText2";
}  // namespace role_menu

// Builds the hidden panel under the canvas and sets menu.roleMenu.
RoleMenuControl& buildRoleMenu(GameObject& canvas, MenuControl2& menu);

// Gives the treasure system the panel's two attack rows and the treasure power label.
void wireTreasureRows(GameObject& roleMenu, TreasureSystem& treasure);

}  // namespace lf
