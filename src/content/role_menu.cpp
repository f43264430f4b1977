/*
 * Builds the attribute overlay of the run and hands its labels to RoleMenuControl, which sits on
 * the overlay's root. Each stat is a small row group made by statRow, which returns the value
 * label for the controller to fill; until then it reads "0". The portrait and name come from a
 * hidden bank indexed by role. wireTreasureRows runs after the build and finds the two attack rows
 * by object name, so those names are part of the contract between the two functions.
 */
#include "content/role_menu.hpp"

#include <string>

#include "art/ui/palette.hpp"
#include "art/ui/ui_kit.hpp"
#include "art/ui_sprite.hpp"
#include "core/menu_control2.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "player/role_menu_control.hpp"
#include "progression/treasure_system.hpp"

namespace lf {

using namespace ui;

namespace {

constexpr Vec2 kPanelSize{1180.f, 800.f};
constexpr float kRowGap = 74.f;
// Row n starts at 150 + 74n. The left column's seventh row starts at 594 and ends at 654, just
// above the close button, whose top is at 800 - 40 - 84 = 676; an eighth row would run into it.
constexpr float kFirstRow = 150.f;

// Parallel to kRoleNames: one index picks both. The ids also become part of the sprite names, and
// the loop below counts to a literal 4, so a new role means changing all three.
const char* const kRoleIds[] = {"zhengyi", "qianhe", "simu", "shijian"};
const char* const kRoleNames[] = {"正一道长", "千合道长", "四木道长", "石剑道长"};

// One stat: its caption in dim paper, its value in bright paper to the right. The row is a
// group of its own (so a whole row can be swapped, as the treasure weapon does with attack).
Label& statRow(GameObject& panel, const char* rowName, const char* caption, const char* field,
               float x, float y, GameObject** row = nullptr) {
    // The caption ends at 190 and the value starts at 214, a gap of 24. `field` names the value's
    // object, which lets other code find it by path.
    GameObject& r = makeGroup(panel, rowName, {Anchor::Top, {x, y}, {400, 60}});
    makeLabel(r, "Caption", caption, {Anchor::Left, {0, 0}, {190, 56}}, 32, TextAlign::Right)
        .color = art::palette::kUiPaperDim;
    Label& value =
        makeLabel(r, field, "0", {Anchor::Left, {214, 0}, {190, 56}}, 36, TextAlign::Left);
    value.color = art::palette::kUiPaper;
    value.outline = 1.5f;
    if (row) *row = &r;
    return value;
}

}  // namespace

RoleMenuControl& buildRoleMenu(GameObject& canvas, MenuControl2& menu) {
    Scene& s = canvas.scene();
    GameObject& root = makeGroup(canvas, "roleMenu", {Anchor::StretchAll, {}, {}});
    root.getComponent<RectTransform>()->fill();
    auto& dim = root.addComponent<Image>();
    dim.color = art::palette::kUiVeil.withAlpha(150);
    Image& panelImage = makePanel(root, "面板", {Anchor::Center, {0, 0}, kPanelSize});
    panelImage.cornerRadius = 30.f;
    panelImage.color = art::palette::kUiPanelSolid;
    GameObject& panel = panelImage.gameObject();
    Label& title = makeLabel(panel, "标题", "角色属性", {Anchor::Top, {0, 26}, {600, 72}}, 52,
                             TextAlign::Center);
    title.color = art::palette::kUiGoldLight;
    title.outline = 2.f;
    makeGroup(panel, "题下线", {Anchor::Top, {0, 106}, {kPanelSize.x * 0.6f, 3}})
        .addComponent<Image>()
        .color = art::palette::kUiBorder.withAlpha(200);

    auto& control = root.addComponent<RoleMenuControl>();

    // The portrait on paper, the name under it.
    Image& frame = makePanel(panel, "头像框", {Anchor::TopLeft, {60, 140}, {320, 360}});
    frame.color = art::palette::kUiPortraitPaper;
    GameObject& pic =
        makeGroup(frame.gameObject(), "roleImage", {Anchor::Center, {0, 0}, {300, 340}});
    auto& portrait = pic.addComponent<Image>();
    portrait.preserveAspect = true;
    portrait.raycastTarget = false;
    control.roleImage = &portrait;
    Label& name = makeLabel(panel, "roleName", kRoleNames[0],
                            {Anchor::TopLeft, {60, 516}, {320, 64}}, 44, TextAlign::Center);
    name.color = art::palette::kUiGoldLight;
    name.outline = 2.f;
    control.roleName = &name;
    // The four portraits the panel picks from, kept hidden.
    GameObject& bank = makeGroup(panel, "头像组", {Anchor::TopLeft, {0, 0}, {10, 10}});
    // Role 2, for example, gets the sprite "role.simu.portrait" and the name 四木道长, both stored at
    // index 2 of the controller's arrays.
    for (std::size_t i = 0; i < 4; ++i) {
        GameObject& o = makeGroup(bank, kRoleIds[i], {Anchor::TopLeft, {0, 0}, {10, 10}});
        Image& img = o.addComponent<Image>();
        setUiSprite(img, s, std::string("role.") + kRoleIds[i] + ".portrait");
        control.roleImageArray[i] = &img;
        control.roleNameArray[i] = kRoleNames[i];
    }
    // Switching off the group hides all four at once; the controller keeps its pointers to their
    // images.
    bank.setActive(false);
    // Matches the name label, which starts with kRoleNames[0].
    setUiSprite(portrait, s, "role.zhengyi.portrait");

    // Two columns of stats.
    const float a = -20.f, b = 400.f;
    float y = kFirstRow;
    control.levelNum = &statRow(panel, "行等级", "等级", "levelNum", a, y);
    // From here `y += kRowGap` steps first and places the row at the new height, so y holds the
    // row just placed, not the next free one.
    control.currentHealthNum =
        &statRow(panel, "行生命", "生命", "currentHealthNum", a, y += kRowGap);
    // statRow was not asked for the row object here, so it is looked up by its name; a renamed row
    // would lose the slash and the maximum.
    GameObject* healthRow = panel.transform().find("行生命")
                                ? &panel.transform().find("行生命")->gameObject()
                                : nullptr;
    if (healthRow) {
        Label& slash = makeLabel(*healthRow, "Slash", "/", {Anchor::Left, {300, 0}, {30, 56}}, 36,
                                 TextAlign::Center);
        slash.color = art::palette::kUiPaperDim;
        Label& max = makeLabel(*healthRow, "maxHealthNum", "0", {Anchor::Left, {336, 0}, {150, 56}},
                               36, TextAlign::Left);
        max.color = art::palette::kUiPaper;
        max.outline = 1.5f;
        control.maxHealthNum = &max;
        // Narrowed from 190 to 96 so that the current value ends at 310 instead of 404, where it
        // would lie under the slash at 300 and the maximum at 336.
        control.currentHealthNum->gameObject().getComponent<RectTransform>()->sizeDelta.x = 96.f;
    }
    // Stepped on its own line because the next two rows share one height, 298: the plain attack
    // row and the treasure row that takes its place.
    y += kRowGap;
    control.attackPowerNum = &statRow(panel, "attackText1", "攻击", "attackPowerNum", a, y);
    GameObject* treasureRow = nullptr;
    Label& treasurePower =
        statRow(panel, "attackText2", "秘宝攻击", "attackPower_Treasure00Text", a, y, &treasureRow);
    treasurePower.color = art::palette::kUiGoldLight;
    // The plain attack row is the one visible at first; with both active their texts would
    // overlap.
    treasureRow->setActive(false);
    control.attackSpeedNum =
        &statRow(panel, "行攻速", "攻击速度", "attackSpeedNum", a, y += kRowGap);
    control.speedNum = &statRow(panel, "行移速", "移动速度", "speedNum", a, y += kRowGap);
    control.defendNum = &statRow(panel, "行护甲", "护甲", "defendNum", a, y += kRowGap);
    control.lifeRecoverNum =
        &statRow(panel, "行回复", "生命回复", "lifeRecoverNum", a, y += kRowGap);
    // Back to the top for the second column.
    y = kFirstRow;
    control.addExpNum = &statRow(panel, "行经验", "经验加成", "addExpNum", b, y);
    control.attackRangeNum =
        &statRow(panel, "行范围", "攻击范围", "attackRangeNum", b, y += kRowGap);
    control.magicPowerNum = &statRow(panel, "行法强", "法术强度", "magicPowerNum", b, y += kRowGap);
    control.suckBloodNum = &statRow(panel, "行吸血", "吸血", "suckBloodNum", b, y += kRowGap);
    control.attackDefendNum = &statRow(panel, "行反伤", "反伤", "attackDefendNum", b, y += kRowGap);
    control.petAttackSpeedNum =
        &statRow(panel, "行召唤", "召唤攻速", "petAttackSpeedNum", b, y += kRowGap);

    MenuControl2* m = &menu;
    Button& close =
        asCancel(makeButton(panel, "CloseRoleMenu", "返回", {Anchor::Bottom, {0, -40}, {380, 84}}));
    close.onClick.addListener(menu.gameObject(), [m] { m->CloseRoleMenu(); });
    root.setActive(false);
    // The menu gets the root, not the panel, so switching it also switches the veil behind.
    menu.roleMenu = &root;
    return control;
}

// Expects the root made by buildRoleMenu, not its panel. Each lookup is guarded: a missing object
// leaves that field of the treasure system as it was, with no error raised. The label is searched
// for inside the second row, so it is set only if that row is found.
void wireTreasureRows(GameObject& roleMenu, TreasureSystem& treasure) {
    Transform* panel = roleMenu.transform().find("面板");
    if (!panel) return;
    if (Transform* r1 = panel->find("attackText1")) treasure.attackText1 = &r1->gameObject();
    if (Transform* r2 = panel->find("attackText2")) {
        treasure.attackText2 = &r2->gameObject();
        if (Transform* l = r2->find("attackPower_Treasure00Text"))
            treasure.attackPower_Treasure00Text = l->gameObject().getComponent<Label>();
    }
}

}  // namespace lf
