// The main menu's options panel (Options1): effects and music volume, the comfort settings
// (content/options_body), and the wipe of all saved data behind a confirmation window, with
// the message shown after it.
#pragma once

namespace lf {

class GameObject;
class Options1;

namespace options_panel {
// Paths below the panel's root.
constexpr const char* kEffectsSlider = "面板/E_audioSlider";
constexpr const char* kMusicSlider = "面板/B_audioSlider";
constexpr const char* kDeleteButton = "面板/OpenConfirmWindow";
constexpr const char* kCloseButton = "面板/关闭";
constexpr const char* kConfirmWindow = "确认窗口";
constexpr const char* kConfirmYes = "确认窗口/框/DeleteData";
constexpr const char* kConfirmNo = "确认窗口/框/CloseConfirmWindow";
constexpr const char* kWipedMessage = "清除提示";
constexpr const char* kWipedOk = "清除提示/框/好";
}  // namespace options_panel

// Builds the panel, hidden, as a child named "optionsPanel" of the canvas object; its close
// button hides it again. Returns the panel's controller (its object is the panel's root).
Options1& buildOptionsPanel(GameObject& canvas);

}  // namespace lf
