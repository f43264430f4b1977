/*
 * Builds the run's bag as a hidden overlay and wires it for use. The widgets made here are handed
 * by address to a MyBagCtrl on the overlay's root, together with the goods table and the template
 * of one entry. A click on an entry goes to its own MyBagItem, the use button to the controller,
 * and the way back to MenuControl2. The pause menu has to be in the scene first, since the bag's
 * last step switches on that menu's open button.
 */
#include "content/bag_panel.hpp"

#include <string>

#include "art/ui/ui_kit.hpp"
#include "art/ui_sprite.hpp"
#include "content/run_menus.hpp"
#include "core/menu_control2.hpp"
#include "items/my_bag_ctrl.hpp"
#include "items/my_bag_item.hpp"
#include "items/package_table.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"

namespace lf {

using namespace ui;
namespace pal = art::palette;

namespace {

// The height is the pause panel's. Across, 50 of margin and 600 of goods end at 650, and the
// detail panel starts at 1240 - 50 - 500 = 690, which leaves a gap of 40.
constexpr Vec2 kPanel{1240, run_menus::kPausePanelSize.y};
constexpr Vec2 kEntry{180, 214};

// One entry of the bag: the good's picture, its name and the count held.
const Template& entryTemplate() {
    // Static because the controller is given its address; the builder captures nothing, so it can
    // run once for each entry.
    static const Template t{
        "bagItem", [](GameObject& root) {
            root.addComponent<RectTransform>().place(Anchor::TopLeft, {}, kEntry);
            auto& face = root.addComponent<Image>();
            face.color = pal::kUiPanelLight;
            face.cornerRadius = 16.f;
            face.borderColor = pal::kUiBorder;
            face.borderWidth = 2.f;
            auto& button = root.addComponent<Button>();
            auto& item = root.addComponent<MyBagItem>();
            // A pointer is captured by value because the click comes long after this builder's
            // locals are gone; item and button share one root.
            MyBagItem* it = &item;
            button.onClick.addListener(root, [it] { it->SelectItem(); });
            GameObject& pic = makeGroup(root, "image", {Anchor::Top, {0, 14}, {120, 120}});
            item.image = &pic.addComponent<Image>();
            // The picture covers part of the button's face, so it must not take the pointer from
            // it.
            item.image->raycastTarget = false;
            item.image->preserveAspect = true;
            item.text_name = &makeLabel(root, "text_name", "", {Anchor::Top, {0, 138}, {170, 40}},
                                        28, TextAlign::Center);
            item.text_name->color = pal::kUiPaper;
            item.text_num =
                &makeLabel(root, "text_num", "0", {Anchor::TopRight, {-12, 8}, {80, 36}}, 28,
                           TextAlign::Right);
            item.text_num->color = pal::kUiGoldLight;
            item.text_num->outline = 2.f;
        }};
    return t;
}

}  // namespace

const PackageTable& packageTable() {
    // The ids run from 0 in row order, and an entry's object is named by its id, so renumbering a
    // good also changes its path.
    static const PackageTable t{{
        {0, "复生符", "hud.icon.revive", "危急时刻满血复活，并震散场上所有妖魔。每局限用一次。"},
        {1, "神行符", "goods.godspeed", "本局移动速度提升百分之十五。每局限用一次。"},
        {2, "肉包子", "pickup.health", "立即恢复百分之四十的最大生命。生命已满时不可食用。"},
        {3, "狂暴药水", "pickup.gourd.red",
         "本局攻击提升百分之三十，攻速提升百分之五十。每局限用一次。"},
        {4, "坚固药水", "pickup.defend", "本局护甲加五。每局限用一次。"},
        {5, "复苏药水", "pickup.gourd.jade", "本局每秒生命恢复加一。每局限用一次。"},
    }};
    return t;
}

GameObject& buildBagPanel(GameObject& canvas, MenuControl2& menu) {
    GameObject& root = buildOverlay(canvas, "myBag", "背包", kPanel);
    GameObject& panel = overlayPanel(root);
    auto& bag = root.addComponent<MyBagCtrl>();
    bag.goodList = &packageTable();
    bag.uiItem = &entryTemplate();
    bag.columns = 3;
    // Cell plus a gap of 20: three columns take 3 * 180 + 2 * 20 = 580 of the group's 600, and two
    // rows take 2 * 214 + 20 = 448, its exact height. A seventh good would need a third row and
    // more room.
    bag.pitchX = kEntry.x + 20.f;
    bag.pitchY = kEntry.y + 20.f;

    // The goods on the left, three to a row.
    GameObject& entries = makeGroup(panel, "物品", {Anchor::TopLeft, {50, 140}, {600, 448}});
    bag.myBag = &entries.transform();

    // Uses left this run, over the goods.
    makeLabel(panel, "行useNumText", "本局剩余使用次数", {Anchor::TopLeft, {50, 600}, {300, 50}},
              30, TextAlign::Left)
        .color = pal::kUiPaperDim;
    Label& uses = makeLabel(panel, "useNumText", "0", {Anchor::TopLeft, {300, 596}, {120, 56}}, 40,
                            TextAlign::Left);
    uses.color = pal::kUiGoldLight;
    uses.outline = 2.f;
    bag.useNumText = &uses;

    // The selected good on the right.
    Image& detail = makePanel(panel, "itemPanel", {Anchor::TopRight, {-50, 140}, {500, 520}});
    detail.color = pal::kUiPanelLight;
    GameObject& d = detail.gameObject();
    GameObject& pic = makeGroup(d, "itemImage", {Anchor::Top, {0, 24}, {150, 150}});
    bag.itemImage = &pic.addComponent<Image>();
    bag.itemImage->raycastTarget = false;
    bag.itemImage->preserveAspect = true;
    Label& name =
        makeLabel(d, "itemName", "", {Anchor::Top, {0, 184}, {440, 60}}, 40, TextAlign::Center);
    name.color = pal::kUiGoldLight;
    name.outline = 2.f;
    bag.itemName = &name;
    Label& info =
        makeLabel(d, "itemInfo", "", {Anchor::Top, {0, 252}, {420, 140}}, 28, TextAlign::Center);
    info.color = pal::kUiPaper;
    info.wrap = true;
    bag.itemInfo = &info;
    MyBagCtrl* b = &bag;
    makeButton(d, "UseMyBag", "使用", {Anchor::Bottom, {0, -28}, {300, 84}})
        .onClick.addListener(root, [b] { b->UseMyBag(); });
    bag.itemPanel = &d;
    // Nothing is selected yet, so there is no good to describe or use.
    d.setActive(false);

    MenuControl2* m = &menu;
    asCancel(makeButton(panel, "CloseMyBag", "返回", {Anchor::Bottom, {0, -30}, {300, 84}},
                        ButtonLook::Dark))
        .onClick.addListener(root, [m] { m->CloseMyBag(); });

    menu.myBag = &root;
    // Looked up by path, so the pause menu must be built before the bag; without the button the
    // bag is still built and wired.
    if (GameObject* open = canvas.scene().find(run_menus::kOpenBag)) open->setActive(true);
    return root;
}

}  // namespace lf
