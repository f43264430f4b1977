// The level-up panel's content: the fifteen card templates (eight stat cards, seven skill
// cards named by their skills), the card row that deals them side by side, the refresh
// button, and the offer builder that sits on the panel's overlay.
#pragma once

#include <vector>

#include "platform/scene/math.hpp"
#include "platform/scene/scene.hpp"

namespace lf {

class UpgradeOptions;

namespace level_up_panel {
// Object paths from the scene's roots, for tests and tools.
constexpr const char* kCards = "Menus/upgradeMenu/面板/upgradeOption";
constexpr const char* kRefresh = "Menus/upgradeMenu/面板/refreshBtn";
// Inside each card.
constexpr const char* kCardIcon = "图标";
constexpr const char* kCardTitle = "标题";
constexpr const char* kCardText = "说明";

constexpr Vec2 kCardSize{320.f, 460.f};
constexpr float kCardGap = 36.f;
constexpr Vec2 kPanelSize{1500.f, 790.f};
// Cards grow to full size over this long as they are dealt (unscaled seconds).
constexpr float kDealTime = 0.16f;
}  // namespace level_up_panel

struct LevelUpCards {
    std::vector<Template> stats;   // the eight stat cards
    std::vector<Template> skills;  // by skill number, each named by its skill's card name
};

// Built once.
const LevelUpCards& levelUpCards();

// Fills the level-up overlay: the card row and the refresh button on its panel, and the
// offer builder on the overlay's root (so it draws only while the overlay is shown).
UpgradeOptions& buildLevelUpPanel(GameObject& overlayRoot, GameObject& panel);

}  // namespace lf
