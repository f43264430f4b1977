/*
 * Lays out a grid of buttons from tables, each bound to one Cheater method, and adds what opens,
 * closes and reveals that grid. Opening and closing are callbacks, so the same builders serve a
 * run and the hub. In a run, holding the compass calls MenuControl2 about the hidden button, and
 * that button then opens the panel. The Cheater component lives on the panel's root, the same
 * object that owns the buttons' listeners.
 */
#include "content/cheater_panel.hpp"

#include <initializer_list>

#include "content/run_menus.hpp"
#include "core/menu_control2.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "shell/cheater.hpp"
#include "shell/reveal_switch.hpp"

namespace lf {

using namespace ui;
namespace pal = art::palette;

namespace {

// One button: op becomes the object's name and so part of its path, caption is what the player
// reads, and run is the method called on the panel's Cheater.
struct Entry {
    const char* op;
    const char* caption;
    void (Cheater::*run)();
};

constexpr Entry kEverywhere[] = {
    {"AddCopperCoin", "铜钱 +10万", &Cheater::AddCopperCoin},
    {"AddCoin", "铜钱 +1万", &Cheater::AddCoin},
    {"AddGoldIngot", "元宝 +10万", &Cheater::AddGoldIngot},
    {"UnlockDifficulty", "解锁全部关卡", &Cheater::UnlockDifficulty},
};
constexpr Entry kHubOnly[] = {
    {"AddTreasure", "获得全部法宝", &Cheater::AddTreasure},
};
constexpr Entry kRunOnly[] = {
    {"AddExp", "经验 +1万", &Cheater::AddExp},
    {"AddHealth", "生命 +1000", &Cheater::AddHealth},
    {"AddAttack", "攻击 +100", &Cheater::AddAttack},
    {"AddDefend", "护甲 +100", &Cheater::AddDefend},
    {"AddSpeed", "移速 +1", &Cheater::AddSpeed},
    {"AddLife", "回复 +1", &Cheater::AddLife},
    {"AddMagicPower", "法力 +100", &Cheater::AddMagicPower},
    {"AddAddExp", "经验加成 +1", &Cheater::AddAddExp},
    {"AddAttackSpeed", "攻速 ×2", &Cheater::AddAttackSpeed},
    {"AddAttackRange", "范围 +1", &Cheater::AddAttackRange},
    {"AddSuckBlood", "吸血 +100", &Cheater::AddSuckBlood},
    {"AddAttackDefend", "反伤 +1", &Cheater::AddAttackDefend},
    {"AddPetAttackSpeed", "召唤攻速 +1", &Cheater::AddPetAttackSpeed},
    {"AddEnemyGenerateSpeed", "刷怪 +1", &Cheater::AddEnemyGenerateSpeed},
};

constexpr int kColumns = 4;
constexpr Vec2 kCell{300, 76};
constexpr Vec2 kGap{20, 18};

}  // namespace

GameObject& buildCheaterPanel(GameObject& canvas, CheaterPlace where, std::function<void()> close) {
    const bool run = where == CheaterPlace::Run;
    // The 4 is the number of rows in kEverywhere and must change with it, or the panel's height no
    // longer fits the grid.
    const int count = 4 + (run ? int(std::size(kRunOnly)) : int(std::size(kHubOnly)));
    // Rounds up: a run has 4 + 14 = 18 buttons, so (18 + 3) / 4 = 5 rows; the hub has 5 buttons,
    // so 2 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    // The width is 1200 + 60 + 100 = 1360. Of the extra 280 in height, 140 lies above the grid for
    // the title and 140 below it, where the close button reaches up to 30 + 84 = 114.
    const Vec2 size{kColumns * kCell.x + (kColumns - 1) * kGap.x + 100.f,
                    rows * kCell.y + (rows - 1) * kGap.y + 280.f};
    GameObject& root = buildOverlay(canvas, cheater_panel::kName, "开发者面板", size);
    GameObject& panel = overlayPanel(root);
    auto& cheater = root.addComponent<Cheater>();
    Cheater* c = &cheater;
    int i = 0;
    auto add = [&](const Entry& e) {
        // Offsets from the panel's middle to a cell's centre: the first is -680 + 50 + 150 = -480,
        // then -160, 160 and 480.
        float x = -size.x * 0.5f + 50.f + kCell.x * 0.5f + float(i % kColumns) * (kCell.x + kGap.x);
        float y = 140.f + float(i / kColumns) * (kCell.y + kGap.y);
        // Copied out so the listener keeps the method pointer itself and no reference to e.
        auto op = e.run;
        makeButton(panel, e.op, e.caption, {Anchor::Top, {x, y}, kCell}, ButtonLook::Dark)
            .onClick.addListener(root, [c, op] { (c->*op)(); });
        ++i;
    };
    // The index runs on through both loops, so the second table continues in the cell after the
    // first.
    for (const Entry& e : kEverywhere) add(e);
    if (run)
        for (const Entry& e : kRunOnly) add(e);
    else
        for (const Entry& e : kHubOnly) add(e);
    asCancel(makeButton(panel, "CloseCheater", "关闭", {Anchor::Bottom, {0, -30}, {300, 84}}))
        .onClick.addListener(root, std::move(close));
    return root;
}

GameObject& buildCheaterButton(GameObject& parent, Place place, std::function<void()> open) {
    Button& b = makeButton(parent, cheater_panel::kButtonName, "调试", place, ButtonLook::Cinnabar);
    b.onClick.addListener(parent, std::move(open));
    // Starts hidden; whoever builds it must also provide a way to show it, such as
    // addRevealSwitch.
    b.gameObject().setActive(false);
    return b.gameObject();
}

void addRevealSwitch(GameObject& control, std::function<void()> toggle) {
    // Uses the control's own Selectable if it has one, so a working button is not given a second;
    // a plain picture such as the compass may need the Button added.
    auto* press = control.getComponent<Selectable>();
    if (!press) press = &control.addComponent<Button>();
    auto& reveal = control.addComponent<RevealSwitch>();
    reveal.target = press;
    reveal.onReveal = std::move(toggle);
}

void buildRunCheater(GameObject& menusCanvas, MenuControl2& menu) {
    MenuControl2* m = &menu;
    // Beside the pause button, shown only once revealed; made first, so the open panel's
    // backdrop covers it.
    menu.cheaterBtn = &buildCheaterButton(menusCanvas, {Anchor::TopRight, {-24, 136}, {92, 64}},
                                          [m] { m->OpenCheater(); });
    menu.cheater = &buildCheaterPanel(menusCanvas, CheaterPlace::Run, [m] { m->CloseCheater(); });
    // The HUD must be built first for the compass to be found; without it the panel and button
    // exist, but nothing here reveals them.
    if (GameObject* compass = menusCanvas.scene().find(cheater_panel::kRunReveal))
        addRevealSwitch(*compass, [m] { m->OpenCheaterBtn(); });
}

}  // namespace lf
