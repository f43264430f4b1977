// The hub's share of the adverts, the developer panel and the balance's watch: the support
// panel with the advert button and its button, the stand-in, the developer panel with its
// hidden button and the version text that reveals it (hold three seconds). The notice of an
// edited balance is the main menu's.
#pragma once

namespace lf {

class GameObject;
class Scene;
class SelectRoleMenu;

namespace hub_items {
constexpr const char* kSupportButton = "HubCanvas/菜单/OpenSupportDeveloper";
constexpr const char* kSupport = "HubCanvas/supportDeveloper";
constexpr const char* kVersion = "HubCanvas/version";
constexpr const char* kCheaterButton = "HubCanvas/cheaterBtn";
constexpr const char* kCheater = "HubCanvas/cheater";
}  // namespace hub_items

void buildHubItems(Scene& s, GameObject& canvas, SelectRoleMenu& menu);

}  // namespace lf
