// The stage, mode and difficulty panel: stage and mode on the left, the five difficulty
// entries with their description on the right, the custom editor over both.
#include <string>
#include <tuple>

#include "art/ui/ui_kit.hpp"
#include "content/hub_panels.hpp"
#include "content/hub_stage_and_reward_panels.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "progression/difficulty_option.hpp"
#include "progression/game_mode_panel.hpp"

namespace lf {

using namespace ui;

namespace {

// Builds the hub overlay where the stage, game mode and difficulty are chosen.
// buildDifficultyPanel takes the shared frame from makeHubOverlay, fills its "面板" child with two
// columns, then adds the custom editor to the overlay root. Both column objects carry a
// progression component, and the builders store pointers to labels and selection marks in it as
// they create them. The small helpers supply the repeated decoration. No press listeners are
// attached here, and objects such as "面板" and "Text" are looked up by name, so names matter as
// much as positions.
Label& heading(GameObject& parent, const char* name, const char* text, Place p) {
    Label& l = makeLabel(parent, name, text, p, 38, TextAlign::Center);
    l.color = art::palette::kUiGold;
    l.outline = 1.5f;
    return l;
}

// A lock over an entry: a light veil that leaves the name readable and a cinnabar "未解锁"
// seal hanging under the button, clear of the name; takes no presses, so the entry still
// answers with its locked text.
void addLock(GameObject& entry, Vec2 size) {
    GameObject& lock = makeGroup(entry, "Lock", {Anchor::Center, {0, 0}, size});
    lock.getComponent<RectTransform>()->fill();
    Image& veil = lock.addComponent<Image>();
    veil.color = art::palette::kUiLockVeil.withAlpha(96);
    veil.cornerRadius = 14.f;
    veil.raycastTarget = false;
    // Positive y points down, so an offset of 22 from the bottom edge leaves 8 of the seal's 30
    // units over the button and hangs the rest below it. For a 136-wide entry the seal is 106
    // wide.
    Image& seal = makePanel(lock, "印", {Anchor::Bottom, {0, 22}, {size.x - 30, 30}});
    seal.color = art::palette::kUiSealLocked;
    seal.borderColor = art::palette::kUiSealLockedRim;
    seal.cornerRadius = 6.f;
    seal.raycastTarget = false;
    makeLabel(seal.gameObject(), "字", "未解锁", {Anchor::Center, {0, 0}, {size.x - 30, 30}}, 22,
              TextAlign::Center)
        .verticalAlign = VerticalAlign::Middle;
}

// A gold frame over a button, shown while its choice is the current one.
GameObject& addMark(GameObject& button) {
    GameObject& mark = makeGroup(button, "选中", {Anchor::Center, {0, 0}, {}});
    // Negative insets push the frame 4 units past the button on all four sides, so it shows around
    // the edge and not just over the face.
    mark.getComponent<RectTransform>()->fill(-4, -4, -4, -4);
    Image& glow = mark.addComponent<Image>();
    glow.color = art::palette::kUiGold.withAlpha(60);
    glow.cornerRadius = 16.f;
    glow.borderWidth = 4.f;
    glow.borderColor = art::palette::kUiGoldLight;
    glow.raycastTarget = false;
    // Starts hidden: building the panel marks no choice, and the component that receives the
    // returned pointer can switch the frame on.
    mark.setActive(false);
    return mark;
}

// The lighter board "背景板" filling a column of the panel, with its thin bronze border.
GameObject& makeBoard(GameObject& column) {
    GameObject& board = makeGroup(column, "背景板", {Anchor::StretchAll, {}, {}});
    // The board takes its size from the column: 720 by 740 for the stage, 800 by 740 for the
    // level.
    board.getComponent<RectTransform>()->fill();
    Image& face = board.addComponent<Image>();
    face.color = art::palette::kUiPanelLight;
    face.cornerRadius = 20.f;
    face.borderWidth = 2.f;
    face.borderColor = art::palette::kUiCardRim;
    return board;
}

void buildStage(GameObject& panel) {
    // The two columns share a 1640-wide panel: this one spans 40 to 760 and the level column 800
    // to 1600, a gap of 40. Widening one means moving the other.
    GameObject& o = makeGroup(panel, "stage", {Anchor::TopLeft, {40, 120}, {720, 740}});
    auto& stage = o.addComponent<GameModePanel>();
    GameObject& board = makeBoard(o);

    heading(board, "阶段标题", "关卡阶段", {Anchor::Top, {0, 24}, {600, 56}});
    GameObject& level = makeGroup(board, "选择阶段", {Anchor::Top, {0, 100}, {620, 96}});
    // std::tuple's deduction turns the literals into const char*, so both elements have one type,
    // as a braced range requires.
    for (auto [name, glyph, anchor] :
         {std::tuple{"左按钮", "◀", Anchor::Left}, std::tuple{"右按钮", "▶", Anchor::Right}}) {
        Button& b = makeButton(level, name, glyph, {anchor, {0, 0}, {110, 86}}, ButtonLook::Dark);
        // Depends on the button's caption being a child named "Text" that carries a Label.
        b.transform().find("Text")->gameObject().getComponent<Label>()->fontSize = 46.f;
    }
    Label& number = makeLabel(level, "阶段数", "阶段0", {Anchor::Center, {0, 0}, {360, 86}}, 48,
                              TextAlign::Center);
    number.color = art::palette::kUiGoldLight;
    number.verticalAlign = VerticalAlign::Middle;
    number.outline = 2.f;
    stage.levelNumText = &number;
    Label& effect = makeLabel(board, "阶段效果", "无效果", {Anchor::Top, {0, 214}, {640, 56}}, 32,
                              TextAlign::Center);
    effect.color = art::palette::kUiPaper;
    stage.levelContent = &effect;
    makeLabel(board, "阶段说明", "每个阶段保留之前阶段的全部效果",
              {Anchor::Top, {0, 270}, {640, 40}}, 24, TextAlign::Center)
        .color = art::palette::kUiPaperDim;

    heading(board, "模式标题", "游戏模式", {Anchor::Top, {0, 350}, {600, 56}});
    // The level column has a group with this same name; the two differ only by the column they sit
    // in, so a lookup must start from the right column.
    GameObject& modes = makeGroup(board, "选择难度", {Anchor::Top, {0, 426}, {660, 90}});
    const char* modeNames[3][2] = {
        {"标准模式", "标准"}, {"快速模式", "快速"}, {"永夜模式", "永夜"}};
    const Anchor modeAnchors[3] = {Anchor::Left, Anchor::Center, Anchor::Right};
    // The index fixes the meaning of modeMarks: 0 is 标准, 1 is 快速, 2 is 永夜. Three 200-wide buttons
    // at the left, centre and right of a 660-wide group leave gaps of 30.
    for (int i = 0; i < 3; ++i)
        stage.modeMarks[std::size_t(i)] =
            &addMark(makeButton(modes, modeNames[i][0], modeNames[i][1],
                                {modeAnchors[i], {0, 0}, {200, 84}}, ButtonLook::Dark)
                         .gameObject());
    Label& name = makeLabel(board, "模式名", "当前模式：标准", {Anchor::Top, {0, 540}, {640, 52}},
                            36, TextAlign::Center);
    name.color = art::palette::kUiGoldLight;
    stage.modeName = &name;
    Label& content = makeLabel(board, "模式说明", "坚持存活20分钟",
                               {Anchor::Top, {0, 604}, {640, 110}}, 30, TextAlign::Center);
    content.color = art::palette::kUiPaper;
    stage.modeContent = &content;
}

void buildLevel(GameObject& panel, DifficultyOption*& out) {
    GameObject& o = makeGroup(panel, "level", {Anchor::TopRight, {-40, 120}, {800, 740}});
    auto& level = o.addComponent<DifficultyOption>();
    // Hands the component to the caller, which needs it to build the custom editor once this
    // column is done.
    out = &level;
    GameObject& board = makeBoard(o);

    heading(board, "难度标题", "难度", {Anchor::Top, {0, 24}, {600, 56}});
    GameObject& entries = makeGroup(board, "选择难度", {Anchor::Top, {0, 100}, {740, 90}});
    const char* captions[5] = {"简单", "普通", "困难", "炼狱", "自定义"};
    const Vec2 size{136, 86};
    for (int i = 0; i < 5; ++i) {
        // Names count from 1 while entryMarks counts from 0: index 0 is "难度1", index 3 is "难度4",
        // and index 4 takes the name "自定义难度".
        std::string name = i < 4 ? "难度" + std::to_string(i + 1) : std::string("自定义难度");
        Button& b = makeButton(entries, name, captions[i],
                               {Anchor::Left, {float(i) * 151.f, 0}, size}, ButtonLook::Dark);
        level.entryMarks[std::size_t(i)] = &addMark(b.gameObject());
        // The first entry gets no lock, so one difficulty is open from the start. The seals end at
        // 100 + 2 + 86 + 22 = 210 on the board, just above the name label at 214; moving either
        // row closer makes them overlap.
        if (i > 0) addLock(b.gameObject(), size);
    }
    Label& name = makeLabel(board, "难度名", "当前模式：简单", {Anchor::Top, {0, 214}, {720, 52}},
                            36, TextAlign::Center);
    name.color = art::palette::kUiGoldLight;
    level.modeName = &name;
    Label& tips = makeLabel(board, "难度语", "比较适合新手宝宝", {Anchor::Top, {0, 268}, {720, 44}},
                            28, TextAlign::Center);
    tips.color = art::palette::kUiPaperDim;
    level.modeTips = &tips;
    Label& content = makeLabel(board, "难度说明", "简单模式\r\n无任何修改",
                               {Anchor::Top, {0, 330}, {740, 290}}, 27, TextAlign::Center);
    content.color = art::palette::kUiPaper;
    content.wrap = true;
    level.content = &content;
    // The button's top is at 740 - 30 - 84 = 626, and the description above ends at 330 + 290 =
    // 620, so the description has no room to grow.
    makeButton(board, "开始自定义", "编辑自定义", {Anchor::Bottom, {0, -30}, {320, 84}});
}

}  // namespace

GameObject& buildDifficultyPanel(Scene& /*scene*/, GameObject& canvas) {
    GameObject& root = makeHubOverlay(canvas, "difficulty", "关卡与难度", {1640, 900});
    GameObject& panel = root.transform().find("面板")->gameObject();
    buildStage(panel);
    // buildLevel must run before the editor is built, because it is what sets this pointer and the
    // next call dereferences it.
    DifficultyOption* level = nullptr;
    buildLevel(panel, level);
    // The editor is given the overlay root, not "面板", so it is not confined to either column.
    // DifficultyOption then receives its object through customizePanel.
    GameObject& editor = stage_and_reward::buildCustomEditor(root, *level);
    level->customizePanel = &editor;
    return root;
}

}  // namespace lf
