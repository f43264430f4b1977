#include "content/main_menu_scene.hpp"

#include <functional>
#include <string>

#include "art/ui/ui_kit.hpp"
#include "content/continue_offer_panel.hpp"
#include "content/handbook_panel.hpp"
#include "content/hub_stage_and_reward_panels.hpp"
#include "content/menu_backdrop.hpp"
#include "content/options_panel.hpp"
#include "content/scene_managers.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/services.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "shell/about.hpp"
#include "shell/anti_cheat_system.hpp"
#include "shell/build_settings.hpp"
#include "shell/menu_control1.hpp"
#include "shell/monster_handbook.hpp"
#include "shell/options1.hpp"
#include "shell/save_notice.hpp"

namespace lf {

using namespace ui;

namespace {

// A centred panel over a dim backdrop that takes presses: title, text, and a close button
// that runs `close`. Returns the root, named `name`; boxOut gets the panel's box and bodyOut
// its text.
GameObject& noticePanel(GameObject& canvas, const char* name, const char* title, const char* text,
                        Vec2 size, std::function<void()> close, GameObject** boxOut = nullptr,
                        Label** bodyOut = nullptr) {
    GameObject& root = makeGroup(canvas, name, {Anchor::StretchAll, {}, {}});
    root.getComponent<RectTransform>()->fill();
    root.addComponent<Image>().color = art::palette::kUiVeil.withAlpha(160);
    Image& box = makePanel(root, "面板", {Anchor::Center, {0, 0}, size});
    box.cornerRadius = 28.f;
    box.color = art::palette::kUiPanelSolid;
    GameObject& p = box.gameObject();
    if (boxOut) *boxOut = &p;
    Label& t = makeLabel(p, "标题", title, {Anchor::Top, {0, 28}, {size.x - 80, 76}}, 52,
                         TextAlign::Center);
    t.color = art::palette::kUiGoldLight;
    t.outline = 2.f;
    Label& body = makeLabel(p, "说明", text, {Anchor::Top, {0, 130}, {size.x - 120, size.y - 290}},
                            34, TextAlign::Center);
    body.wrap = true;
    body.verticalAlign = VerticalAlign::Top;
    if (bodyOut) *bodyOut = &body;
    asCancel(makeButton(p, "关闭", "返回", {Anchor::Bottom, {0, -36}, {320, 84}}))
        .onClick.addListener(root, std::move(close));
    root.setActive(false);
    return root;
}

GameObject& aboutPanel(GameObject& canvas) {
    GameObject* box = nullptr;
    GameObject& root = noticePanel(
        canvas, "about", "关于",
        "《灵符》讲的是道长夜守荒村、以符降妖。\r\n"
        "四位道长，七般法器，二十分钟长夜。\r\n欢迎入群交流心得，也可去作者视频主页看看。",
        {980, 640}, [] { MenuControl1::required().CloseAbout(); }, &box);
    auto& about = root.addComponent<About>();
    about.chatGroupUrl = build_settings::chatGroupUrl();
    about.videoPageUrl = build_settings::videoPageUrl();
    About* a = &about;
    GameObject& p = *box;
    makeButton(p, "OpenExternalURL1", "加入玩家群", {Anchor::Bottom, {-220, -150}, {360, 84}},
               ButtonLook::Dark)
        .onClick.addListener(root, [a] { a->OpenExternalURL1(); });
    makeButton(p, "OpenExternalURL2", "作者视频主页", {Anchor::Bottom, {220, -150}, {360, 84}},
               ButtonLook::Dark)
        .onClick.addListener(root, [a] { a->OpenExternalURL2(); });
    return root;
}

}  // namespace

void buildMainMenuScene(Scene& s) {
    s.setName("main menu");
    // First, so the saved data is brought up to date before any panel reads it.
    buildSceneManagers(s, {.migrate = true});

    GameObject& canvas = s.createObject(main_menu::kCanvas);
    canvas.addComponent<Canvas>();
    buildDuskBackdrop(canvas, 70);
    buildBrushTitle(canvas, {Anchor::Top, {0, 110}, {560, 230}}, 170.f);

    auto& menu = canvas.addComponent<MenuControl1>();
    MenuControl1* m = &menu;
    GameObject& column = makeGroup(canvas, "菜单", {Anchor::Top, {0, 420}, {1400, 480}});
    makeButton(column, "StartGame", "开始游戏", {Anchor::Top, {0, 0}, {460, 120}})
        .onClick.addListener(canvas, [m] { m->StartGame(); });
    struct Item {
        const char* name;
        const char* text;
        void (MenuControl1::*open)();
    };
    const Item items[] = {
        {"OpenHandbook", "图鉴", &MenuControl1::OpenHandbook},
        {"OpenAchievement", "成就", &MenuControl1::OpenAchievement},
        {"OpenGift", "礼包", &MenuControl1::OpenGift},
        {"OpenOption", "设置", &MenuControl1::OpenOption},
        {"OpenAbout", "关于", &MenuControl1::OpenAbout},
    };
    const float width = 240.f, gap = 30.f;
    float x = -(float(std::size(items)) * width + float(std::size(items) - 1) * gap) * 0.5f +
              width * 0.5f;
    for (const Item& it : items) {
        auto open = it.open;
        makeButton(column, it.name, it.text, {Anchor::Top, {x, 180}, {width, 96}}, ButtonLook::Dark)
            .onClick.addListener(canvas, [m, open] { (m->*open)(); });
        x += width + gap;
    }
    makeButton(canvas, "ExitGame", "退出游戏", {Anchor::TopRight, {-40, 40}, {240, 80}},
               ButtonLook::Cinnabar)
        .onClick.addListener(canvas, [m] { m->ExitGame(); });

    // The panels, over the menu.
    menu.monsterHandbook = &buildHandbookPanel(canvas).gameObject();
    menu.achievement = &buildAchievementPanel(s, canvas);
    menu.gift = &buildGiftPanel(s, canvas);
    Options1& options = buildOptionsPanel(canvas);
    menu.option = &options.gameObject();
    menu.about = &aboutPanel(canvas);
    menu.cheat =
        &noticePanel(canvas, "cheat", "提示",
                     "检测到存档数据异常，部分数值可能已被篡改。\r\n请勿使用修改器，以免存档损坏。",
                     {900, 560}, [m] {
                         if (m->cheat) m->cheat->setActive(false);
                     });
    // Over every panel: a run left unfinished is offered before anything else (the save
    // notice below, when there is one, sits above it).
    buildContinueOffer(canvas);
    // What happened to the save file (a backup restored, a damaged file set aside), told
    // once, over everything else.
    auto& saveBoard = canvas.addComponent<SaveNoticeBoard>();
    SaveNoticeBoard* board = &saveBoard;
    GameObject* saveBox = nullptr;
    saveBoard.panel = &noticePanel(
        canvas, "saveNotice", "存档提示", "", {1200, 620}, [board] { board->Close(); }, &saveBox,
        &saveBoard.text);
    // Opaque: the lines are read whole, without the menu showing through them.
    saveBox->getComponent<Image>()->color = art::palette::kUiPanelSolid;
    // The anti-tamper watch: a copper balance edited outside the game opens the notice.
    Services* sv = &s.services();
    menu.balanceTampered = [sv] {
        return sv->store && AntiCheatSystem::BalanceTampered(*sv->store);
    };
}

}  // namespace lf
