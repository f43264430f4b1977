/*
 * Builds the menu's handbook as a hidden tree of UI objects and hands the pieces to a
 * MonsterHandbook component on its root. Everything is tied together by the entry index: button,
 * figure, spot on the stage, name and description of entry i all use the same i. Pressing a tab or
 * an entry calls a method of the controller, which holds the scroll view, the spots and the two
 * labels it needs to show the choice. The panel stays inactive until someone else opens it.
 */
#include "content/handbook_panel.hpp"

#include <string>

#include "art/ui/ui_kit.hpp"
#include "art/ui_sprite.hpp"
#include "content/values/enemy_names.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_view.hpp"
#include "shell/menu_control1.hpp"
#include "shell/monster_handbook.hpp"

namespace lf {

using namespace ui;

namespace {

// Plain pointers to string literals, which live as long as the program, so the table can be
// constant and nothing has to be freed.
struct Entry {
    const char* name;
    const char* info;
};

// The handbook's ten entries (4 is the gap between roles and enemies, never shown).
const Entry kEntries[MonsterHandbook::kEntries] = {
    {"正一道长", "正一派嫡传，一柄桃木剑斩妖除祟。\r\n身法轻灵可瞬身位移，剑附三分法力。"},
    {"千合道长", "千合观的女冠，折扇一开气血翻涌。\r\n战意起时攻守俱进，伤敌之血可养身。"},
    {"四木道长", "四木门下，以符纸役使鬼灵为己所用。\r\n小鬼随身护法，危急时可唤大鬼助阵。"},
    {"石剑道长", "背负石剑的苦修者，出剑快如疾风。\r\n每第三剑力道倍增，更能引雷驱邪。"},
    {"", ""},
    {enemy_names::kZombie,
     "乱葬岗里爬出的行尸，双臂前伸蹦跳。\r\n一只不足为惧，成群涌来最是难缠。"},
    {enemy_names::kStone, "山中顽石受阴气浸染而生，行动迟缓。\r\n皮糙肉厚，寻常刀剑难伤分毫。"},
    {enemy_names::kGhost,
     "飘荡不散的孤魂，身形半透来去无声。\r\n穿行于尸群之间，稍不留神便已近身。"},
    {enemy_names::kWitch, "修习邪术的紫袍女巫，掌中常燃鬼火。\r\n远远抛来火球，切莫在她面前久立。"},
    {enemy_names::kBride, "红盖头下的怨灵，出嫁之夜含恨而终。\r\n火环突进瞬移，血尽之际更会狂暴。"},
};

// The stage's frame and one spot per entry, stacked from the stage's top.
constexpr Vec2 kStage{560, 560};

}  // namespace

MonsterHandbook& buildHandbookPanel(GameObject& canvas) {
    Scene& s = canvas.scene();
    GameObject& root = makeGroup(canvas, "monsterHandbook", {Anchor::StretchAll, {}, {}});
    root.getComponent<RectTransform>()->fill();
    root.addComponent<Image>().color = art::palette::kUiVeil;
    auto& book = root.addComponent<MonsterHandbook>();
    // The button handlers run long after this function has returned, so they copy this pointer
    // instead of capturing the local reference. The controller sits on the same root that is given
    // as the listeners' owner.
    MonsterHandbook* b = &book;

    Image& panel = makePanel(root, "面板", {Anchor::Center, {0, 0}, {1640, 900}});
    panel.cornerRadius = 30.f;
    panel.color = art::palette::kUiPanelSolid;
    GameObject& p = panel.gameObject();
    Label& title =
        makeLabel(p, "标题", "图鉴", {Anchor::Top, {0, 24}, {600, 80}}, 56, TextAlign::Center);
    title.color = art::palette::kUiGoldLight;
    title.outline = 2.f;

    // The tabs and their entry lists, down the left side.
    makeButton(p, "RoleBtn", "道长", {Anchor::TopLeft, {40, 130}, {150, 76}}, ButtonLook::Dark)
        .onClick.addListener(root, [b] { b->RoleBtn(); });
    makeButton(p, "EnemyBtn", "妖邪", {Anchor::TopLeft, {210, 130}, {150, 76}}, ButtonLook::Dark)
        .onClick.addListener(root, [b] { b->EnemyBtn(); });
    // Makes one column of buttons for entries `from` to `to`, both included. The index counts from
    // 0 and the names from 1: in the enemy list i = 7 is row 2, placed 208 down, named "role8",
    // and calls role8(). Rows are 104 apart and 88 high, so five of them take 504 of the 600
    // available.
    auto list = [&](const char* name, int from, int to) {
        GameObject& g = makeGroup(p, name, {Anchor::TopLeft, {40, 236}, {320, 600}});
        for (int i = from; i <= to; ++i) {
            int row = i - from;
            makeButton(g, "role" + std::to_string(i + 1), kEntries[i].name,
                       {Anchor::Top, {0, float(row) * 104.f}, {320, 88}})
                .onClick.addListener(root, [b, i] {
                    // The controller has one method per entry and none that takes an index, hence
                    // the switch. The default stands for entry 9; an entry added to a list without
                    // its own case would open that page too.
                    switch (i) {
                        case 0:
                            b->role1();
                            break;
                        case 1:
                            b->role2();
                            break;
                        case 2:
                            b->role3();
                            break;
                        case 3:
                            b->role4();
                            break;
                        case 5:
                            b->role6();
                            break;
                        case 6:
                            b->role7();
                            break;
                        case 7:
                            b->role8();
                            break;
                        case 8:
                            b->role9();
                            break;
                        default:
                            b->role10();
                            break;
                    }
                });
        }
        return &g;
    };
    book.rolePanel = list("rolePanel", 0, 3);
    book.enemyPanel = list("enemyPanel", 5, 9);

    // The stage: paper under a view that frames one figure at a time.
    Image& paper = makeGroup(p, "纸", {Anchor::Top, {-140, 150}, {kStage.x + 40, kStage.y + 40}})
                       .addComponent<Image>();
    setUiSprite(paper, s, "menu.paper");
    paper.raycastTarget = false;
    // The view sits 20 inside the paper on every side: its top is at 170 against 150, and it is
    // 560 wide against 600.
    ScrollView& view = makeScrollList(p, "展台", {Anchor::Top, {-140, 170}, kStage});
    // Without inertia the view does not glide on, so a figure stays where the controller puts it.
    view.inertia = false;
    GameObject& content = *view.content();
    for (int i = 0; i < MonsterHandbook::kEntries; ++i) {
        // Each spot is exactly as tall as the view, so scrolling to one shows that figure alone.
        // Entry 3 starts 1680 down; the gap at 4 keeps its spot, so the offset is i times 560 for
        // all entries.
        GameObject& spot = makeGroup(content, "位" + std::to_string(i),
                                     {Anchor::Top, {0, float(i) * kStage.y}, kStage});
        // Stored before the figure check below, so an entry without a figure still has a valid
        // position.
        book.rolePosition[std::size_t(i)] = spot.getComponent<RectTransform>();
        if (!*handbook_panel::kFigures[i]) continue;
        // Figures stand on the lower part of the page, three times their size on the map.
        Image& figure =
            makeGroup(spot, "像", {Anchor::Bottom, {0, -40}, {432, 384}}).addComponent<Image>();
        figure.preserveAspect = true;
        figure.raycastTarget = false;
        setUiSprite(figure, s, handbook_panel::kFigures[i]);
    }
    // The stage is looked at, not dragged: a clear cover takes the presses.
    GameObject& cover = makeGroup(p, "展台罩", {Anchor::Top, {-140, 170}, kStage});
    cover.addComponent<Image>().color = art::palette::kClear;
    book.cameraPos = &view;

    // The name and the description, on the right.
    Label& name = makeLabel(p, "roleName", "", {Anchor::TopRight, {-40, 170}, {600, 90}}, 60,
                            TextAlign::Left);
    name.color = art::palette::kUiGoldLight;
    name.outline = 2.f;
    Label& info = makeLabel(p, "roleInfo", "", {Anchor::TopRight, {-40, 290}, {600, 420}}, 34,
                            TextAlign::Left);
    info.wrap = true;
    info.verticalAlign = VerticalAlign::Top;
    book.roleName = &name;
    book.roleInfo = &info;
    // Texts go in under the same index as the positions above, so the controller can use one
    // number for all three arrays.
    for (int i = 0; i < MonsterHandbook::kEntries; ++i) {
        book.roleNames[std::size_t(i)] = kEntries[i].name;
        book.roleInfos[std::size_t(i)] = kEntries[i].info;
    }

    // The menu is looked up when the button is pressed, not while building, so it does not have to
    // exist yet at this point.
    asCancel(makeButton(p, "关闭", "返回", {Anchor::Bottom, {0, -36}, {320, 84}}))
        .onClick.addListener(root, [] { MenuControl1::required().CloseHandbook(); });
    // Hidden last, once all parts are in place and the controller has its pointers.
    root.setActive(false);
    return book;
}

}  // namespace lf
