// The rewarded advert on screen: the panel with the advert button and the day's adverts
// left (VideoAdv), and the offline provider's stand-in overlay (AdStandIn), one per scene
// that offers adverts. The hub places both; until then they are built by tests and tools.
#pragma once

#include <functional>

#include "art/ui/ui_kit.hpp"

namespace lf {

class GameObject;
class Scene;

namespace advert_panel {
constexpr const char* kStandIn = "AdStandIn";
constexpr const char* kStandInScreen = "AdStandIn/画面";
constexpr const char* kStandInLabel = "AdStandIn/画面/框/说明";
constexpr const char* kStandInCountdown = "AdStandIn/画面/框/countdown";
constexpr const char* kStandInClose = "AdStandIn/画面/框/Close";
constexpr const char* kStandInPicture = "AdStandIn/画面/框/影片";
// Below the panel's root (its name is the caller's).
constexpr const char* kButton = "ShowAutoAd";
constexpr const char* kLeft = "adv";
}  // namespace advert_panel

// The stand-in overlay on a canvas of its own above every other (hidden until shown).
GameObject& buildAdStandIn(Scene& s);
// The advert panel under parent: its caption, the adverts left today and the button.
GameObject& buildAdvertPanel(GameObject& parent, const char* name, ui::Place place);
// The hub's "support the developer" overlay (hidden), named supportDeveloper: a line of
// thanks, the advert panel ("supportDeveloper/面板/看视频") and a close button
// ("supportDeveloper/面板/关闭") that runs close.
GameObject& buildSupportPanel(GameObject& canvas, std::function<void()> close);

}  // namespace lf
