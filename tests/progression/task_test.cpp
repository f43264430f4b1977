// The daily task: drawn and dated when the hub starts on another day than the stored one
// (earlier or later), tracked by the run only when it is today's, progress carried between
// runs, the pop-up, and a claim paying once.
#include <gtest/gtest.h>

#include "core/run_core_fixture.hpp"
#include "hub_stage_and_reward_world.hpp"
#include "progression/task_day.hpp"
#include "progression/task_panel.hpp"
#include "progression/task_system.hpp"

namespace lf {
namespace {

TEST(TaskDay, AnyOtherDayIsANewOne) {
    EXPECT_EQ(dayText(LocalDate{2026, 3, 7, 23, 59, 0}), "2026-03-07");
    struct Case {
        const char* stored;
        const char* today;
        bool fresh;
    } cases[] = {
        {"", "2026-12-23", true},  // never drawn
        {"2026-12-23", "2026-12-23", false},
        {"2026-12-23", "2026-12-24", true},
        {"2026-12-31", "2027-01-01", true},
        {"2026-12-24", "2026-12-23", true},          // the clock set back
        {"2031-05-01", "2027-01-03", true},          // a clock once set years ahead
        {"2026/12/23 0:00:00", "2026-12-23", true},  // an older save's text
    };
    for (const Case& c : cases) EXPECT_EQ(startsNewDay(c.stored, c.today), c.fresh) << c.stored;
}

struct Hub : test::HubPanels {
    void at(int y, int m, int d) { h.os.date = LocalDate{y, m, d, 9, 0, 0}; }
};

TEST(TaskPanel, TheHubDrawsTheDaysTaskEvenWithThePanelClosed) {
    Hub hub;
    hub.at(2026, 12, 23);
    hub.build();
    EXPECT_TRUE(hub.h.store.hasKey("TaskNum"));
    EXPECT_EQ(hub.h.store.getString("TaskDate"), "2026-12-23");

    // Done and paid today: a later start on the same day keeps it.
    hub.h.store.setInt("TaskEnd", 1);
    hub.h.store.setInt("TaskReward", 1);
    hub.build();
    EXPECT_EQ(hub.h.store.getInt("TaskReward"), 1);
    EXPECT_EQ(hub.h.store.getString("TaskDate"), "2026-12-23");
    // Any other day draws anew: the next day, the clock set back, and a start after a day
    // stored years ahead (a clock once set forward), which must not hold the task until then.
    struct Day {
        const char* stored;
        int y, m, d;
        const char* today;
    } days[] = {{"2026-12-23", 2026, 12, 24, "2026-12-24"},
                {"2026-12-24", 2026, 12, 20, "2026-12-20"},
                {"2031-05-01", 2026, 12, 21, "2026-12-21"}};
    for (const Day& day : days) {
        SCOPED_TRACE(day.today);
        hub.h.store.setString("TaskDate", day.stored);
        hub.h.store.setInt("TaskEnd", 1);
        hub.h.store.setInt("TaskReward", 1);
        hub.at(day.y, day.m, day.d);
        hub.build();
        EXPECT_EQ(hub.h.store.getInt("TaskEnd"), 0);
        EXPECT_EQ(hub.h.store.getInt("TaskReward"), 0);
        EXPECT_EQ(hub.h.store.getString("TaskDate"), day.today);
    }
}

TEST(TaskPanel, ShowsProgressAndPaysOnce) {
    Hub hub;
    hub.at(2026, 12, 23);
    hub.h.store.setString("TaskDate", "2026-12-23");
    hub.h.store.setInt("TaskNum", 9);  // survive 20 minutes: 5 ingots
    hub.h.store.setInt("GoldIngot", 2);
    hub.build("task");
    EXPECT_EQ(hub.label("task/面板/任务卷/taskContent"),
              "守夜至天明：单局生存20分钟\r\n奖励：5元宝\r\n任务进度：未完成");
    hub.press("task/面板/GetReward");
    EXPECT_EQ(hub.h.store.getInt("GoldIngot"), 2);
    EXPECT_TRUE(hub.h.log.contains("任务未完成"));

    hub.h.store.setInt("TaskEnd", 1);
    hub.h.step();
    EXPECT_EQ(hub.label("task/面板/任务卷/taskContent")
                  .substr(hub.label("task/面板/任务卷/taskContent").rfind("\r\n")),
              "\r\n任务进度：完成");
    hub.press("task/面板/GetReward");
    hub.press("task/面板/GetReward");
    EXPECT_EQ(hub.h.store.getInt("GoldIngot"), 7);
    EXPECT_EQ(hub.h.store.getInt("TaskReward"), 1);
    EXPECT_NE(hub.label("task/面板/任务卷/taskContent").find("完成(已领取)"), std::string::npos);
}

// A run with the tracker and the task of the given number drawn for the harness's date.
struct TaskRun : test::RunCore {
    TaskSystem* tracker = nullptr;
    explicit TaskRun(int task, int progress = 0, const char* drawn = "2026-12-23") {
        h.store.setInt("TaskNum", task);
        h.store.setString("TaskDate", drawn);
        if (progress) h.store.setInt(std::string("task0") + char('0' + task), progress);
        start(Parts{}, [this](Scene& s) { tracker = &buildTaskTracker(s); });
        frames(1);
    }
    bool tips() { return shown("TaskCanvas/taskTips"); }
    void end() {
        menu->GameOver();
        frames(2);
    }
};

TEST(TaskSystem, KillsCarriedOverRunsCompleteTheTaskMidRun) {
    {
        TaskRun first(2);  // kill 100
        first.gm->killNumber = 60;
        first.frames(2);
        EXPECT_EQ(first.h.store.getInt("TaskEnd"), 0);
        first.end();
        EXPECT_EQ(first.h.store.getInt("task02"), 60);
        EXPECT_FALSE(first.tips());
    }
    TaskRun second(2, 60);
    second.gm->killNumber = 39;
    second.frames(2);
    EXPECT_EQ(second.h.store.getInt("TaskEnd"), 0);
    second.gm->killNumber = 40;
    second.frames(1);
    EXPECT_EQ(second.h.store.getInt("TaskEnd"), 1);
    EXPECT_FALSE(second.h.store.hasKey("task02"));  // the next draw of task 2 starts at 0
    EXPECT_TRUE(second.tips());
    second.tracker->TaskEnd();  // announced again: still shown, never toggled off
    EXPECT_TRUE(second.tips());
    ASSERT_TRUE(second.h.press("TaskCanvas/taskTips/关闭"));
    EXPECT_FALSE(second.tips());
}

TEST(TaskSystem, RunsCountOnlyWhenTheyReachTheSettlement) {
    {
        TaskRun left(1);  // finish 3 runs; left through the pause menu: nothing counted
        left.gm->killNumber = 10;
        left.frames(20);
    }
    TaskRun run(1, 2);
    EXPECT_EQ(run.h.store.getInt("task01"), 2);
    run.end();
    EXPECT_EQ(run.h.store.getInt("TaskEnd"), 1);
    EXPECT_FALSE(run.h.store.hasKey("task01"));
    EXPECT_TRUE(run.tips());
}

TEST(TaskSystem, ATaskOfAnotherDayIsNotTracked) {
    // The hub has not drawn today's task yet: the stored one is of the day before, or of a
    // day ahead that the clock was once set to.
    for (const char* drawn : {"2026-12-22", "2031-05-01"}) {
        SCOPED_TRACE(drawn);
        TaskRun run(2, 0, drawn);
        run.gm->killNumber = 500;
        run.frames(2);
        run.end();
        EXPECT_EQ(run.h.store.getInt("TaskEnd"), 0);
        EXPECT_FALSE(run.h.store.hasKey("task02"));
        EXPECT_FALSE(run.tips());
    }
}

}  // namespace
}  // namespace lf
