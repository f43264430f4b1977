// The main menu's handbook (MonsterHandbook): the roles' and enemies' figures large on paper,
// each with its name and a two-line description, chosen by tab and entry button.
#pragma once

namespace lf {

class GameObject;
class MonsterHandbook;

namespace handbook_panel {
// Paths below the panel's root.
constexpr const char* kRoleTab = "面板/RoleBtn";
constexpr const char* kEnemyTab = "面板/EnemyBtn";
constexpr const char* kRolePanel = "面板/rolePanel";
constexpr const char* kEnemyPanel = "面板/enemyPanel";
constexpr const char* kName = "面板/roleName";
constexpr const char* kInfo = "面板/roleInfo";
constexpr const char* kClose = "面板/关闭";
// The entry buttons: rolePanel/role1 .. role4, enemyPanel/role6 .. role10.
// Each entry's figure, a sprite of the game's own art (none for the gap at 4).
constexpr const char* kFigures[10] = {
    "role.zhengyi.idle0",
    "role.qianhe.idle0",
    "role.simu.idle0",
    "role.shijian.idle0",
    "",
    "enemy.zombie.hop0",
    "enemy.stone.walk0",
    "enemy.ghost.float0",
    "enemy.witch.walk0",
    "enemy.bride.walk0",
};
}  // namespace handbook_panel

// Builds the panel, hidden, as a child named "monsterHandbook" of the canvas object; close
// runs `onClose`. Returns its controller.
MonsterHandbook& buildHandbookPanel(GameObject& canvas);

}  // namespace lf
