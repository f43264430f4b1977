// The progression hub (scene 2): the role cards with the selected role's portrait and
// description, the wallet, the equipped treasure, the buttons of every panel and the start
// of a run; and the hub's own panels (talents, shop, treasures).
#pragma once

namespace lf {

class GameObject;
class Scene;
class SelectRoleMenu;

void buildHubScene(Scene& scene);

// The hub's own panels, each built hidden under canvas (see hub_panels.hpp for the frame).
GameObject& buildTalentPanel(Scene& scene, GameObject& canvas);
GameObject& buildShopPanel(Scene& scene, GameObject& canvas);
GameObject& buildTreasurePanel(Scene& scene, GameObject& canvas);

// Paths inside the hub's panels, from the panel's root.
namespace talent_paths {
// Tile n (1..12) is "面板/天赋/Tile<n>", its level label "面板/天赋/Tile<n>/等级".
constexpr const char* kTiles = "面板/天赋";
constexpr const char* kChoiceBox = "面板/天赋/choiceBox";
constexpr const char* kName = "面板/详情/t_name";
constexpr const char* kInfo = "面板/详情/t_info";
constexpr const char* kCoin = "面板/详情/t_coinText";
constexpr const char* kAddLevel = "面板/详情/AddLevel";
constexpr const char* kReset = "面板/详情/ReT_set";
}  // namespace talent_paths

namespace shop_paths {
// Good n (0..8): "面板/货架/Good<n>" inspects it, "面板/货架/Good<n>/Buy" buys it,
// "面板/货架/Good<n>/库存" shows the stock of a consumable.
constexpr const char* kShelf = "面板/货架";
constexpr const char* kName = "面板/详情/goodsName";
constexpr const char* kInfo = "面板/详情/goodsInfo";
constexpr const char* kTips = "tips";
constexpr const char* kTipsContent = "tips/框/tipsContent";
constexpr const char* kTipsClose = "tips/框/TipsSwitch";
}  // namespace shop_paths

namespace treasure_paths {
// Entry of treasure n: "面板/列表/Viewport/Content/Treasure<n>".
constexpr const char* kContent = "面板/列表/Viewport/Content";
constexpr const char* kName = "面板/详情/treasureNameText";
constexpr const char* kInfo = "面板/详情/treasureContentText";
constexpr const char* kEquip = "面板/详情/EnterTreasure";
constexpr const char* kUnequip = "面板/详情/CancelTreasure";
constexpr const char* kTips = "tips";
constexpr const char* kTipsInfo = "tips/框/tipsInfo";
constexpr const char* kTipsClose = "tips/框/Tips";
}  // namespace treasure_paths

// Paths in the hub from its canvas (see also hub_paths).
namespace hub_scene_paths {
constexpr const char* kRoleToggle[4] = {
    "HubCanvas/SelectRoles/Role1", "HubCanvas/SelectRoles/Role2", "HubCanvas/SelectRoles/Role3",
    "HubCanvas/SelectRoles/Role4"};
constexpr const char* kRoleInfo = "HubCanvas/角色/roleInfo";
constexpr const char* kRoleImage = "HubCanvas/角色/画像/roleImage";
constexpr const char* kUnlockBtn = "HubCanvas/角色/RoleOpenLock";
constexpr const char* kUnlockPrice = "HubCanvas/角色/unlockPrice";
constexpr const char* kRolePriceText = "HubCanvas/角色/unlockPrice/rolePriceText";
constexpr const char* kCopper = "HubCanvas/钱包/铜钱/copperCoinText";
constexpr const char* kIngot = "HubCanvas/钱包/元宝/goldIngotText";
constexpr const char* kTreasureInfo = "HubCanvas/秘宝栏/infoText";
constexpr const char* kTreasureImage = "HubCanvas/秘宝栏/image";
constexpr const char* kTipsStart = "HubCanvas/rebornNumTips/框/TipsStartGame";
constexpr const char* kTipsClose = "HubCanvas/rebornNumTips/框/CloseRebornNumTips";
}  // namespace hub_scene_paths

}  // namespace lf
