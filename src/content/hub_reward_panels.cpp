// The daily task, prize draw, achievement and gift panels of the hub, and the run's task pop-up.
#include <string>

#include "art/ui/ui_kit.hpp"
#include "content/hub_catalogues.hpp"
#include "content/hub_panels.hpp"
#include "content/hub_stage_and_reward_panels.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_view.hpp"
#include "progression/achievement.hpp"
#include "progression/gift_system.hpp"
#include "progression/prize_panel.hpp"
#include "progression/task_panel.hpp"
#include "progression/task_system.hpp"
#include "services/audio_cue.hpp"

namespace lf {

using namespace ui;

namespace {

// Builds the hub's task, prize, achievement and gift overlays, and the pop-up that reports a
// finished daily task during a run. The four hub builders start from makeHubOverlay, add a
// progression component, create the widgets it needs and store their pointers in its fields. Their
// action buttons call back into that component through a captured pointer, so the rules live in
// the components and this code holds layout and wording. Prices, odds and rewards written in the
// labels are plain text and do not follow the components' values. buildTaskTracker differs in that
// it makes its own canvas and returns the component instead of a root.
GameObject& panelOf(GameObject& root) {
    return root.transform().find("面板")->gameObject();
}

// Wraps makeLabel with this file's defaults: paper colour, centred and wrapped. Wrapping matters
// for labels that start empty and are handed to a component, since their final length is not known
// here.
Label& text(GameObject& parent, const char* name, const char* t, Place p, float size,
            Color color = art::palette::kUiPaper, TextAlign align = TextAlign::Center) {
    Label& l = makeLabel(parent, name, t, p, size, align);
    l.color = color;
    l.wrap = true;
    return l;
}

// A small seal at an entry's right end: a veiled cinnabar one over an entry not reached yet,
// a jade one on an entry already claimed. Takes no presses.
GameObject& addSeal(GameObject& entry, const char* name, const char* word, Vec2 size, bool veiled) {
    GameObject& lock = makeGroup(entry, name, {Anchor::Center, {0, 0}, size});
    lock.getComponent<RectTransform>()->fill();
    Image& veil = lock.addComponent<Image>();
    // The unveiled form keeps the full-size image but gives it a clear colour, so both kinds have
    // the same structure and differ in colours alone.
    veil.color = veiled ? art::palette::kUiLockVeil : art::palette::kClear;
    veil.cornerRadius = 14.f;
    veil.raycastTarget = false;
    Image& seal = makePanel(lock, "印", {Anchor::Right, {-14, 0}, {110, 40}});
    seal.color = veiled ? art::palette::kUiSealLocked : art::palette::kUiSealOpen;
    seal.borderColor = veiled ? art::palette::kUiSealLockedRim : art::palette::kUiSealOpenRim;
    seal.cornerRadius = 6.f;
    seal.raycastTarget = false;
    makeLabel(seal.gameObject(), "字", word, {Anchor::Center, {0, 0}, {110, 40}}, 24,
              TextAlign::Center)
        .verticalAlign = VerticalAlign::Middle;
    // Returns the whole group, so switching it off hides the veil and the seal together.
    return lock;
}

}  // namespace

GameObject& buildTaskPanel(Scene& /*scene*/, GameObject& canvas) {
    GameObject& root = makeHubOverlay(canvas, "task", "每日任务", {1000, 600});
    GameObject& p = panelOf(root);
    // On the root: its creation, when the hub starts, draws and dates the day's task even
    // while the panel is closed.
    auto& task = root.addComponent<TaskPanel>();
    // Passes a pointer to the shared catalogue, not a copy, so the catalogue must outlive the
    // panel.
    task.tasklist = &taskCatalogue();
    Image& scroll = makePanel(p, "任务卷", {Anchor::Top, {0, 140}, {840, 270}});
    scroll.color = art::palette::kUiScroll;
    scroll.cornerRadius = 16.f;
    // Starts empty; the component gets the pointer so that it can write the day's task here.
    task.taskContent =
        &text(scroll.gameObject(), "taskContent", "", {Anchor::Center, {0, 0}, {780, 230}}, 36);
    task.taskContent->verticalAlign = VerticalAlign::Middle;
    text(p, "说明", "每日一题，次日刷新；完成后回此处领取", {Anchor::Top, {0, 424}, {840, 40}}, 24,
         art::palette::kUiPaperDim);
    // The component sits on the root that also holds the button, so the captured pointer refers to
    // something in the same object tree.
    TaskPanel* t = &task;
    makeButton(p, "GetReward", "领取奖励", {Anchor::Bottom, {0, -36}, {320, 86}})
        .onClick.addListener(root, [t] { t->GetReward(); });
    return root;
}

GameObject& buildPrizePanel(Scene& /*scene*/, GameObject& canvas) {
    GameObject& root = makeHubOverlay(canvas, "prize", "祈福抽奖", {1200, 660});
    GameObject& p = panelOf(root);
    // On the inner panel, unlike TaskPanel, which sits on the root.
    auto& prize = p.addComponent<PrizePanel>();
    prize.prizeList = &prizeCatalogue();
    text(p, "说明",
         "焚香一炷，问天求签\r\n可得铜钱、元宝，或商店不卖的秘宝：七星剑、聚灵葫芦、桃木剑\r\n"
         "已有的秘宝以50000铜钱替代",
         {Anchor::Top, {0, 130}, {1060, 170}}, 30);
    PrizePanel* pp = &prize;
    // The argument picks the currency: 1 draws for copper, 0 for ingots. The two buttons are 380
    // wide and centred 250 either side of the middle, which leaves 120 between them.
    makeButton(p, "铜钱抽奖", "铜钱抽奖", {Anchor::Top, {-250, 360}, {380, 100}})
        .onClick.addListener(p, [pp] { pp->GetPrize(1); });
    makeButton(p, "元宝抽奖", "元宝抽奖", {Anchor::Top, {250, 360}, {380, 100}})
        .onClick.addListener(p, [pp] { pp->GetPrize(0); });
    text(p, "铜钱价", "每次15000铜钱", {Anchor::Top, {-250, 470}, {380, 44}}, 28,
         art::palette::kUiGoldLight);
    text(p, "元宝价", "每次1元宝", {Anchor::Top, {250, 470}, {380, 44}}, 28,
         art::palette::kUiGoldLight);
    // The figures add up to the whole: 90% copper, three treasures at 2% each and 4% ingots make
    // 90 + 6 + 4 = 100. A change to the odds in PrizePanel must be repeated in this text.
    text(p, "概率", "铜钱九成 · 秘宝各2% · 元宝4%", {Anchor::Top, {0, 560}, {1000, 40}}, 24,
         art::palette::kUiPaperDim);

    // The result: shown by every draw, hidden only by its own button.
    GameObject& result = makeGroup(p, "result", {Anchor::StretchAll, {}, {}});
    result.getComponent<RectTransform>()->fill();
    // Covers the whole panel above the draw buttons; its corner radius of 30 matches the frame's,
    // so the dimming does not stick out at the corners.
    Image& dim = result.addComponent<Image>();
    dim.color = art::palette::kUiVeil.withAlpha(190);
    dim.cornerRadius = 30.f;
    Image& box = makePanel(result, "框", {Anchor::Center, {0, 0}, {720, 440}});
    box.cornerRadius = 26.f;
    box.color = art::palette::kUiBox;
    Label& title = makeLabel(box.gameObject(), "标题", "签文", {Anchor::Top, {0, 26}, {600, 60}},
                             44, TextAlign::Center);
    title.color = art::palette::kUiGoldLight;
    title.outline = 2.f;
    prize.prizeText =
        &text(box.gameObject(), "prizeText", "", {Anchor::Top, {0, 110}, {640, 190}}, 36);
    prize.prizeText->verticalAlign = VerticalAlign::Middle;
    // Closing goes through the component and does not hide the result directly, so PrizePanel
    // keeps control of the result's state.
    asCancel(makeButton(box.gameObject(), "关闭", "收下", {Anchor::Bottom, {0, -30}, {260, 80}}))
        .onClick.addListener(p, [pp] { pp->ClosePrizeContent(); });
    // The component gets the outer group, which carries the dimming and the box, so one switch
    // shows or hides both.
    prize.prizeContent = &result;
    result.setActive(false);
    return root;
}

GameObject& buildAchievementPanel(Scene& scene, GameObject& canvas) {
    GameObject& root = makeHubOverlay(canvas, "achievement", "成就", {1500, 880});
    GameObject& p = panelOf(root);
    auto& ach = p.addComponent<Achievement>();
    GameObject& board = makeGroup(p, "背景板1", {Anchor::TopLeft, {40, 124}, {640, 716}});
    Image& well = board.addComponent<Image>();
    well.color = art::palette::kUiWell;
    well.cornerRadius = 18.f;
    ScrollView& list = makeScrollList(board, "ScrollView", {Anchor::Center, {0, 0}, {620, 696}});
    // Stretches the viewport over the scroll view, so the visible area follows the size given
    // above.
    list.transform().find("Viewport")->gameObject().getComponent<RectTransform>()->fill();
    GameObject& content = *list.content();
    constexpr float kRow = 104.f;
    // A scroll area of fixed height: 18 rows of 104 plus 8 at the top make 1880. The last row
    // starts at 8 + 17 * 104 = 1776 and ends at 1870, so it can be scrolled fully into view.
    // Adding rows means changing both this 18 and the loop's.
    content.getComponent<RectTransform>()->place(Anchor::StretchTop, {0, 0}, {0, 18 * kRow + 8});
    GameObject& rows = scene.createObject("成就列表", &content);
    rows.addComponent<RectTransform>().fill();
    for (int n = 1; n <= 18; ++n) {
        // Achievements are numbered from 1, in RowOf and in the object names alike, while
        // claimedMarks is indexed from 0.
        const Achievement::Row& r = Achievement::RowOf(n);
        Button& b =
            makeButton(rows, "成就" + std::to_string(n), r.name,
                       {Anchor::Top, {0, 8 + float(n - 1) * kRow}, {590, 94}}, ButtonLook::Dark);
        // The caption sits left, the seal right.
        if (Transform* t = b.transform().find("Text")) {
            auto* rt = t->gameObject().getComponent<RectTransform>();
            // The caption covers 30 to 330 of the 590-wide row and the seal starts at 590 - 14 -
            // 110 = 466, so the two stay apart.
            rt->place(Anchor::Left, {30, 0}, {300, 94});
            t->gameObject().getComponent<Label>()->align = TextAlign::Left;
        }
        // Both seals lie at the same spot on the row. This one starts hidden and the "未达成" one
        // below starts shown, so a fresh row reads as not reached.
        GameObject& claimed = addSeal(b.gameObject(), "已领取", "已领取", {590, 94}, false);
        claimed.setActive(false);
        ach.claimedMarks[std::size_t(n - 1)] = &claimed;
        // No pointer to this one is stored, so code that wants to hide it has to find it by the
        // name "锁" under the row's button.
        addSeal(b.gameObject(), "锁", "未达成", {590, 94}, true);
    }

    GameObject& side = makeGroup(p, "详情", {Anchor::TopRight, {-40, 124}, {740, 716}});
    Image& face = side.addComponent<Image>();
    face.color = art::palette::kUiPanelLight;
    face.cornerRadius = 20.f;
    face.borderWidth = 2.f;
    face.borderColor = art::palette::kUiCardRim;
    Label& name = makeLabel(side, "achievementName", "", {Anchor::Top, {0, 40}, {640, 80}}, 56,
                            TextAlign::Center);
    name.color = art::palette::kUiGoldLight;
    name.outline = 2.f;
    ach.achievementName = &name;
    // The name, description and kill count start empty; the side panel has no text until
    // Achievement fills it.
    ach.achievementInfo =
        &text(side, "achievementInfo", "", {Anchor::Top, {0, 170}, {660, 200}}, 36);
    ach.killNumber = &text(side, "killNumber", "", {Anchor::Top, {0, 420}, {660, 60}}, 32,
                           art::palette::kUiPaperDim);
    Achievement* a = &ach;
    makeButton(side, "GetReward", "领取奖励", {Anchor::Bottom, {0, -44}, {340, 90}})
        .onClick.addListener(p, [a] { a->GetReward(); });
    return root;
}

GameObject& buildGiftPanel(Scene& /*scene*/, GameObject& canvas) {
    GameObject& root = makeHubOverlay(canvas, "gift", "开山礼包", {900, 560});
    GameObject& p = panelOf(root);
    auto& gift = p.addComponent<GiftSystem>();
    text(p, "说明", "初入山门，祖师赐下见面礼\r\n5元宝", {Anchor::Top, {0, 150}, {760, 150}}, 38);
    Button& claim = makeButton(p, "GetGift", "领取奖励", {Anchor::Bottom, {0, -50}, {340, 90}});
    // The component gets both the caption and the button itself, so it can change the wording as
    // well as the button's state.
    gift.text = claim.transform().find("Text")->gameObject().getComponent<Label>();
    gift.button = &claim;
    GiftSystem* g = &gift;
    claim.onClick.addListener(p, [g] { g->GetGift(); });
    return root;
}

TaskSystem& buildTaskTracker(Scene& scene) {
    GameObject& canvas = scene.createObject("TaskCanvas");
    // A canvas of its own with an explicit sorting order keeps the pop-up's layering independent
    // of the order in which the run's other canvases are made.
    canvas.addComponent<Canvas>().sortingOrder = 20;
    canvas.addComponent<RectTransform>().fill();
    // The tracker sits on the canvas and not on the pop-up, so hiding the pop-up leaves the
    // tracker's own object active.
    auto& tracker = canvas.addComponent<TaskSystem>();
    Image& tips = makePanel(canvas, "taskTips", {Anchor::Top, {0, 150}, {760, 210}});
    tips.cornerRadius = 24.f;
    tips.color = art::palette::kUiPanelSolid;
    GameObject& t = tips.gameObject();
    Label& title = makeLabel(t, "标题", "每日任务完成", {Anchor::Top, {0, 20}, {600, 60}}, 44,
                             TextAlign::Center);
    title.color = art::palette::kUiGoldLight;
    title.outline = 2.f;
    // Shifted 90 left to make room for the button: the text covers 70 to 510 of the 760-wide box
    // and the button 560 to 730.
    makeLabel(t, "说明", "回到主页即可领取奖励", {Anchor::Top, {-90, 100}, {440, 60}}, 32,
              TextAlign::Center)
        .verticalAlign = VerticalAlign::Middle;
    GameObject* tp = &t;
    asCancel(makeButton(t, "关闭", "好的", {Anchor::BottomRight, {-30, -26}, {170, 72}},
                        ButtonLook::Dark))
        .onClick.addListener(t, [tp] {
            playCue(Cue::Menu);
            tp->setActive(false);
        });
    tracker.TaskTips = &t;
    // Hidden until a task is finished; the tracker holds the pointer it needs to show it.
    t.setActive(false);
    return tracker;
}

}  // namespace lf
