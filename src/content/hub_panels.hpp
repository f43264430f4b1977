// The hub's panels and the frame they share. The hub (scene 2) builds its canvas, then calls
// each panel builder once inside the scene's build;
// its controller SelectRoleMenu shows and hides the root object each builder returns.
//
// Contract for every buildXxxPanel(scene, canvas):
// - creates its root as a direct child of canvas, named as in hub_paths below, built with
//   makeHubOverlay (full-window dim backdrop that takes every press, one lacquered panel
//   in the middle, inside the 1920x1080 canvas) and returns it INACTIVE;
// - its own close button (makeHubOverlay adds "面板/关闭") plays the menu cue and hides the
//   root, as SelectRoleMenu's close operations do; a panel opened by a toggle (task,
//   prize) is closed the same way;
// - anything that must happen when the hub starts although the panel is closed (drawing
//   and dating the day's task) lives on an ACTIVE object the builder adds under canvas,
//   never on the hidden root;
// - reads and writes the store only through its keys; the hub's wallet shows the balances
//   every frame, so a panel paying copper or ingots needs nothing more.
#pragma once

#include "platform/scene/math.hpp"

namespace lf {

class GameObject;
class Scene;

// ---- Panels built by their own files --------------------------------------------------
// buildDifficultyPanel (stage, mode, difficulty and the custom editor), buildTaskPanel,
// buildPrizePanel, buildAchievementPanel and buildGiftPanel are declared in
// content/hub_stage_and_reward_panels.hpp; the hub's own (talents, shop, treasures) in
// content/hub_scene.hpp.

// ---- The shared frame -------------------------------------------------------------------
// A hub overlay: root `name` under canvas (stretched over the window, dim backdrop), child
// "面板" (a lacquered panel of panelSize with a thin gold rule under the title), "面板/标题"
// (the title) and "面板/关闭" (top-right close button: menu cue, hides the root). Returned
// inactive; put the panel's content under "面板".
GameObject& makeHubOverlay(GameObject& canvas, const char* name, const char* title, Vec2 panelSize);
// The "面板" child of an overlay root.
GameObject& hubPanelOf(GameObject& root);

// ---- Paths in the hub, for tests and the harness ---------------------------------------
// Every path is from the hub's canvas root object.
namespace hub_paths {
constexpr const char* kCanvas = "HubCanvas";
// Panel roots (children of the canvas).
constexpr const char* kShop = "HubCanvas/shop";
constexpr const char* kTechnology = "HubCanvas/technology";
constexpr const char* kTreasure = "HubCanvas/treasure";
constexpr const char* kDifficulty = "HubCanvas/difficulty";
constexpr const char* kTask = "HubCanvas/task";
constexpr const char* kPrize = "HubCanvas/prize";
constexpr const char* kRebornNumTips = "HubCanvas/rebornNumTips";
// The hub's buttons that open them (SelectRoleMenu's operations) and start the run.
constexpr const char* kOpenShop = "HubCanvas/菜单/OpenShop";
constexpr const char* kOpenFlair = "HubCanvas/菜单/OpenFlair";
constexpr const char* kOpenTreasure = "HubCanvas/菜单/OpenTreasure";
constexpr const char* kOpenDifficulty = "HubCanvas/菜单/OpenDifficulty";
constexpr const char* kOpenTask = "HubCanvas/菜单/OpenTask";
constexpr const char* kOpenPrize = "HubCanvas/菜单/OpenPrize";
constexpr const char* kBackHome = "HubCanvas/菜单/BackHome";
constexpr const char* kStartGame = "HubCanvas/StartGame";
// Inside a panel root.
constexpr const char* kClose = "面板/关闭";
}  // namespace hub_paths

}  // namespace lf
