// The stage and mode panel and the difficulty panel, pressed as a player does: the stage
// range wrapping round, the maximum read again while the hub is open, modes, the five
// difficulty entries with their locks, and the custom slot kept apart from the game mode.
#include <gtest/gtest.h>

#include "hub_stage_and_reward_world.hpp"
#include "progression/difficulty_option.hpp"

namespace lf {
namespace {

// Paths here start below HubCanvas, which the HubPanels helpers put in front. The closing slash
// lets a test append a child's name directly.
const std::string kStage = "difficulty/面板/stage/背景板/";
const std::string kLevel = "difficulty/面板/level/背景板/";

// The right button adds one and goes to 0 once past the maximum; the left takes one off and goes
// from 0 to the maximum. With 3 as the maximum, 3 goes right to 0 and 0 goes left to 3. A stored 5
// is not pulled into range first: left gives 4, still above the maximum, and right gives 0.
TEST(StagePanel, StepsWrapRoundTheUnlockedRange) {
    struct Case {
        int stored, max;
        const char* button;
        int expected;
    } cases[] = {
        {0, 0, "右按钮", 0}, {0, 0, "左按钮", 0},  // a fresh profile: only stage 0, refused
        {3, 3, "右按钮", 0}, {0, 3, "左按钮", 3}, {1, 3, "右按钮", 2},
        {5, 3, "右按钮", 0}, {5, 3, "左按钮", 4},  // stored above the maximum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + "/" + std::to_string(c.max) + " " + c.button);
        test::HubPanels hub;
        hub.h.store.setInt("GameLevel", c.stored);
        hub.h.store.setInt("GameLevelMax", c.max);
        hub.build("difficulty");
        // The stored stage is shown as it is, even above the maximum: 5 with a maximum of 3 reads
        // 阶段5.
        EXPECT_EQ(hub.label(kStage + "选择阶段/阶段数"), "阶段" + std::to_string(c.stored));
        ASSERT_TRUE(hub.press(kStage + "选择阶段/" + c.button));
        EXPECT_EQ(hub.h.store.getInt("GameLevel"), c.expected);
        EXPECT_EQ(hub.h.audio.playCount("MenuAudio"), 1);
        // The menu cue sounds on every press, and the refusal cue joins it only when the stage
        // can't move. Each case has a fresh hub, so the counts start from nothing.
        EXPECT_EQ(hub.h.audio.playCount("RefuseAudio"), c.expected == c.stored ? 1 : 0);
        EXPECT_EQ(hub.label(kStage + "选择阶段/阶段数"), "阶段" + std::to_string(c.expected));
    }
}

TEST(StagePanel, ShowsEachStageAndReadsTheMaximumWhileTheHubIsOpen) {
    test::HubPanels hub;
    hub.h.store.setInt("GameLevelMax", 10);
    hub.h.store.setInt("GameLevel", 10);
    hub.build("difficulty");
    EXPECT_EQ(hub.label(kStage + "选择阶段/阶段数"), "阶段10");
    EXPECT_EQ(hub.label(kStage + "阶段效果"), "10.获得的经验值减少40%");
    // Stage 10 is the maximum here, so this wraps to stage 0, the one without an effect.
    hub.press(kStage + "选择阶段/右按钮");
    EXPECT_EQ(hub.label(kStage + "阶段效果"), "无效果");

    // A stage unlocked while the hub is open (a run's end, the developer panel).
    hub.h.store.setInt("GameLevelMax", 0);
    // The panel closes with a maximum of 0 and opens with 2. Going left from stage 0 lands on
    // whichever maximum is in use, so the 2 expected below rules out both the 10 from the build
    // and the 0 from before closing.
    hub.show("difficulty", false);
    hub.h.store.setInt("GameLevelMax", 2);
    hub.show("difficulty");
    hub.press(kStage + "选择阶段/左按钮");
    EXPECT_EQ(hub.h.store.getInt("GameLevel"), 2);
    hub.h.store.setInt("GameLevelMax", 3);  // and without closing the panel
    // From stage 2, a maximum still held at 2 would wrap to 0; reaching 3 shows the press reads
    // the store itself.
    hub.press(kStage + "选择阶段/右按钮");
    EXPECT_EQ(hub.h.store.getInt("GameLevel"), 3);
}

TEST(StagePanel, ModeButtonsWriteTheModeAndItsTexts) {
    test::HubPanels hub;
    hub.h.store.setInt("GameMode", 3);  // a value the mode table does not know
    hub.build("difficulty");
    EXPECT_EQ(hub.label(kStage + "模式名"), "当前模式：标准");  // the scene's text stays
    hub.press(kStage + "选择难度/永夜模式");
    EXPECT_EQ(hub.h.store.getInt("GameMode"), 2);
    EXPECT_EQ(hub.label(kStage + "模式名"), "当前模式：永夜");
    EXPECT_EQ(hub.label(kStage + "模式说明"), "永恒的黑夜\r\n（铜钱结算+50%）");
    EXPECT_TRUE(hub.shown(kStage + "选择难度/永夜模式/选中"));
    // Choosing a mode has to clear the other mark as well as set its own.
    EXPECT_FALSE(hub.shown(kStage + "选择难度/标准模式/选中"));
    hub.press(kStage + "选择难度/快速模式");
    EXPECT_EQ(hub.h.store.getInt("GameMode"), 1);
    EXPECT_EQ(hub.label(kStage + "模式说明"), "双倍的游戏速度\r\n（铜钱结算-50%）");
    EXPECT_EQ(hub.menuCues(), 2);
}

TEST(DifficultyPanel, AFreshProfileOffersEasyOnlyAndLockedEntriesChangeNothing) {
    test::HubPanels hub;
    hub.build("difficulty");
    // The fallback of -1 tells a stored 0 from a missing key: building the panel writes the easy
    // choice and its unlock into an empty store.
    EXPECT_EQ(hub.h.store.getInt("Difficulty", -1), 0);
    EXPECT_EQ(hub.h.store.getInt("Difficulty1"), 1);
    EXPECT_EQ(hub.label(kLevel + "难度名"), "当前模式：简单");
    for (const char* e : {"难度2", "难度3", "难度4", "自定义难度"})
        EXPECT_TRUE(hub.shown(kLevel + "选择难度/" + e + "/Lock")) << e;
    EXPECT_FALSE(hub.shown(kLevel + "开始自定义"));

    // A locked entry changes the description alone, to its unlock condition. TextsOf counts from
    // 0, so 难度3 is index 2.
    hub.press(kLevel + "选择难度/难度3");
    EXPECT_EQ(hub.label(kLevel + "难度说明"), DifficultyOption::TextsOf(2).locked);
    EXPECT_EQ(hub.label(kLevel + "难度名"), "当前模式：简单");
    EXPECT_EQ(hub.label(kLevel + "难度语"), "比较适合新手宝宝");
    EXPECT_EQ(hub.h.store.getInt("Difficulty"), 0);
    hub.press(kLevel + "选择难度/自定义难度");
    EXPECT_EQ(
        hub.label(kLevel + "难度说明"),
        "自定义模式\r\n可以自定义所有怪物的属性\r\n(炼狱模式坚持20分钟或累积击杀100000敌人解锁)");
    EXPECT_FALSE(hub.shown(kLevel + "开始自定义"));
}

TEST(DifficultyPanel, UnlockedEntriesAreChosenAndCustomOpensTheEditor) {
    test::HubPanels hub;
    // Entry N is stored as N-1 but unlocked by the key DifficultyN. A stored 2 therefore needs
    // Difficulty3, while Difficulty2 opens only the entry stored as 1.
    hub.h.store.setInt("Difficulty", 2);  // stored hard, but hard is locked: shown as easy
    hub.h.store.setInt("Difficulty2", 1);
    hub.build("difficulty");
    EXPECT_EQ(hub.label(kLevel + "难度名"), "当前模式：简单");
    EXPECT_FALSE(hub.shown(kLevel + "选择难度/难度2/Lock"));
    EXPECT_TRUE(hub.shown(kLevel + "选择难度/难度3/Lock"));

    hub.press(kLevel + "选择难度/难度2");
    EXPECT_EQ(hub.h.store.getInt("Difficulty"), 1);
    EXPECT_EQ(hub.label(kLevel + "难度名"), "当前模式：普通");
    EXPECT_EQ(hub.label(kLevel + "难度语"), "菜鸟玩家初次进阶");
    EXPECT_TRUE(hub.shown(kLevel + "选择难度/难度2/选中"));
    EXPECT_FALSE(hub.shown(kLevel + "选择难度/难度1/选中"));

    hub.h.store.setInt("Difficulty5", 1);
    hub.h.step();
    hub.press(kLevel + "选择难度/自定义难度");
    EXPECT_EQ(hub.h.store.getInt("Difficulty"), 4);
    EXPECT_EQ(hub.label(kLevel + "难度说明"), "\r\n\r\n\r\n\r\n注：自定义模式无铜钱奖励");
    ASSERT_TRUE(hub.shown(kLevel + "开始自定义"));
    ASSERT_TRUE(hub.press(kLevel + "开始自定义"));
    EXPECT_TRUE(hub.shown("difficulty/custom"));
    ASSERT_TRUE(hub.press("difficulty/custom/面板/关闭"));
    EXPECT_FALSE(hub.shown("difficulty/custom"));
    // The editor's button belongs to the custom choice and must go when another difficulty is
    // picked.
    hub.press(kLevel + "选择难度/难度1");
    EXPECT_FALSE(hub.shown(kLevel + "开始自定义"));
}

TEST(DifficultyPanel, ChoosingACustomSlotLeavesTheGameModeAlone) {
    test::HubPanels hub;
    hub.h.store.setInt("GameMode", 0);
    hub.h.store.setInt("Difficulty", 4);
    hub.h.store.setInt("Difficulty5", 1);
    hub.build("difficulty");
    hub.show("difficulty/custom");
    // Ending on 0 makes the return to the first slot a real change, since slot 2 was selected just
    // before. The list counts from 0 and CustomSlot from 1, so these picks store 2, 3 and 1.
    for (int slot : {1, 2, 0}) {
        ASSERT_TRUE(
            ui::selectOption(hub.h.scene(), "HubCanvas/difficulty/custom/面板/gameModeList", slot));
        // The selection doesn't go through HubPanels::press, so the frame that helper would run is
        // run here.
        hub.h.step();
        EXPECT_EQ(hub.h.store.getInt("GameMode"), 0) << slot;  // never fast or eternal night
        EXPECT_EQ(hub.h.store.getInt("CustomSlot"), slot + 1);
    }
}

}  // namespace
}  // namespace lf
