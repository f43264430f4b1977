// Where the developer panel joins the scenes, and whether this program carries it at all:
// the build setting LINGFU_DEVELOPER_PANEL picks which of the two definitions the program
// links (src/build_choices/developer_panel_on.cpp or _off.cpp). Without it the panel, its
// hidden button and the control that reveals them are not in the program, not merely hidden.
#pragma once

namespace lf {

class GameObject;
class MenuControl2;
class SelectRoleMenu;

// Whether this program carries the developer panel.
bool developerPanelBuilt();
// The hub's panel, its hidden button and the reveal on the version text; nothing without it.
void addDeveloperPanelToHub(GameObject& canvas, SelectRoleMenu& menu, GameObject& version);
// The run's, on the menus' canvas with the reveal on the time compass; nothing without it.
void addDeveloperPanelToRun(GameObject& menusCanvas, MenuControl2& menu);

}  // namespace lf
