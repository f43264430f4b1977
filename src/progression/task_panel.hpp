// The daily task panel of the hub: draws the day's task (checked when the hub starts, so a run
// never tracks a task of an earlier day), shows its description and progress, and pays the
// reward once.
#pragma once

#include <string>

#include "platform/scene/behaviour.hpp"

namespace lf {

struct TaskList;
namespace ui {
class Label;
}

class TaskPanel : public Behaviour {
public:
    int taskNum = 0;
    ui::Label* taskContent = nullptr;
    const TaskList* tasklist = nullptr;
    std::string taskDateTime;  // today, "YYYY-MM-DD"

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    // A new task when none was drawn yet or today is later than the day it was drawn.
    void CheckDay();
    void RandomTask();
    void GetReward();
};

}  // namespace lf
