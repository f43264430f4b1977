// The daily task: drawn and dated when the hub starts (a later day only), tracked by the run
// only when it is today's, progress carried between runs, the pop-up, and a claim paying once.
#include <gtest/gtest.h>

#include "core/run_core_fixture.hpp"
#include "hub_b_world.hpp"
#include "progression/task_day.hpp"
#include "progression/task_panel.hpp"
#include "progression/task_system.hpp"

namespace lf {
namespace {

TEST(TaskDay, OnlyALaterDayIsANewOne) {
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
        {"2026-12-24", "2026-12-23", false},         // the clock set back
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

    // Done and paid today: a later start on the same day, or with the clock set back, keeps it.
    for (int day : {23, 20}) {
        hub.h.store.setInt("TaskEnd", 1);
        hub.h.store.setInt("TaskReward", 1);
        hub.at(2026, 12, day);
        hub.build();
        EXPECT_EQ(hub.h.store.getInt("TaskReward"), 1) << day;
        EXPECT_EQ(hub.h.store.getString("TaskDate"), "2026-12-23");
    }
    hub.at(2026, 12, 24);
    hub.build();
    EXPECT_EQ(hub.h.store.getInt("TaskEnd"), 0);
    EXPECT_EQ(hub.h.store.getInt("TaskReward"), 0);
    EXPECT_EQ(hub.h.store.getString("TaskDate"), "2026-12-24");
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

TEST(TaskSystem, ATaskOfAnEarlierDayIsNotTracked) {
    TaskRun run(2, 0, "2026-12-22");  // the hub has not drawn today's task yet
    run.gm->killNumber = 500;
    run.frames(2);
    run.end();
    EXPECT_EQ(run.h.store.getInt("TaskEnd"), 0);
    EXPECT_FALSE(run.h.store.hasKey("task02"));
    EXPECT_FALSE(run.tips());
}

}  // namespace
}  // namespace lf
