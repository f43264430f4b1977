// The developer panel on screen: a grid of its buttons (those that mean something where it
// is built: the player's and the spawn rate's in a run, the treasures' in the hub, the
// wallet's and the stages' in both), its close button, the hidden button that opens it, and
// the reveal switch that shows that button. The run wires it into MenuControl2; the hub
// calls the same builders with its SelectRoleMenu's operations.
#pragma once

#include <functional>

#include "art/ui/ui_kit.hpp"

namespace lf {

class GameObject;
class MenuControl2;

namespace ui {
class Selectable;
}

enum class CheaterPlace { Run, Hub };

namespace cheater_panel {
constexpr const char* kName = "cheater";
constexpr const char* kButtonName = "cheaterBtn";
// Below the panel's root: "面板/<operation>", e.g. "面板/AddCopperCoin", and "面板/CloseCheater".
constexpr const char* kRunPanel = "Menus/cheater";
constexpr const char* kRunButton = "Menus/cheaterBtn";
// The run's reveal control: hold the time compass.
constexpr const char* kRunReveal = "HUD/时间罗盘";
}  // namespace cheater_panel

// The panel, hidden, under canvas; close runs when its close button is pressed.
GameObject& buildCheaterPanel(GameObject& canvas, CheaterPlace where, std::function<void()> close);
// The opening button, hidden, under parent.
GameObject& buildCheaterButton(GameObject& parent, ui::Place place, std::function<void()> open);
// Makes holding `control` down for a few seconds run toggle (show or hide the button).
void addRevealSwitch(GameObject& control, std::function<void()> toggle);

// The run's: panel and button on the menus' canvas, the switch on the time compass.
void buildRunCheater(GameObject& menusCanvas, MenuControl2& menu);

}  // namespace lf
