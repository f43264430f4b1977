// The main menu's panel for a run left unfinished: what the run had reached, with "继续上局"
// and "放弃"; or, for a kept run that cannot be continued, the one line saying so and
// "知道了". Hidden; ContinueOffer (on the canvas) shows it at the menu's first frame.
#pragma once

namespace lf {

class GameObject;

namespace continue_offer {
constexpr const char* kName = "continueOffer";
// Below the panel's root.
constexpr const char* kText = "面板/说明";
constexpr const char* kContinue = "面板/选择/继续上局";
constexpr const char* kDiscard = "面板/选择/放弃";
constexpr const char* kClose = "面板/知悉/知道了";
}  // namespace continue_offer

// Builds the panel and its ContinueOffer under canvas (built after the menu's other panels,
// so it lies over them); returns the panel's root.
GameObject& buildContinueOffer(GameObject& canvas);

}  // namespace lf
