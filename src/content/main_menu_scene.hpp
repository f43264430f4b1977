// Scene 1, the main menu: start (to the hub), the handbook, achievements, the gift, options,
// about and quit over the village at dusk, each panel shown and hidden by MenuControl1.
#pragma once

namespace lf {

class Scene;

namespace main_menu {
constexpr const char* kCanvas = "MenuCanvas";
// The menu's buttons.
constexpr const char* kStart = "MenuCanvas/菜单/StartGame";
constexpr const char* kHandbook = "MenuCanvas/菜单/OpenHandbook";
constexpr const char* kAchievement = "MenuCanvas/菜单/OpenAchievement";
constexpr const char* kGift = "MenuCanvas/菜单/OpenGift";
constexpr const char* kOption = "MenuCanvas/菜单/OpenOption";
constexpr const char* kAbout = "MenuCanvas/菜单/OpenAbout";
constexpr const char* kExit = "MenuCanvas/ExitGame";
// The panels' roots.
constexpr const char* kOptionPanel = "MenuCanvas/optionsPanel";
constexpr const char* kHandbookPanel = "MenuCanvas/monsterHandbook";
constexpr const char* kAchievementPanel = "MenuCanvas/achievement";
constexpr const char* kGiftPanel = "MenuCanvas/gift";
constexpr const char* kAboutPanel = "MenuCanvas/about";
constexpr const char* kCheatPanel = "MenuCanvas/cheat";
constexpr const char* kContinuePanel = "MenuCanvas/continueOffer";
constexpr const char* kSaveNoticePanel = "MenuCanvas/saveNotice";
constexpr const char* kSaveNoticeText = "MenuCanvas/saveNotice/面板/说明";
constexpr const char* kSaveNoticeClose = "MenuCanvas/saveNotice/面板/关闭";
// Inside the About panel.
constexpr const char* kAboutLink1 = "MenuCanvas/about/面板/OpenExternalURL1";
constexpr const char* kAboutLink2 = "MenuCanvas/about/面板/OpenExternalURL2";
constexpr const char* kAboutClose = "MenuCanvas/about/面板/关闭";
}  // namespace main_menu

void buildMainMenuScene(Scene& s);

}  // namespace lf
