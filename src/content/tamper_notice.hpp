// The anti-tamper notice on screen: a panel `cheat` saying the copper balance was changed
// outside the game, with a button that closes it; opened by AntiCheatNotice at the scene's
// start. Nothing else happens: the balance stays as it is.
#pragma once

namespace lf {

class GameObject;

namespace tamper_notice {
constexpr const char* kName = "cheat";
constexpr const char* kClose = "面板/知道了";  // below the notice's root
}  // namespace tamper_notice

// Builds the notice (hidden) under canvas with its watch; returns the notice's root.
GameObject& buildTamperNotice(GameObject& canvas);

}  // namespace lf
