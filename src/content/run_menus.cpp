/*
 * Builds the menus that lie over the run: pause, options, level-up, revive, loop, settlement and
 * role. Most start from buildOverlay, which gives a hidden full-screen root with a titled panel;
 * the builder then fills the panel and records the root in MenuControl2, which opens and closes
 * the menus through those pointers. Clicks go to MenuControl2 or to a component on the overlay's
 * own root. buildRunMenus creates the canvas and the control first, since the builders need both,
 * and looks at the recorded pointers at the end.
 */
#include "content/run_menus.hpp"

#include <functional>

#include "art/ui/ui_kit.hpp"
#include "art/ui_sprite.hpp"
#include "content/level_up_panel.hpp"
#include "content/options_body.hpp"
#include "content/role_menu.hpp"
#include "content/settlement_details.hpp"
#include "content/values/run_values.hpp"
#include "core/death_menu_control.hpp"
#include "core/globalmanager.hpp"
#include "core/loop_panel.hpp"
#include "core/menu_control2.hpp"
#include "core/reborn_menu_control.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "shell/options2.hpp"

namespace lf {

using namespace ui;

namespace {

constexpr float kButtonWidth = 380.f;
constexpr float kButtonHeight = 84.f;
// The distance from one button's top to the next: 84 of height and 18 of space.
constexpr float kButtonGap = 102.f;

// The listener is registered under the menu's object, whichever component the callback calls.
// Width is the last parameter so that the usual buttons can leave it out.
Button& button(GameObject& panel, const char* name, const char* text, Vec2 at, ButtonLook look,
               MenuControl2& menu, std::function<void()> onClick, float width = kButtonWidth) {
    Button& b = makeButton(panel, name, text, {Anchor::Top, at, {width, kButtonHeight}}, look);
    b.onClick.addListener(menu.gameObject(), std::move(onClick));
    return b;
}

// Splits the width into a caption on the left and a value on the right, both aligned towards the
// middle. At width 720 the two centres lie at -180 and 180 and each label is 340 wide, so the
// caption ends at -10 and the value begins at 10. The caption's object name is built from the
// value's, which keeps the two apart when searching by name.
Label& row(GameObject& panel, const char* caption, const char* valueName, float y, float width) {
    makeLabel(panel, std::string("行") + valueName, caption,
              {Anchor::Top, {-width * 0.25f, y}, {width * 0.5f - 20, 60}}, 34, TextAlign::Right)
        .color = art::palette::kUiPaperDim;
    Label& value =
        makeLabel(panel, valueName, "0", {Anchor::Top, {width * 0.25f, y}, {width * 0.5f - 20, 60}},
                  40, TextAlign::Left);
    value.color = art::palette::kUiPaper;
    value.outline = 1.5f;
    return value;
}

}  // namespace

// A full-screen overlay: a dim backdrop that takes every press (nothing reaches the game or
// the joystick below), a panel in the middle with a title, hidden until opened.
GameObject& buildOverlay(GameObject& canvas, const char* name, const char* title, Vec2 panelSize) {
    GameObject& root = makeGroup(canvas, name, {Anchor::StretchAll, {}, {}});
    root.getComponent<RectTransform>()->fill();
    auto& dim = root.addComponent<Image>();
    dim.color = art::palette::kUiVeil.withAlpha(150);
    addOverlayPanel(root, title, panelSize);
    // The callers go on adding children after this, so the overlay is filled while hidden.
    root.setActive(false);
    return root;
}

// Kept apart from buildOverlay so that a panel can also be put under a parent that already exists.
// The title takes the heights from 26 to 98 and the rule below it 106 to 109, so a panel's own
// content has to start lower than that.
Image& addOverlayPanel(GameObject& parent, const char* title, Vec2 panelSize) {
    Image& panel = makePanel(parent, "面板", {Anchor::Center, {0, 0}, panelSize});
    panel.cornerRadius = 30.f;
    panel.color = art::palette::kUiPanelSolid;
    Label& heading =
        makeLabel(panel.gameObject(), "标题", title, {Anchor::Top, {0, 26}, {panelSize.x - 60, 72}},
                  52, TextAlign::Center);
    heading.color = art::palette::kUiGoldLight;
    heading.outline = 2.f;
    makeGroup(panel.gameObject(), "题下线", {Anchor::Top, {0, 106}, {panelSize.x * 0.6f, 3}})
        .addComponent<Image>()
        .color = art::palette::kUiBorder.withAlpha(200);
    return panel;
}

// Works for a root that went through buildOverlay or addOverlayPanel. The panel is found by its
// name, which must stay the same as in addOverlayPanel, and the result is used without a test.
GameObject& overlayPanel(GameObject& root) {
    return root.transform().find("面板")->gameObject();
}

GameObject& buildPauseMenu(GameObject& canvas, MenuControl2& menu) {
    GameObject& root = buildOverlay(canvas, "pauseMenu", "暂停", run_menus::kPausePanelSize);
    GameObject& panel = overlayPanel(root);
    // The callbacks copy this pointer, so they remain usable after the builder returns, for as
    // long as the menu component lives.
    MenuControl2* m = &menu;
    // Each later button adds the gap before using the value, giving 140, 242, 344, 446, 548 and
    // 650. The bag's row at 344 is reserved even while its button is hidden, so showing it moves
    // nothing.
    float y = 140.f;
    // The way out, and where the keys start.
    asCancel(button(panel, "ContinueGame", "继续游戏", {0, y}, ButtonLook::Gold, menu, [m] {
        m->ContinueGame();
    })).focusFirst = true;
    button(panel, "OpenRoleMenu", "角色属性", {0, y += kButtonGap}, ButtonLook::Dark, menu,
           [m] { m->OpenRoleMenu(); });
    // The bag's button shows once a bag is built (buildBagPanel).
    button(panel, "OpenMyBag", "背包", {0, y += kButtonGap}, ButtonLook::Dark, menu,
           [m] { m->OpenMyBag(); })
        .gameObject()
        .setActive(false);
    button(panel, "OpenOption", "设置", {0, y += kButtonGap}, ButtonLook::Dark, menu,
           [m] { m->OpenOption(); });
    button(panel, "ReStartGame", "重新开始", {0, y += kButtonGap}, ButtonLook::Dark, menu,
           [m] { m->ReStartGame(); });
    button(panel, "BackMainMenu", "返回主页", {0, y += kButtonGap}, ButtonLook::Cinnabar, menu,
           [m] { m->BackMainMenu(); });
    menu.pauseMenu = &root;
    return root;
}

// The manager may be null. The sliders and buttons are built all the same, and just the links to
// the two diagnostic read-outs are left unset.
GameObject& buildOptionsMenu(GameObject& canvas, MenuControl2& menu, Globalmanager* gm) {
    GameObject& root = buildOverlay(canvas, "audioMenu", "设置", options_body::kPanelSize);
    GameObject& panel = overlayPanel(root);
    auto& options = root.addComponent<Options2>();
    MenuControl2* m = &menu;
    Options2* o = &options;

    OptionsBody body = buildOptionsBody(panel, root, true);
    options.E_audioSlider = body.effects;
    options.B_audioSlider = body.music;
    // The slider's new value is dropped because the method takes no argument. The slider pointers
    // are therefore set on the component before the listeners are added.
    options.E_audioSlider->onValueChanged.addListener(root, [o](float) { o->SetE_Audio(); });
    options.B_audioSlider->onValueChanged.addListener(root, [o](float) { o->SetB_Audio(); });

    const float y = options_body::kButtonsY, w = options_body::kButtonWidth;
    // One button width plus 40 units of space. The three buttons stand at -step, 0 and step, so
    // the row is centred on the panel.
    const float step = w + 40.f;
    Button& test = button(
        panel, "TestSwitch", "显示参数", {-step, y}, ButtonLook::Dark, menu,
        [o] { o->TestSwitch(); }, w);
    // Named for the run's start here; the panel's first frame names the run's own choice.
    Button& autoAttack = button(
        panel, "OpenAutoAttack", run_values::kAutoAttackAtStart ? "取消自动" : "自动攻击", {0, y},
        ButtonLook::Dark, menu, [o] { o->OpenAutoAttack(); }, w);
    // The caption is a child of the button named "Text". The component keeps the label itself, so
    // that it can change the words on the button.
    options.testText =
        test.gameObject().transform().find("Text")->gameObject().getComponent<Label>();
    options.isAutoText =
        autoAttack.gameObject().transform().find("Text")->gameObject().getComponent<Label>();
    asCancel(button(
        panel, "CloseOption", "返回", {step, y}, ButtonLook::Gold, menu, [m] { m->CloseOption(); },
        w));
    // Whole groups are handed over, each with its caption and number, and not the bare number
    // labels.
    if (gm) {
        options.fps = gm->fpsNumDisplay;
        options.enemyNum = gm->enemyNumDisplay;
    }
    menu.audioMenu = &root;
    return root;
}

// The content comes from buildLevelUpPanel; what is added here is the overlay around it and the
// link to the menu.
GameObject& buildLevelUpMenu(GameObject& canvas, MenuControl2& menu) {
    GameObject& root = buildOverlay(canvas, "upgradeMenu", "境界提升", level_up_panel::kPanelSize);
    buildLevelUpPanel(root, overlayPanel(root));
    menu.upgradeMenu = &root;
    return root;
}

GameObject& buildReviveMenu(GameObject& canvas, MenuControl2& menu) {
    GameObject& root = buildOverlay(canvas, "advertisingMenu", "是否复活", {640, 620});
    GameObject& panel = overlayPanel(root);
    // This component sits on the overlay's root, so it is inactive together with the menu.
    auto& reborn = root.addComponent<RebornMenuControl>();
    GameObject& charm = makeGroup(panel, "复活符", {Anchor::Top, {-70, 150}, {110, 110}});
    auto& charmImage = charm.addComponent<Image>();
    charmImage.raycastTarget = false;
    charmImage.preserveAspect = true;
    setUiSprite(charmImage, canvas.scene(), "hud.icon.revive");
    makeLabel(panel, "持有", "×", {Anchor::Top, {10, 170}, {40, 70}}, 40, TextAlign::Center).color =
        art::palette::kUiPaperDim;
    // The number is a label of its own beside the "×", so a change of the stock rewrites the
    // digits alone.
    Label& stock =
        makeLabel(panel, "reborn", "0", {Anchor::Top, {90, 170}, {120, 70}}, 52, TextAlign::Left);
    stock.color = art::palette::kUiGoldLight;
    stock.outline = 2.f;
    reborn.reborn = &stock;
    makeLabel(panel, "说明", "消耗一张复活符，满血复活并震散周围的妖魔",
              {Anchor::Top, {0, 290}, {580, 50}}, 28, TextAlign::Center)
        .color = art::palette::kUiPaper;
    RebornMenuControl* r = &reborn;
    MenuControl2* m = &menu;
    // Using a charm goes to RebornMenuControl, while giving up, the button below, goes to
    // MenuControl2.
    button(panel, "UseReborn", "使用复活符", {0, 380}, ButtonLook::Gold, menu,
           [r] { r->UseReborn(); });
    button(panel, "CloseAdvertisingMenu", "放弃", {0, 482}, ButtonLook::Dark, menu,
           [m] { m->CloseAdvertisingMenu(); });
    menu.advertisingMenu = &root;
    return root;
}

GameObject& buildLoopMenu(GameObject& canvas, MenuControl2& menu) {
    GameObject& root = buildOverlay(canvas, "loopMode", "坚守二十分钟", {700, 520});
    GameObject& panel = overlayPanel(root);
    makeLabel(panel, "说明", "已守住此地，是继续挑战，还是就此结算？",
              {Anchor::Top, {0, 150}, {640, 100}}, 32, TextAlign::Center)
        .wrap = true;
    // makeButton is called directly, without the local helper, because the helper would attach a
    // click listener and LoopPanel adds its own.
    Button& goOn = makeButton(panel, "btn1", "继续挑战",
                              {Anchor::Top, {0, 270}, {kButtonWidth, kButtonHeight}});
    Button& end =
        makeButton(panel, "btn2", "结束游戏",
                   {Anchor::Top, {0, 372}, {kButtonWidth, kButtonHeight}}, ButtonLook::Cinnabar);
    // LoopPanel binds the buttons itself when it starts.
    auto& loop = root.addComponent<LoopPanel>();
    // Both buttons must be set before the panel starts, since that is when it binds them.
    loop.btn1 = &goOn;
    loop.btn2 = &end;
    menu.loopMode = &root;
    return root;
}

GameObject& buildSettlementMenu(GameObject& canvas, MenuControl2& menu) {
    const float w = 720.f;
    GameObject& root = buildOverlay(canvas, "deathMenu", "本局结算", {w, 800});
    GameObject& panel = overlayPanel(root);
    // The control on the root gets the labels one by one below; they show "0", or nothing for the
    // mode, until it fills them.
    auto& death = root.addComponent<DeathMenuControl>();
    Label& mode = makeLabel(panel, "gameModeText", "", {Anchor::Top, {0, 118}, {w - 80, 44}}, 28,
                            TextAlign::Center);
    mode.color = art::palette::kUiPaperDim;
    death.gameModeText = &mode;
    // The rows are 80 apart and 60 high, which leaves 20 units between them.
    death.lifeTime = &row(panel, "存活时间", "lifeTime", 180, w);
    death.enemyNum = &row(panel, "斩妖数量", "enemyNum", 260, w);
    death.coingopperCoinNum = &row(panel, "获得铜钱", "coingopperCoinNum", 340, w);
    death.coingopperCoinNum->color = art::palette::kUiGoldLight;
    // The coin is centred on 38 and 56 wide, so it covers 10 to 66, just where the value label
    // would begin. Moving that label by 66 puts its left edge at 76, ten units after the coin. The
    // three numbers depend on each other and on the panel's width.
    GameObject& coin = makeGroup(panel, "铜钱", {Anchor::Top, {38, 342}, {56, 56}});
    auto& coinImage = coin.addComponent<Image>();
    coinImage.raycastTarget = false;
    setUiSprite(coinImage, canvas.scene(), "hud.icon.coin");
    // The coin sits before the number: move the number right to make room.
    death.coingopperCoinNum->gameObject().getComponent<RectTransform>()->anchoredPosition.x += 66.f;
    MenuControl2* m = &menu;
    button(panel, "ReStartGame", "重新开始", {0, 530}, ButtonLook::Gold, menu,
           [m] { m->ReStartGame(); });
    button(panel, "BackMainMenu", "返回主页", {0, 632}, ButtonLook::Dark, menu,
           [m] { m->BackMainMenu(); });
    // The run in numbers, a page of its own (its button sits under the coins).
    buildSettlementDetails(root, panel);
    menu.deathMenu = &root;
    return root;
}

// The manager is passed on to the options menu alone and may be null.
MenuControl2& buildRunMenus(Scene& s, Globalmanager* gm) {
    GameObject& canvas = s.createObject(run_menus::kCanvas);
    canvas.addComponent<Canvas>().sortingOrder = 10;
    canvas.addComponent<RectTransform>().fill();
    auto& menu = canvas.addComponent<MenuControl2>();
    // Both scene names are set before any button exists that could lead to another scene.
    menu.mainMenuScene = run_values::kBackToMenuScene;
    menu.runScene = run_values::kRunScene;

    // The pause button, top right beside the compass.
    MenuControl2* m = &menu;
    Button& pause = makeButton(canvas, "PauseGame", "", {Anchor::TopRight, {-24, 28}, {92, 92}},
                               ButtonLook::Round);
    // The listener's owner is the canvas, the same object that carries the menu control, so the
    // two end together.
    pause.onClick.addListener(canvas, [m] { m->PauseGame(); });
    GameObject& glyph = makeGroup(pause.gameObject(), "icon", {Anchor::Center, {0, 0}, {56, 56}});
    auto& glyphImage = glyph.addComponent<Image>();
    // The picture lies over the button and must let presses through to it.
    glyphImage.raycastTarget = false;
    setUiSprite(glyphImage, s, "hud.icon.pause");

    // Each builder records its overlay in the menu control, and the test below reads two of those
    // pointers, so it has to come after the builders.
    buildLevelUpMenu(canvas, menu);
    buildPauseMenu(canvas, menu);
    buildOptionsMenu(canvas, menu, gm);
    buildReviveMenu(canvas, menu);
    buildLoopMenu(canvas, menu);
    buildSettlementMenu(canvas, menu);
    buildRoleMenu(canvas, menu);
    // A pause-menu button whose panel nobody built would only click: it is not shown.
    if (Transform* panel = menu.pauseMenu ? menu.pauseMenu->transform().find("面板") : nullptr) {
        // The pointer serves as the condition: null hides the button and a built panel shows it.
        // If the button itself is not found, nothing is changed.
        if (Transform* b = panel->find("OpenRoleMenu")) b->gameObject().setActive(menu.roleMenu);
        if (Transform* b = panel->find("OpenOption")) b->gameObject().setActive(menu.audioMenu);
    }
    return menu;
}

}  // namespace lf
