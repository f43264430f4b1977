// Where the hub's pieces sit on the 1920x1080 canvas and how large its panels are.
#pragma once

namespace lf::hub_layout {

// The middle block (portrait, role cards, description, unlock, treasure) spans x 60 to 1698
// of the 1920 canvas; it is centred on the screen, so this point of it sits in the middle.
constexpr float kBlockCentre = 879.f;
// The selected role's portrait card (left) and the description under the role cards.
constexpr float kPortraitW = 520.f, kPortraitH = 560.f;
constexpr float kPortraitX = 60.f, kPortraitY = 150.f;
// The four role cards in a row, right of the portrait.
constexpr float kRoleCardW = 250.f, kRoleCardH = 290.f, kRoleCardGap = 26.f;
constexpr float kRoleCardsX = 620.f, kRoleCardsY = 150.f;
// The description panel under the role cards.
constexpr float kInfoX = 620.f, kInfoY = 470.f, kInfoW = 1078.f, kInfoH = 300.f;
// The unlock price and button under the description, at its right end.
constexpr float kUnlockY = 782.f;
// The menu buttons along the bottom, and the start button at the bottom right.
constexpr float kMenuButtonW = 190.f, kMenuButtonH = 96.f, kMenuGap = 16.f;
constexpr float kMenuX = 60.f, kMenuBottom = 60.f;
constexpr float kStartW = 330.f, kStartH = 130.f;
// The panels' sizes.
constexpr float kTalentPanelW = 1640.f, kTalentPanelH = 900.f;
constexpr float kShopPanelW = 1640.f, kShopPanelH = 900.f;
constexpr float kTreasurePanelW = 1400.f, kTreasurePanelH = 820.f;

}  // namespace lf::hub_layout
