// The run's overlays, built on one canvas above the HUD and wired into MenuControl2: the
// pause button and menu, the options (Options2), the level-up overlay with its four cards
// (content/level_up_panel), the revive offer, the twenty-minute prompt, the settlement and
// the attribute panel (content/role_menu). The bag and the developer panel are other
// builders' (set myBag, cheater and cheaterBtn on the returned controller).
#pragma once

#include "platform/scene/math.hpp"

namespace lf {

class GameObject;
class Globalmanager;
class MenuControl2;
class Scene;
namespace ui {
class Image;
}

namespace run_menus {
// Object paths from the scene's roots, for tests and tools.
constexpr const char* kCanvas = "Menus";
constexpr const char* kPauseButton = "Menus/PauseGame";
constexpr const char* kPauseMenu = "Menus/pauseMenu";
// The pause menu's panel: what opens over it (bag, attributes, options) is at least as tall, so
// none of its edge shows around them.
constexpr Vec2 kPausePanelSize{520.f, 800.f};
constexpr const char* kContinue = "Menus/pauseMenu/面板/ContinueGame";
constexpr const char* kOpenRole = "Menus/pauseMenu/面板/OpenRoleMenu";
constexpr const char* kOpenOption = "Menus/pauseMenu/面板/OpenOption";
constexpr const char* kOpenBag = "Menus/pauseMenu/面板/OpenMyBag";
constexpr const char* kPauseRestart = "Menus/pauseMenu/面板/ReStartGame";
constexpr const char* kPauseBack = "Menus/pauseMenu/面板/BackMainMenu";
constexpr const char* kOptions = "Menus/audioMenu";
constexpr const char* kEffectsSlider = "Menus/audioMenu/面板/E_audioSlider";
constexpr const char* kMusicSlider = "Menus/audioMenu/面板/B_audioSlider";
constexpr const char* kTestSwitch = "Menus/audioMenu/面板/TestSwitch";
constexpr const char* kTestText = "Menus/audioMenu/面板/TestSwitch/Text";
constexpr const char* kAutoAttack = "Menus/audioMenu/面板/OpenAutoAttack";
constexpr const char* kAutoText = "Menus/audioMenu/面板/OpenAutoAttack/Text";
constexpr const char* kCloseOption = "Menus/audioMenu/面板/CloseOption";
constexpr const char* kUpgradeMenu = "Menus/upgradeMenu";
constexpr const char* kReviveMenu = "Menus/advertisingMenu";
constexpr const char* kReviveStock = "Menus/advertisingMenu/面板/reborn";
constexpr const char* kUseRevive = "Menus/advertisingMenu/面板/UseReborn";
constexpr const char* kDeclineRevive = "Menus/advertisingMenu/面板/CloseAdvertisingMenu";
constexpr const char* kLoopMenu = "Menus/loopMode";
constexpr const char* kLoopContinue = "Menus/loopMode/面板/btn1";
constexpr const char* kLoopEnd = "Menus/loopMode/面板/btn2";
constexpr const char* kSettlement = "Menus/deathMenu";
constexpr const char* kLifeTime = "Menus/deathMenu/面板/lifeTime";
constexpr const char* kEnemyNum = "Menus/deathMenu/面板/enemyNum";
constexpr const char* kCoins = "Menus/deathMenu/面板/coingopperCoinNum";
constexpr const char* kSettlementMode = "Menus/deathMenu/面板/gameModeText";
constexpr const char* kSettlementRestart = "Menus/deathMenu/面板/ReStartGame";
constexpr const char* kSettlementBack = "Menus/deathMenu/面板/BackMainMenu";
}  // namespace run_menus

// Builds the overlays (all hidden) and the controller on the menus canvas. gm, when given,
// lends the options its diagnostic read-outs (build the HUD first). Call inside the scene's build.
MenuControl2& buildRunMenus(Scene& s, Globalmanager* gm);

// A full-screen overlay under canvas, hidden: a dim backdrop that takes every press and a
// panel "面板" in the middle with its title; overlayPanel finds the panel of such a root.
GameObject& buildOverlay(GameObject& canvas, const char* name, const char* title, Vec2 panelSize);
// The lacquered panel "面板" of an overlay, centred under parent, with its title and rule.
ui::Image& addOverlayPanel(GameObject& parent, const char* title, Vec2 panelSize);
GameObject& overlayPanel(GameObject& root);

// The overlays one by one, under a canvas object, wired into menu (each returns its root).
GameObject& buildPauseMenu(GameObject& canvas, MenuControl2& menu);
GameObject& buildOptionsMenu(GameObject& canvas, MenuControl2& menu, Globalmanager* gm);
GameObject& buildLevelUpMenu(GameObject& canvas, MenuControl2& menu);
GameObject& buildReviveMenu(GameObject& canvas, MenuControl2& menu);
GameObject& buildLoopMenu(GameObject& canvas, MenuControl2& menu);
GameObject& buildSettlementMenu(GameObject& canvas, MenuControl2& menu);

}  // namespace lf
