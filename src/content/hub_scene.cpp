/*
 * Assembles the hub scene: backdrop, title, wallet, role cards, role description, treasure
 * display, menu buttons and the overlays they open. buildHubScene makes the canvas and the
 * SelectRoleMenu controller first, then runs the helpers, which attach components and store widget
 * pointers in them. Menu presses go to SelectRoleMenu, which is given the overlay roots so that it
 * can show and hide them. The order of calls matters, because some steps find objects by names
 * that earlier steps created. Positions in the middle block come from hub_layout, while those at
 * the window's edges are anchored offsets written in place.
 */
#include "content/hub_scene.hpp"

#include <string>

#include "art/ui/ui_kit.hpp"
#include "art/ui_sprite.hpp"
#include "content/hub_items.hpp"
#include "content/hub_panels.hpp"
#include "content/hub_stage_and_reward_panels.hpp"
#include "content/scene_managers.hpp"
#include "content/treasure_catalogue.hpp"
#include "content/values/hub_layout.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/toggle_group.hpp"
#include "progression/money_control.hpp"
#include "progression/role_option.hpp"
#include "progression/treasure_display.hpp"
#include "services/audio_manager.hpp"
#include "shell/role_info.hpp"
#include "shell/select_role_menu.hpp"

namespace lf {

using namespace ui;
namespace L = hub_layout;

namespace {

// The ids and the names are parallel: index i is the same role in both, in the role cards and in
// roleImageArray. Reorder them together.
constexpr const char* kRoleIds[4] = {"zhengyi", "qianhe", "simu", "shijian"};
constexpr const char* kRoleNames[4] = {"正一道长", "千合道长", "四木道长", "石剑道长"};

// A place in the hub's middle block, given by its top-left on the 1920-wide canvas: the block
// stays centred however wide the screen is.
Place block(float x, float y, float w, float h) {
    // Anchor::Top measures from the horizontal middle to the element's own centre. x + w / 2 is
    // that centre on the design canvas, and subtracting kBlockCentre turns it into an offset, so
    // an element centred on kBlockCentre gets 0.
    return {Anchor::Top, {x + w * 0.5f - L::kBlockCentre, y}, {w, h}};
}

// Builds the sprite key from the role's id: role 1 gives "role.qianhe.portrait". The index must be
// 0 to 3, as it is not checked.
std::string portrait(int role) {
    return std::string("role.") + kRoleIds[role] + ".portrait";
}

// Pictures here are decoration: they ignore presses, so a press on a portrait reaches the card's
// toggle underneath, and they keep their proportions inside the given box.
Image& picture(GameObject& parent, const char* name, const std::string& sprite, Place p) {
    auto& img = makeGroup(parent, name, p).addComponent<Image>();
    img.preserveAspect = true;
    img.raycastTarget = false;
    setUiSprite(img, parent.scene(), sprite);
    return img;
}

void backdrop(GameObject& canvas) {
    GameObject& back = makeGroup(canvas, "背景", {Anchor::StretchAll, {}, {}});
    back.getComponent<RectTransform>()->fill();
    // A plain colour under the hills picture, so the window is filled even where the picture does
    // not cover it.
    back.addComponent<Image>().color = art::palette::kUiHall;
    Image& hills = makeGroup(back, "远山", {Anchor::StretchAll, {}, {}}).addComponent<Image>();
    hills.rectTransform()->fill();
    hills.raycastTarget = false;
    setUiSprite(hills, back.scene(), "scene.hub.backdrop");
    // A paler band behind the role cards and a dark one under the buttons: a lacquered hall.
    GameObject& band = makeGroup(back, "中带", {Anchor::StretchTop, {0, 130}, {0, 750}});
    band.addComponent<Image>().color = art::palette::kUiHallBand;
    // The two gold rules mark the band's edges: it starts at 130 and is 750 tall, so it ends at
    // 880, where the lower rule begins. Move the three together.
    makeGroup(back, "上金线", {Anchor::StretchTop, {0, 128}, {0, 3}}).addComponent<Image>().color =
        art::palette::kUiBorder.withAlpha(200);
    makeGroup(back, "下金线", {Anchor::StretchTop, {0, 880}, {0, 3}}).addComponent<Image>().color =
        art::palette::kUiBorder.withAlpha(200);
}

void titleBar(GameObject& canvas) {
    Label& title =
        makeLabel(canvas, "标题", "择道出山", {Anchor::TopLeft, {60, 26}, {520, 84}}, 60);
    title.color = art::palette::kUiGoldLight;
    title.outline = 2.f;
}

MoneyControl& wallet(GameObject& canvas) {
    GameObject& w = makeGroup(canvas, "钱包", {Anchor::TopRight, {-60, 30}, {600, 76}});
    auto& money = w.addComponent<MoneyControl>();
    // Makes one rounded balance box with an icon and returns its label for MoneyControl. x is the
    // offset from the wallet's right edge.
    auto pill = [&](const char* name, const char* icon, const char* labelName, float x) {
        Image& p = makePanel(w, name, {Anchor::Right, {x, 0}, {280, 72}});
        p.cornerRadius = 36.f;
        picture(p.gameObject(), "图标", icon, {Anchor::Left, {10, 0}, {56, 56}});
        Label& l = makeLabel(p.gameObject(), labelName, "0", {Anchor::Right, {-22, 0}, {190, 60}},
                             38, TextAlign::Right);
        l.color = art::palette::kUiGoldLight;
        l.outline = 1.5f;
        return &l;
    };
    // The boxes are 280 wide and 300 apart, so they cover 20 to 300 and 320 to 600 of the 600-wide
    // wallet, with a gap of 20.
    money.copperCoinText = pill("铜钱", "hud.icon.coin", "copperCoinText", -300);
    money.goldIngotText = pill("元宝", "hud.icon.ingot", "goldIngotText", 0);
    return money;
}

// The four role cards: toggles of one group, each with its portrait, name and (roles 2 to 4)
// lock mark; the RoleOption finds them by path at its first frame.
void roleCards(GameObject& canvas) {
    // The row is exactly as wide as four cards and the three gaps between them, so a change to the
    // number of cards must be made here and in the loop.
    GameObject& row = makeGroup(canvas, "SelectRoles",
                                block(L::kRoleCardsX, L::kRoleCardsY,
                                      4 * L::kRoleCardW + 3 * L::kRoleCardGap, L::kRoleCardH));
    auto& group = row.addComponent<ToggleGroup>();
    for (int i = 0; i < 4; ++i) {
        // Object names count from 1: index 0 is "Role1". They are part of the paths by which the
        // cards are found, so renaming them breaks that lookup.
        std::string name = "Role" + std::to_string(i + 1);
        GameObject& card = makeGroup(row, name,
                                     {Anchor::TopLeft,
                                      {float(i) * (L::kRoleCardW + L::kRoleCardGap), 0},
                                      {L::kRoleCardW, L::kRoleCardH}});
        auto& face = card.addComponent<Image>();
        face.color = art::palette::kUiPanelLight;
        face.cornerRadius = 18.f;
        face.borderWidth = 2.f;
        face.borderColor = art::palette::kUiCardRim;
        face.bevel = true;
        auto& toggle = card.addComponent<Toggle>();
        // The gold "选中" frame set as the toggle's graphic below shows the selection, so the
        // standard checkbox is turned off.
        toggle.drawCheckbox = false;
        picture(card, "画像", portrait(i), {Anchor::Top, {0, 12}, {L::kRoleCardW - 20, 200}});
        Label& n = makeLabel(card, "名字", kRoleNames[i], {Anchor::Bottom, {0, -14}, {230, 56}}, 34,
                             TextAlign::Center);
        n.outline = 1.5f;
        GameObject& on = makeGroup(card, "选中", {Anchor::StretchAll, {}, {}});
        on.getComponent<RectTransform>()->fill();
        auto& glow = on.addComponent<Image>();
        glow.color = art::palette::kUiGold.withAlpha(50);
        glow.cornerRadius = 18.f;
        glow.borderWidth = 5.f;
        glow.borderColor = art::palette::kUiGoldLight;
        // The frame covers the whole card; without this it would take the presses meant for the
        // toggle.
        glow.raycastTarget = false;
        toggle.setGraphic(&on);
        toggle.setGroup(&group);
        if (i > 0) {
            // Locks are named after their role, "Lock2" to "Lock4"; the first role has none. The
            // name label's top is 14 + 56 = 70 above the card's bottom, so the bottom inset of 76
            // clears it by 6.
            GameObject& lock =
                makeGroup(card, "Lock" + std::to_string(i + 1), {Anchor::StretchAll, {}, {}});
            // Over the portrait only: the name below stays readable.
            lock.getComponent<RectTransform>()->fill(4, 4, 4, 76);
            auto& veil = lock.addComponent<Image>();
            veil.color = art::palette::kUiLockVeil;
            veil.cornerRadius = 16.f;
            veil.raycastTarget = false;
            Image& seal = makePanel(lock, "印", {Anchor::Center, {0, 20}, {150, 64}});
            seal.color = art::palette::kUiCinnabar;
            seal.borderColor = art::palette::kUiSealRimDark;
            seal.cornerRadius = 10.f;
            seal.raycastTarget = false;
            makeLabel(seal.gameObject(), "未解锁", "未解锁", {Anchor::Center, {}, {150, 60}}, 32,
                      TextAlign::Center)
                .outline = 1.5f;
        }
    }
}

RoleInfo& roleDescription(GameObject& canvas) {
    // A full-window group without an image of its own. roleUnlock later finds it by this name and
    // adds the price and button to it.
    GameObject& area = makeGroup(canvas, "角色", {Anchor::StretchAll, {}, {}});
    area.getComponent<RectTransform>()->fill();
    auto& info = area.addComponent<RoleInfo>();
    Image& card =
        makePanel(area, "画像", block(L::kPortraitX, L::kPortraitY, L::kPortraitW, L::kPortraitH));
    card.color = art::palette::kUiPortraitCard;
    // A faint moon behind the figure.
    Image& moon = makePanel(card.gameObject(), "月", {Anchor::Center, {0, -40}, {380, 380}});
    moon.color = art::palette::kUiMoon;
    // Half of the 380 side, which rounds the square panel into a circle; the border and bevel are
    // then removed to leave a plain disc.
    moon.cornerRadius = 190.f;
    moon.borderWidth = 0.f;
    moon.bevel = false;
    moon.raycastTarget = false;
    Image& figure = picture(card.gameObject(), "roleImage", portrait(0),
                            {Anchor::Center, {0, -10}, {L::kPortraitW - 20, 460}});
    info.roleImage = &figure;
    // Hands over all four sprite keys, in role order, so RoleInfo can change the portrait without
    // knowing the role ids. The figure itself starts with role 0.
    for (int i = 0; i < 4; ++i) info.roleImageArray[std::size_t(i)] = portrait(i);

    Image& text = makePanel(area, "说明", block(L::kInfoX, L::kInfoY, L::kInfoW, L::kInfoH));
    (void)text;
    // A sibling of the panel behind it, not a child, so its place repeats the panel's with
    // margins: 30 at the left and right, 20 at the top and bottom. If the panel moves, both follow
    // through the same constants.
    Label& l = makeLabel(area, "roleInfo", "",
                         block(L::kInfoX + 30, L::kInfoY + 20, L::kInfoW - 60, L::kInfoH - 40), 32);
    l.wrap = true;
    l.verticalAlign = VerticalAlign::Top;
    info.roleInfo = &l;
    return info;
}

void roleUnlock(GameObject& canvas, RoleOption& option) {
    // Needs roleDescription to have run on this canvas, since that creates "角色"; the result is
    // used without a check.
    GameObject& area = canvas.transform().find("角色")->gameObject();
    // The price starts 560 before the info panel's right edge and is 260 wide, and the button
    // takes the last 280, which leaves 20 between them. The extra 4 in y centres the 80-high price
    // on the 88-high button.
    GameObject& price = makeGroup(area, "unlockPrice",
                                  block(L::kInfoX + L::kInfoW - 560, L::kUnlockY + 4, 260, 80));
    picture(price, "图标", "hud.icon.coin", {Anchor::Left, {0, 0}, {56, 56}});
    Label& p = makeLabel(price, "rolePriceText", "0", {Anchor::Left, {66, 0}, {190, 70}}, 40);
    p.color = art::palette::kUiGoldLight;
    p.outline = 1.5f;
    Button& unlock =
        makeButton(area, "RoleOpenLock", "解锁角色",
                   block(L::kInfoX + L::kInfoW - 280, L::kUnlockY, 280, 88), ButtonLook::Cinnabar);
    RoleOption* o = &option;
    unlock.onClick.addListener(option.gameObject(), [o] { o->RoleOpenLock(); });
    // RoleOption gets the button's and the price's whole objects, so the icon and number can be
    // hidden along with the button once they no longer apply.
    option.unlockBtn = &unlock.gameObject();
    option.unlockPrice = &price;
    option.rolePriceText = &p;
}

void treasureShown(GameObject& canvas) {
    // Placed 20 below the portrait card and as wide as it, so it follows when the portrait's
    // constants change.
    Image& box =
        makePanel(canvas, "秘宝栏",
                  block(L::kPortraitX, L::kPortraitY + L::kPortraitH + 20, L::kPortraitW, 100));
    auto& display = box.gameObject().addComponent<TreasureDisplay>();
    display.treasureList = &treasureCatalogue();
    makeLabel(box.gameObject(), "标题", "秘宝", {Anchor::Left, {24, 0}, {120, 70}}, 36).color =
        art::palette::kUiGoldLight;
    // The picture and the text " 无 " both start at x 150 and overlap when shown together. The
    // display therefore gets the picture's object, which it can switch off, as well as the text's
    // label.
    Image& img = picture(box.gameObject(), "image", "", {Anchor::Left, {150, 0}, {86, 86}});
    display.image = &img.gameObject();
    Label& info =
        makeLabel(box.gameObject(), "infoText", " 无 ", {Anchor::Left, {150, 0}, {200, 70}}, 34);
    info.color = art::palette::kUiPaperDim;
    display.infoText = &info;
}

GameObject& rebornTips(GameObject& canvas, SelectRoleMenu& menu) {
    // Built by hand and not with makeHubOverlay, since this prompt has no title or corner close
    // button; both of its answers go through SelectRoleMenu.
    GameObject& root = makeGroup(canvas, "rebornNumTips", {Anchor::StretchAll, {}, {}});
    root.getComponent<RectTransform>()->fill();
    root.addComponent<Image>().color = art::palette::kUiVeil;
    Image& box = makePanel(root, "框", {Anchor::Center, {0, 0}, {800, 420}});
    box.cornerRadius = 28.f;
    box.color = art::palette::kUiPanelSolid;
    Label& t =
        makeLabel(box.gameObject(), "说明", "身上没有复生符，倒下后便无法复活。\r\n仍要出发吗？",
                  {Anchor::Top, {0, 50}, {700, 180}}, 38, TextAlign::Center);
    t.wrap = true;
    SelectRoleMenu* m = &menu;
    // The two buttons are centred 170 either side of the middle: with a width of 280 they cover 90
    // to 370 and 430 to 710 of the 800-wide box.
    makeButton(box.gameObject(), "TipsStartGame", "仍要出发",
               {Anchor::Bottom, {-170, -46}, {280, 88}}, ButtonLook::Cinnabar)
        .onClick.addListener(menu.gameObject(), [m] { m->TipsStartGame(); });
    asCancel(makeButton(box.gameObject(), "CloseRebornNumTips", "再想想",
                        {Anchor::Bottom, {170, -46}, {280, 88}}, ButtonLook::Dark))
        .onClick.addListener(menu.gameObject(), [m] { m->CloseRebornNumTips(); });
    // Starts hidden, like the overlays, and is shown through the pointer kept in
    // menu.rebornNumTips.
    root.setActive(false);
    return root;
}

void menuButtons(GameObject& canvas, SelectRoleMenu& menu) {
    GameObject& bar = makeGroup(canvas, "菜单", {Anchor::StretchAll, {}, {}});
    bar.getComponent<RectTransform>()->fill();
    SelectRoleMenu* m = &menu;
    // One row of the menu table: object name, caption and the SelectRoleMenu method to call. A new
    // button needs only a new row, but the name must match the path in hub_paths.
    struct Entry {
        const char* name;
        const char* text;
        void (SelectRoleMenu::*op)();
    };
    const Entry bottom[] = {
        {"OpenFlair", "天赋", &SelectRoleMenu::OpenFlair},
        {"OpenShop", "商店", &SelectRoleMenu::OpenShop},
        {"OpenTreasure", "秘宝", &SelectRoleMenu::OpenTreasure},
        {"OpenDifficulty", "关卡难度", &SelectRoleMenu::OpenDifficulty},
        {"OpenTask", "每日任务", &SelectRoleMenu::OpenTask},
        {"OpenPrize", "抽奖", &SelectRoleMenu::OpenPrize},
    };
    float x = L::kMenuX;
    for (const Entry& e : bottom) {
        // Copied out of the row because the listener outlives the local table; capturing e by
        // reference would leave it dangling.
        auto op = e.op;
        makeButton(bar, e.name, e.text,
                   {Anchor::BottomLeft, {x, -L::kMenuBottom}, {L::kMenuButtonW, L::kMenuButtonH}},
                   ButtonLook::Dark)
            .onClick.addListener(menu.gameObject(), [m, op] { (m->*op)(); });
        // Runs from left to right, so the table's order is the order on screen.
        x += L::kMenuButtonW + L::kMenuGap;
    }
    // Back to the main menu, left of the wallet.
    asCancel(makeButton(bar, "BackHome", "返回主页", {Anchor::TopRight, {-680, 32}, {316, 72}},
                        ButtonLook::Dark))
        .onClick.addListener(menu.gameObject(), [m] { m->BackHome(); });
    // A direct child of the canvas and not of the "菜单" bar, as hub_paths::kStartGame expects.
    makeButton(canvas, "StartGame", "开始游戏",
               {Anchor::BottomRight, {-60, -L::kMenuBottom + 14}, {L::kStartW, L::kStartH}})
        .onClick.addListener(menu.gameObject(), [m] { m->StartGame(); });
}

}  // namespace

void buildHubScene(Scene& s) {
    s.setName("hub");
    buildSceneManagers(s);
    // The name must stay the one in hub_paths, because the paths declared there begin with it.
    GameObject& canvas = s.createObject(hub_paths::kCanvas);
    canvas.addComponent<Canvas>();
    canvas.addComponent<RectTransform>().fill();
    // Created before the interface, because the buttons and the prompt capture its address when
    // they are built.
    auto& menu = s.createObject("SelectRoleMenu").addComponent<SelectRoleMenu>();

    // First on the canvas, so that the later pieces come after it among the canvas's children and
    // are not covered by its full-window colour.
    backdrop(canvas);
    titleBar(canvas);
    wallet(canvas);
    roleCards(canvas);
    roleDescription(canvas);
    // Made after the role cards it looks up and before roleUnlock, which fills in its price and
    // button fields.
    auto& option = s.createObject("RoleOption").addComponent<RoleOption>();
    roleUnlock(canvas, option);
    treasureShown(canvas);
    menuButtons(canvas, menu);

    // The overlays are added after the hub's own widgets, so their full-window veils lie over the
    // cards and menu buttons. The returned roots must be stored here, or the menu would have
    // nothing to show when its buttons are pressed.
    menu.technology = &buildTalentPanel(s, canvas);
    menu.shop = &buildShopPanel(s, canvas);
    menu.treasure = &buildTreasurePanel(s, canvas);
    menu.difficulty = &buildDifficultyPanel(s, canvas);
    menu.task = &buildTaskPanel(s, canvas);
    menu.prize = &buildPrizePanel(s, canvas);
    menu.rebornNumTips = &rebornTips(canvas, menu);
    // Must follow menuButtons, as it puts the support button in the "菜单" bar. It also fills in
    // menu.supportDeveloper, the one overlay pointer not set in this function.
    buildHubItems(s, canvas, menu);
}

}  // namespace lf
